// The rest timer of the workout tab.
#include "HeardNotifications.h"
#include "RestTimer.h"
#include "WorkoutTab.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// The desktop's notification service, on the test's private session bus.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The arguments of one Notify call that the tests look at; the replaced id, the actions and
    // the timeout are dropped.
    struct Notice {
        QString appName, icon, summary, body;
        QVariantMap hints;
    };
    QList<Notice> received;

public Q_SLOTS:
    // Qt derives the D-Bus signature from these parameter types, so even the unused ones must
    // stay, in this order, for a notification call to find the slot. The returned id is the count
    // after appending: 1 for the first notice, so it is not 0.
    uint Notify(const QString& appName, uint /*replacesId*/, const QString& icon, const QString& summary,
                const QString& body, const QStringList& /*actions*/, const QVariantMap& hints, int /*timeout*/)
    {
        received.append({appName, icon, summary, body, hints});
        return uint(received.size());
    }
};

namespace {

// Starts a rest with the button and waits until it is over. The timer must be stopped beforehand,
// because the same button stops a running rest. The wait returns at the signal, and 5000 ms is
// just its limit.
void finishRest(RestTimer& timer)
{
    QSignalSpy over(&timer, &RestTimer::restOver);
    QTest::mouseClick(timer.findChild<QPushButton*>(QStringLiteral("btnRest")), Qt::LeftButton);
    QVERIFY(over.wait(5000));
}

}

