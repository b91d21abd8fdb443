// A bare Qt window that quits after its first paint: the yardstick for the
// program's time from process start to the start screen shown.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_painted)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        m_painted = true;
    }

private:
    bool m_painted = false;
};

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(699, 389);
    window.show();
    return QApplication::exec();
}
