#include "WindowPlacement.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}

class TestWindowActivation final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The keyboard waits for a window's first paint, which one on screen
    // already has had: it is activated all the same.
    void windowOnScreenIsActivated()
    {
        QWidget behind;
        showActive(behind);
        QWidget front;
        showActive(front);
        bringUpModeless(behind);
        QTRY_COMPARE(QApplication::activeWindow(), &behind);
    }
};

QTEST_MAIN(TestWindowActivation)
#include "tst_windowactivation.moc"
