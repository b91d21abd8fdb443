/*
 * Reads the program through Qt's accessibility tree, as a screen reader would, and fails on
 * controls without a name, on drawn click areas with the wrong role and on windows with the wrong
 * role or a blank name. One set of windows is built on a copy of the program folder before the
 * first test and shared by the whole run, so a page made current stays current for later rows. The
 * name check shows a window and turns to the wanted page before walking it; the role checks query
 * the widgets without showing them.
 */
#include "AccessibleTree.h"
#include "AppWindows.h"
#include "ClickArea.h"
#include "FRMgOAL.h"
#include "LinkLabel.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "frmAbout.h"
#include "frmCustom.h"
#include "fmHCALC.h"
#include "frmMain.h"
#include "frmRegWeb.h"
#include "frmSplash.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

class TestAccessibleNames final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As with a screen reader running: interfaces are made as widgets are built.
        QAccessible::setActive(true);
        // Set before the windows are constructed, so that whatever they look up through
        // ProgramFolder while being built is found in the copy.
        ProgramFolder::setPath(m_copy.path());
        m_windows = std::make_unique<AppWindows>(m_copy.path());
    }
    // Destroys the windows while the folder copy and the seams, which are members of this object,
    // still exist.
    void cleanupTestCase() { m_windows.reset(); }

    // A page of the main window is walked as the current page.
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QWidget*>("window");
        // An empty page means that the window itself is walked.
        QTest::addColumn<QString>("page");
        // The casts are needed: a test row keeps the exact type streamed into it, and a TfmSplash*
        // in a QWidget* column is rejected when the row is built.
        QTest::newRow("splash") << static_cast<QWidget*>(&m_splash) << "";
        QTest::newRow("start screen") << static_cast<QWidget*>(m_windows->AboutBox) << "";
        QTest::newRow("sign-up") << static_cast<QWidget*>(m_windows->fmRegWeb) << "";
        QTest::newRow("custom builder") << static_cast<QWidget*>(m_windows->fmCustom) << "";
        QTest::newRow("pulse counter") << static_cast<QWidget*>(m_windows->Form4) << "";
        QTest::newRow("BMI page") << static_cast<QWidget*>(m_windows->Form1) << "TabSheet7";
        QTest::newRow("heart-rate page") << static_cast<QWidget*>(m_windows->Form1) << "TabSheet10";
        QTest::newRow("goal window") << static_cast<QWidget*>(m_windows->foGoal) << "";
        QTest::newRow("main window") << static_cast<QWidget*>(m_windows->Form1) << "";
        QTest::newRow("workout page") << static_cast<QWidget*>(m_windows->Form1) << "TabSheet1";
        QTest::newRow("history page") << static_cast<QWidget*>(m_windows->Form1) << "TabSheet2";
        QTest::newRow("interactive page") << static_cast<QWidget*>(m_windows->Form1) << "TabSheet4";
        QTest::newRow("email page") << static_cast<QWidget*>(m_windows->Form1) << "TabSheet3";
    }
    void everyControlIsNamed()
    {
        QFETCH(QWidget*, window);
        QFETCH(QString, page);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget* walked = window;
        if (!page.isEmpty()) {
            walked = window->findChild<QWidget*>(page);
            QVERIFY(walked);
            // The page is looked up in `window` but made current on Form1's tabs, so a row that
            // names a page has to use Form1 as its window.
            m_windows->Form1->tabs().setCurrentPage(walked);
        }
        // A child counts as visible only when its ancestors are too, so for a page this proves
        // both that the window is up and that the tab was switched.
        QVERIFY(walked->isVisible());

        const QStringList unnamed =
            AccessibleTree::unnamedIn(QAccessible::queryAccessibleInterface(walked), AccessibleTree::silentContainers);

        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // Reached only when the row passes, since a failed QVERIFY returns at once and leaves the
        // window open.
        window->hide();
    }

    // Every area drawn over a picture, whichever was made first, is a
    // button, a link or a check box to a screen reader.
    void clickAreasAreButtonsOrLinks_data() { everyControlIsNamed_data(); }
    void clickAreasAreButtonsOrLinks()
    {
        QFETCH(QWidget*, window);
        QFETCH(QString, page);
        QWidget* walked = page.isEmpty() ? window : window->findChild<QWidget*>(page);
        QVERIFY(walked);
        QStringList fillers;
        // The search goes through children at any depth, so the row for the whole main window also
        // covers areas on pages that are not current.
        for (ClickArea* area : walked->findChildren<ClickArea*>()) {
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(area)->role();
            // An offending area without an accessible name still fails the test: the list then
            // holds one empty string and is not empty, though the message is blank.
            if (role != QAccessible::Button && role != QAccessible::Link && role != QAccessible::CheckBox)
                fillers << area->accessibleName();
        }
        QVERIFY2(fillers.isEmpty(), qPrintable(fillers.join(QStringLiteral(", "))));
    }

    // Drawn buttons and text links are met as what they look like and
    // pressed through the reader as with the mouse; an unavailable one is
    // dimmed and ignores the press.
    void clickAreasArePressable()
    {
        QWidget window;
        window.resize(300, 100);
        auto* button = new ClickArea(QStringLiteral("Go"), QRect(10, 10, 80, 30), &window);
        auto* link = new ClickArea(QStringLiteral("Read more"), QRect(120, 10, 120, 20), &window);
        // Both areas are made by the same constructor; this call is what should turn the second
        // from a button into a link for the reader.
        addLinkLabel(*link, QStringLiteral("Read more"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Qt keeps this interface for as long as the widget lives, and state() is worked out on
        // request, so the same pointer shows the change to unavailable further down.
        QAccessibleInterface* buttonNode = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(buttonNode->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(link)->role(), QAccessible::Link);
        QAccessibleActionInterface* actions = buttonNode->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QSignalSpy clicked(button, &ClickArea::clicked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Counted straight after the press, with no event loop in between, so the click has to be
        // emitted before doAction returns.
        QCOMPARE(clicked.size(), 1);
        QVERIFY(!buttonNode->state().disabled);
        button->setAvailable(false);
        QVERIFY(buttonNode->state().disabled);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Still 1, the count from the first press: the second one, on the unavailable button,
        // added nothing.
        QCOMPARE(clicked.size(), 1);
    }

    // A plain top-level widget is announced as a window, not as a filler.
    void windowsHaveWindowRoles_data()
    {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("start screen") << static_cast<QWidget*>(m_windows->AboutBox) << QAccessible::Window;
        QTest::newRow("goal window") << static_cast<QWidget*>(m_windows->foGoal) << QAccessible::Dialog;
        QTest::newRow("main window") << static_cast<QWidget*>(m_windows->Form1) << QAccessible::Window;
    }
    void windowsHaveWindowRoles()
    {
        QFETCH(QWidget*, window);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(node->role(), role);
        // Trimmed, so that a name made of blanks counts as no name.
        QVERIFY(!node->text(QAccessible::Name).trimmed().isEmpty());
    }

private:
    Seams m_seams;
    ProgramCopy m_copy;
    std::unique_ptr<AppWindows> m_windows;
    // A direct member, so it is built together with the test object, before initTestCase runs. A
    // widget can be a member here because QTEST_MAIN creates the application first.
    TfmSplash m_splash;
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
