/*
 * Checks the window manager hints worked out from Qt window flags, and that windows of fixed size
 * keep that size. A new MainWindowDriver is made for every test and every data row, and the
 * program's windows are then found by object name among the application's top-level widgets. Most
 * checks use the flags of those real windows; the one for a sizeable window passes its flags
 * directly.
 */
#include "MainWindowDriver.h"
#include "WindowFrames.h"
#include "frmMain.h"

#include <QApplication>
#include <QTest>

using namespace WindowFrames;

namespace {

// Tells the window manager that both the functions and the decorations fields are filled in and
// are to be obeyed.
const quint32 both = hasFunctions | hasDecorations;
const quint32 frame = border | title;
// A close box brings the window menu with it, as Qt adds the system menu.
const quint32 closable = frame | menu;

}

class TestWindowFrames final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<MainWindowDriver>();
    }
    void cleanup()
    {
        m_app.reset();
    }

    // Each window: its caption and the buttons the window manager is asked
    // for, functions and decorations alike.
    void hintsPerWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("functions");
        QTest::addColumn<quint32>("decorations");
        // Rows without canClose also expect no window menu: the start screen and the exercise view
        // can be moved and nothing else.
        QTest::newRow("start screen") << "TAboutBox" << "BrawnQuest V3.0" << canMove << frame;
        QTest::newRow("goal window") << "TfoGoal" << " " << (canMove | canMinimize | canClose) << (closable | minimizeButton);
        QTest::newRow("review") << "TForm2" << "YESTERDAY'S WORKOUT" << (canMove | canMinimize | canClose) << (closable | minimizeButton);
        QTest::newRow("exercise view") << "TfmExercise" << "Exercise View" << canMove << frame;
        QTest::newRow("main window") << "TForm1" << "BrawnQuest v2.2" << (canMove | canMinimize | canClose)
                                     << (closable | minimizeButton);
        QTest::newRow("free pass") << "TfmPrint" << "Print Free Pass" << (canMove | canClose) << closable;
        QTest::newRow("sign-up") << "TfmRegWeb" << "Free Gym Pass" << (canMove | canClose) << closable;
    }
    void hintsPerWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(quint32, functions);
        QFETCH(quint32, decorations);
        QWidget* shown = windowNamed(window);
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), caption);
        shown->show();  // some windows take their size with their controls, at the first showing
        // Equal limits are what makes a window fixed in size, and they justify the true passed to
        // motifHints below.
        QCOMPARE(shown->minimumSize(), shown->maximumSize());
        shown->hide();
        QCOMPARE(motifHints(shown->windowFlags(), true), (MotifHints{both, functions, decorations}));
    }

    void sizeableWindowMayResize()
    {
        // These flags never belonged to a widget, so Qt has not added the system menu to them.
        // That is why the decorations expected below lack the menu although there is a close box.
        const MotifHints hints = motifHints(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint, false);
        QCOMPARE(hints.functions, canResize | canMove | canMinimize | canMaximize | canClose);
        QCOMPARE(hints.decorations, frame | resizeHandles | minimizeButton | maximizeButton);
    }

    // A maximise box drawn anyway changes nothing on a window of fixed size.
    void maximiseLeavesFixedWindowsAlone()
    {
        QWidget* review = windowNamed(QStringLiteral("TForm2"));
        review->show();
        // The size is read once the window is really on the screen, so a late first layout cannot
        // pass for an effect of maximising.
        QVERIFY(QTest::qWaitForWindowExposed(review));
        const QSize size = review->size();
        review->setWindowState(Qt::WindowMaximized);
        QVERIFY(!review->isMaximized());
        QCOMPARE(review->size(), size);
    }

private:
    static QWidget* windowNamed(const QString& name)
    {
        // The list includes hidden windows, so a window can be found before its first showing.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name)
                return window;
        }
        return nullptr;
    }

    std::unique_ptr<MainWindowDriver> m_app;
};

QTEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
