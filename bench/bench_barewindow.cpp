// A bare Qt window that ends after its first paint: the yardstick for the
// program's time from process start to the start screen shown. Prints its
// peak memory as "peak_kb N"; the process ends at once, as the probed program's.

#include "BenchPeak.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_painted)
            QTimer::singleShot(0, qApp, [] {
                std::printf("peak_kb %ld\n", peakMemoryKb());
                std::fflush(stdout);
                std::_Exit(0);
            });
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