class tst_RestTimer final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The remaining time is rounded up to whole seconds: 59001 ms still reads 1:00, 59000 ms reads
    // 0:59, and the last millisecond 0:01. So 0:00 appears when the time is really up, and a late
    // tick, here -300 ms, does not go below it.
    void countdownText_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("a minute") << 60000 << "1:00";
        QTest::newRow("just started") << 59001 << "1:00";
        QTest::newRow("a second gone") << 59000 << "0:59";
        QTest::newRow("last moment") << 1 << "0:01";
        QTest::newRow("over") << 0 << "0:00";
        QTest::newRow("late") << -300 << "0:00";
        // 125 seconds are 2 minutes and 5 seconds; the seconds are padded to two digits.
        QTest::newRow("long rest") << 125000 << "2:05";
    }

    void countdownText()
    {
        QFETCH(int, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(RestTimer::countdownText(std::chrono::milliseconds(milliseconds)), text);
    }

    // The timer is taken from a real WorkoutTab, so this also checks the length the tab gives it.
    // The word "Rest" before the time marks a timer that is not running.
    void workoutTabHasOneMinuteOffUntilStarted()
    {
        WorkoutTab tab;
        auto* timer = tab.findChild<RestTimer*>();
        QVERIFY(timer);
        QVERIFY(!timer->isRunning());
        QCOMPARE(timer->shownText(), QStringLiteral("Rest 1:00"));
        QCOMPARE(timer->findChild<QPushButton*>(QStringLiteral("btnRest"))->text(), QStringLiteral("START REST"));
    }

    // 1200 ms is a short rest that still shows two values: rounded up it starts at 0:02 and turns
    // to 0:01 after 200 ms. The test follows label, button and signal through start, end and the
    // flash after it.
    void countsDownThenSaysTheRestIsOver()
    {
        RestTimer timer(nullptr, 1200ms);
        QSignalSpy over(&timer, &RestTimer::restOver);
        auto* button = timer.findChild<QPushButton*>(QStringLiteral("btnRest"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(timer.isRunning());
        QCOMPARE(timer.shownText(), QStringLiteral("0:02"));
        QCOMPARE(button->text(), QStringLiteral("STOP REST"));
        QTRY_COMPARE_WITH_TIMEOUT(timer.shownText(), QStringLiteral("0:01"), 5000);
        // Waits for a signal still to come, so 0:01 has to be seen while the rest is running. The
        // count after it shows that the end is told once.
        QVERIFY(over.wait(5000));
        QCOMPARE(over.count(), 1);
        QCOMPARE(timer.shownText(), QStringLiteral("Rest over!"));
        QVERIFY(!timer.isRunning());
        QCOMPARE(button->text(), QStringLiteral("START REST"));
        // The flash ends and leaves the label plain.
        QTRY_VERIFY_WITH_TIMEOUT(!timer.findChild<QLabel*>()->styleSheet().contains(QStringLiteral("background")), 5000);
    }

    // The accessible node is fetched once and asked again after each press, so its name must
    // follow the caption. Two presses of the space bar start and stop a rest, then finishRest runs
    // one to its end, which makes the four announcements compared at the bottom.
    void theRestIsSaidAndItsButtonNamedByItsCaption()
    {
        RestTimer timer(nullptr, 1200ms);
        timer.show();
        // Must exist before the first press, or the first "Rest started" would be missed.
        HeardNotifications heard;
        auto* button = timer.findChild<QPushButton*>(QStringLiteral("btnRest"));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("START REST"));
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("STOP REST"));
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("START REST"));
        finishRest(timer);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("START REST"));
        QCOMPARE(heard.texts(), QStringList({"Rest started: 0:02", "Rest stopped", "Rest started: 0:02", "Rest over!"}));
    }

    void restOverIsSentToTheDesktop()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (the test command runs it on a private one)");
        FakeNotifications service;
        // A second connection with its own name lets the fake service be another peer on the bus
        // than the program, which talks through the default session connection.
        QDBusConnection serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake"));
        QVERIFY(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                          QDBusConnection::ExportAllSlots));

        // The desktop-entry hint checked below carries this name, so it is set before the rest
        // ends.
        QGuiApplication::setDesktopFileName(QStringLiteral("example.brawnquest.BrawnQuest"));
        RestTimer timer(nullptr, 300ms);
        finishRest(timer);
        // The notice travels over the bus and is delivered by the event loop, which this retry
        // keeps running. It may arrive after restOver.
        QTRY_COMPARE_WITH_TIMEOUT(service.received.size(), 1, 5000);
        const FakeNotifications::Notice& notice = service.received.first();
        QCOMPARE(notice.appName, QStringLiteral("BrawnQuest"));
        QCOMPARE(notice.icon, QStringLiteral("brawnquest"));
        QCOMPARE(notice.summary, QStringLiteral("Rest over"));
        QCOMPARE(notice.body, QStringLiteral("Time for your next set"));
        QCOMPARE(notice.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("example.brawnquest.BrawnQuest"));

        // The name is given up again because the next test requires that nobody owns it.
        serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
    }

    void withoutANotificationServiceTheRestStillEndsAndFlashes()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (the test command runs it on a private one)");
        // The precondition of the test: with a service on the bus it would prove nothing.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
                     QStringLiteral("org.freedesktop.Notifications")));
        RestTimer timer(nullptr, 300ms);
        finishRest(timer);
        QCOMPARE(timer.shownText(), QStringLiteral("Rest over!"));
        // Read straight after the signal, while the flash is still on; the background colour in
        // the label's style sheet is the flash.
        QVERIFY(timer.findChild<QLabel*>()->styleSheet().contains(QStringLiteral("background")));
    }

    // The first click starts the rest and the second stops it. The label goes back to the full
    // length, 400 ms rounded up to 0:01, and waiting 800 ms, twice that length, shows that no end
    // is signalled later.
    void stoppedRestEndsQuietly()
    {
        RestTimer timer(nullptr, 400ms);
        QSignalSpy over(&timer, &RestTimer::restOver);
        auto* button = timer.findChild<QPushButton*>(QStringLiteral("btnRest"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!timer.isRunning());
        QCOMPARE(timer.shownText(), QStringLiteral("Rest 0:01"));
        QVERIFY(!over.wait(800));
    }
};

QTEST_MAIN(tst_RestTimer)
#include "tst_resttimer.moc"
