// Changes told to screen readers as notifications shown.
#include "Announcer.h"
#include "HeardNotifications.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

class tst_Announcer final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachChangeIsANotificationShownInItsWindow()
    {
        QWidget window;
        auto* label = new QLabel(&window);
        window.show();
        HeardNotifications heard;
        Announcer::say(*label, QStringLiteral("TOTAL CALORIES: 120"));
        Announcer::say(*label, QStringLiteral("TOTAL CALORIES: 95"));
        // Both texts must be heard, in order, although they come from the same label: a newer text
        // does not replace the earlier one.
        QCOMPARE(heard.texts(), QStringList({QStringLiteral("TOTAL CALORIES: 120"), QStringLiteral("TOTAL CALORIES: 95")}));
        auto* announcement = window.findChild<QWidget*>(QStringLiteral("announcement"));
        QVERIFY(announcement);
        // The announcement is a child of the window, not of the label passed to say(), and it
        // stays hidden, so nothing extra is seen.
        QCOMPARE(announcement->parentWidget(), &window);
        QVERIFY(announcement->isHidden());
    }

    void aWindowOffScreenSaysNothingAPageOutOfSightIsHeard()
    {
        QWidget window;
        auto* label = new QLabel(&window);
        HeardNotifications heard;
        // Dropped, not kept for later: showing the window afterwards does not bring this text
        // back.
        Announcer::say(*label, QStringLiteral("said while hidden"));
        window.show();
        // Only the label is hidden. Its window is still on screen, and that is what decides
        // whether a text is heard.
        label->hide();
        Announcer::say(*label, QStringLiteral("Rest over!"));
        QCOMPARE(heard.texts(), QStringList{QStringLiteral("Rest over!")});
    }

    void aResultShownInTwoPlacesIsSaidOnce()
    {
        QWidget first;
        QWidget second;
        first.show();
        second.show();
        HeardNotifications heard;
        Announcer::say(first, QStringLiteral("Printed on Office"));
        // The same text from a second window adds nothing, whereas the differing texts in the
        // first test were both heard.
        Announcer::say(second, QStringLiteral("Printed on Office"));
        // An empty text adds no entry to the list either.
        Announcer::say(first, QString());
        QCOMPARE(heard.texts(), QStringList{QStringLiteral("Printed on Office")});
    }

    void theStatusBarSaysAndPublishesItsMessage()
    {
        QMainWindow window;
        QStatusBar* bar = window.statusBar();
        bar->setAccessibleName(QStringLiteral("Status bar"));
        // One call connects the bar for good: the message below is announced without a further
        // call to say().
        Announcer::sayMessagesOf(*bar);
        window.show();
        HeardNotifications heard;
        bar->showMessage(QStringLiteral("No printer found: saved /tmp/workout-2027-01-04.pdf"));
        // While a message is shown, the bar's accessible name is its own name, a colon and the
        // message; clearing the message restores the name alone.
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
                 QStringLiteral("Status bar: No printer found: saved /tmp/workout-2027-01-04.pdf"));
        bar->clearMessage();
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), QStringLiteral("Status bar"));
        // Clearing the message is silent, so one entry remains.
        QCOMPARE(heard.texts(), QStringList{QStringLiteral("No printer found: saved /tmp/workout-2027-01-04.pdf")});
    }
};

QTEST_MAIN(tst_Announcer)
#include "tst_announcer.moc"
