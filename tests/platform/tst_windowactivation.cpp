#include "WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

namespace {

// Notes whether its window had the keyboard at its first paint.
class FirstPaintWatcher final : public QObject {
public:
    explicit FirstPaintWatcher(QWidget& window) : QObject(&window) { window.installEventFilter(this); }
    std::optional<bool> activeAtFirstPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !activeAtFirstPaint)
            activeAtFirstPaint = static_cast<QWidget*>(watched)->windowHandle() == QGuiApplication::focusWindow();
        return false;
    }
};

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
    // A window with controls asks for the keyboard after its first paint.
    // Offscreen activates every shown window but a tool tip, so a tool tip
    // window shows the asking.
    void shownWindowIsActivatedAfterItsFirstPaint()
    {
        QWidget front;
        showActive(front);
        QWidget brought(nullptr, Qt::ToolTip);
        brought.resize(200, 100);
        new QLabel(QStringLiteral("Start"), &brought);
        const auto* watcher = new FirstPaintWatcher(brought);
        bringUpCentred(brought);
        QTRY_COMPARE(QGuiApplication::focusWindow(), brought.windowHandle());
        QCOMPARE(watcher->activeAtFirstPaint, std::optional(false));
    }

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
