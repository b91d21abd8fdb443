/*
 * Drives the program's start-up windows in-process and checks which appear, in what order, and
 * what they leave on disk. A test first writes its ini files or store into a fresh program copy,
 * then builds the windows, calls start() and reads the results. Modal windows are answered by a
 * polling watcher, because start() does not return while one is open; messages are collected by
 * the prompter in the seams. The files have to be in place before the windows are built, and the
 * watcher has to go before the windows it points into.
 */
#include "AppWindows.h"
#include "FRMgOAL.h"
#include "IniFile.h"
#include "PassPicture.h"
#include "ProgramFolder.h"
#include "PictureTabs.h"
#include "SignUpServer.h"
#include "WorkoutTab.h"
#include "TestSupport.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmPrintPass.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <optional>

#include <unistd.h>

namespace {

// Handed to the seams in init(), and the base for the stored days in the tests, so "today" and
// "two days ago" do not depend on the clock of the machine.
const QDate today(2026, 12, 20);

// Notes, when a window is first shown, whether another window still held its
// native window, and with it its pixel buffer. A window system may paint a
// window as soon as it is shown.
class HeldAtShowing final : public QObject {
public:
    // The watched window becomes the parent and so frees this object; tests create it with a plain
    // new. The other window is kept by reference and has to outlive it.
    HeldAtShowing(QWidget& window, const QWidget& other) : QObject(&window), m_other(other) { window.installEventFilter(this); }
    // Empty until the first Show event, so "not shown yet" can be told from "shown, and the other
    // window was already released" (false).
    std::optional<bool> otherHeld;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only the first showing counts; a later one must not overwrite the answer.
        // WA_WState_Created is set as long as the widget has its native window.
        if (event->type() == QEvent::Show && !otherHeld)
            otherHeld = m_other.testAttribute(Qt::WA_WState_Created);
        // Lets the event go on to the window, which would otherwise miss its own showing.
        return false;
    }

private:
    const QWidget& m_other;
};

// The point is in window coordinates and the click goes to the native window, so Qt picks the
// child under it as for a real mouse. A failed QVERIFY marks the test as failed but returns only
// from this helper; the caller runs on.
void click(QWidget& window, QPoint point)
{
    // windowHandle() is null until the native window exists, so the wait has to come before the
    // click.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
}

// Answers the modal windows of start-up as they come up: runs the action
// scripted for the window's name (closing it when there is none) and records
// the names in order, with whether the start screen was visible then.
class ModalWatcher final : public QObject {
public:
    // Polling starts at once, so the watcher has to exist before start() is called: the timer then
    // fires in the event loop of the modal window that holds start() up.
    explicit ModalWatcher(const QWidget* startScreen) : m_startScreen(startScreen)
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalWatcher::answer);
        m_poll.start(5);
    }

    // Keyed by objectName. An action may close its window but must not delete it, since answer()
    // still asks the window whether it is visible.
    std::map<QString, std::function<void(QWidget&)>> actions;
    QStringList seen;
    QList<bool> startScreenVisible;

private:
    // Handles one modal window per timer tick. The name and the start screen's visibility are
    // noted before the action runs, as the action may close the window and let start-up move on.
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_answering)
            return;
        // Actions call click(), which runs the event loop while it waits, so the timer fires again
        // with the same window still open. Without this flag that window would be recorded and
        // answered twice.
        m_answering = true;
        seen << modal->objectName();
        startScreenVisible << m_startScreen->isVisible();
        const auto action = actions.find(modal->objectName());
        if (action != actions.end())
            action->second(*modal);
        // Covers windows without an action and actions that leave theirs open; one left open would
        // keep start() from returning.
        if (modal->isVisible())
            modal->close();
        m_answering = false;
    }

    // Not owned. It is the AboutBox of the current AppWindows, which is why cleanup() drops the
    // watcher first.
    const QWidget* m_startScreen;
    QTimer m_poll;
    bool m_answering = false;
};

}

class tst_StartUp final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init() and cleanup() around every data row, not just once per test function, so
    // each row gets its own program copy.
    void init();
    void cleanup();

    void splash_data();
    void splash();
    void signUpOffer_data();
    void signUpOffer();
    void freePassEndsTheOffers();
    void signUpFetchesThePass();
    void passPicture_data();
    void passPicture();
    void startTodaysWorkout_data();
    void startTodaysWorkout();
    void readOnlyStoreOpensTheLastDay_data();
    void readOnlyStoreOpensTheLastDay();
    void storeThatCannotOpen_data();
    void storeThatCannotOpen();
    void settingsFileCountsOnlyByExistence();
    void unusablePlatesAreToldOnceAtStart_data();
    void unusablePlatesAreToldOnceAtStart();

private:
    void createWindows();
    void writeRegKey(bool state, int att) const;
    QString settingsFile() const { return m_copy->file(QStringLiteral("settings.ini")); }

    // One test object serves all the tests, so these are rebuilt in init() and released in
    // cleanup(). Each may rely on those declared above it.
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramCopy> m_copy;
    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<ModalWatcher> m_watcher;
};

// The copy has to exist before its path can be set as the program folder. The windows are not made
// here, because tests still have files to write first.
void tst_StartUp::init()
{
    m_seams = std::make_unique<Seams>(today);
    m_copy = std::make_unique<ProgramCopy>();
    ProgramFolder::setPath(m_copy->path());
}

// Releases in the reverse order of creation. QTest calls this after a failed test too, so some
// pointers may still be null, which reset() allows.
void tst_StartUp::cleanup()
{
    m_watcher.reset();
    m_windows.reset();
    m_copy.reset();
    m_seams.reset();
}

// Expects the previous windows and watcher to be gone. Messages about the options file already
// come up while AppWindows is being constructed.
void tst_StartUp::createWindows()
{
    m_windows = std::make_unique<AppWindows>(m_copy->path());
    m_watcher = std::make_unique<ModalWatcher>(m_windows->AboutBox);
}

// STATE true means signed up. ATT counts how often the sign-up offer was closed; with 4 it is no
// longer made. Either (true, 0) or (false, 4) therefore keeps the offer out of a test.
void tst_StartUp::writeRegKey(bool state, int att) const
{
    const IniFile regkey(m_copy->file(QStringLiteral("regkey1.ini")));
    regkey.writeBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), state);
    regkey.writeInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), att);
}

void tst_StartUp::splash_data()
{
    QTest::addColumn<bool>("noShowAgain");
    QTest::newRow("do not show again, then continue") << true;
    QTest::newRow("continue only") << false;
}

void tst_StartUp::splash()
{
    QFETCH(bool, noShowAgain);
    // Not signed up, but with the offers used up, so the splash is the only modal window that can
    // be seen.
    writeRegKey(false, 4);
    createWindows();
    QRgb square = 0;
    QString squareName;
    m_watcher->actions[QStringLiteral("TfmSplash")] = [&](QWidget& splash) {
        if (noShowAgain) {
            // The square's pixel and accessible name are read here, while the splash is still
            // open; the click on continue below ends it.
            click(splash, {40, 403});
            square = splash.grab().toImage().pixel(19, 404);
            squareName = splash.findChild<QWidget*>(QStringLiteral("Shape1"))->accessibleName();
        }
        click(splash, {590, 403});
    };

    m_windows->start();

    QCOMPARE(m_watcher->seen, QStringList{QStringLiteral("TfmSplash")});
    QCOMPARE(m_watcher->startScreenVisible, QList<bool>{false});
    QVERIFY(m_windows->AboutBox->isVisible());
    // The settings file is written only when the box was ticked; continuing alone leaves no trace.
    QCOMPARE(QFile::exists(settingsFile()), noShowAgain);
    if (noShowAgain) {
        QCOMPARE(qGray(square), 0);
        QCOMPARE(squareName, QStringLiteral("Do Not Show Again: on"));
        QCOMPARE(IniFile(settingsFile()).readString(QStringLiteral("Settings"), QStringLiteral("noshow")), QStringLiteral("1"));
    }

    // The next start.
    m_windows->AboutBox->hide();
    // The same windows are started again with the splash action still in place: after a tick
    // nothing is seen, without one the splash comes up once more.
    m_watcher->seen.clear();
    m_windows->start();
    QCOMPARE(m_watcher->seen.size(), noShowAgain ? 0 : 1);
}

void tst_StartUp::signUpOffer_data()
{
    QTest::addColumn<QByteArray>("regkey");  // "" for a missing file
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("attAfter");  // -1: the file is refused, kept as it was

    // The watcher closes the offer, and that closing is counted: ATT=3 still brings the offer and
    // ends as 4, while ATT=4 brings none and stays 4.
    QTest::newRow("third closing done") << QByteArray("[WEBREG]\nSTATE=0\nATT=3\n") << true << 4;
    QTest::newRow("fourth closing done") << QByteArray("[WEBREG]\nSTATE=0\nATT=4\n") << false << 4;
    QTest::newRow("signed up") << QByteArray("[WEBREG]\nSTATE=1\nATT=0\n") << false << 0;
    QTest::newRow("no file") << QByteArray("") << true << 1;
    // A value that is no number counts as 0, so the one closing leaves 1, as it does for a missing
    // file.
    QTest::newRow("not a number") << QByteArray("[webreg]\natt=x\n") << true << 1;
    // The length is given because the bytes contain zeros, at which a C string would end. The
    // STATE=1 inside must not pass for a sign-up.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00[WEBREG]\x00STATE=1", 26) << true << 1;
    QByteArray padded("[URLS]\r\nreg=http://signup.example/r?\r\n");
    // Lines of three bytes push [WEBREG] past 1.2 million bytes, so STATE=1 is found only if the
    // file is read to its end.
    while (padded.size() < 1200 * 1000)
        padded += ";\r\n";
    QTest::newRow("signed up, padded to 1.2 MB") << padded + "[WEBREG]\r\nSTATE=1\r\nATT=2\r\n" << false << 2;
    // STATE=1 comes first, yet the offer is made, because the file is refused as a whole. 17 bytes
    // of text and 104857600 of noise make 104857617, the 104.9 MB of the expected message.
    QTest::newRow("100 MB of noise") << QByteArray("[WEBREG]\nSTATE=1\n").append(QByteArray(100 * 1024 * 1024, '\xa5')) << true << -1;
}

void tst_StartUp::signUpOffer()
{
    QFETCH(QByteArray, regkey);
    QFETCH(bool, offered);
    QFETCH(int, attAfter);
    const QString path = m_copy->file(QStringLiteral("regkey1.ini"));
    QFile::remove(path);
    // The copy's own file has been removed above, so an empty value leaves no file at all rather
    // than an empty one.
    if (!regkey.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(regkey);
    }
    IniFile(settingsFile()).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
    createWindows();

    m_windows->start();

    QCOMPARE(m_watcher->seen, offered ? QStringList{QStringLiteral("TfmRegWeb")} : QStringList{});
    // Where an offer is made, the start screen must still be hidden behind it and appear only
    // afterwards.
    QCOMPARE(m_watcher->startScreenVisible, offered ? QList<bool>{false} : QList<bool>{});
    QVERIFY(m_windows->AboutBox->isVisible());
    if (attAfter >= 0) {
        QCOMPARE(IniFile(path).readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0), attAfter);
    } else {
        // A refused file may not be rewritten, not even to count the closing, so its bytes are
        // compared instead of ATT.
        QCOMPARE(fileBytes(path), regkey);
        QVERIFY(m_seams->prompter.texts().join(QString()).contains(QStringLiteral("The settings file %1 is 104.9 MB").arg(path)));
    }
}

void tst_StartUp::freePassEndsTheOffers()
{
    IniFile(settingsFile()).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
    createWindows();
    m_windows->start();
    // The one offer of this run, closed by the watcher without signing up.
    QCOMPARE(m_watcher->seen.size(), 1);

    click(*m_windows->AboutBox, {479, 350});
    QVERIFY(!m_windows->AboutBox->isVisible());
    QVERIFY(m_windows->fmPrint->isVisible());
    click(*m_windows->fmPrint, {111, 355});  // BACK

    QVERIFY(!m_windows->fmPrint->isVisible());
    QVERIFY(m_windows->AboutBox->isVisible());
    QVERIFY(m_windows->AboutBox->isSignUpChecked());
    // Still the offer from start(): coming back from the pass window must not bring up a second
    // one.
    QCOMPARE(m_watcher->seen.size(), 1);
}

void tst_StartUp::signUpFetchesThePass()
{
    SignUpServer server;
    QVERIFY(server.listen());
    const IniFile regkey(m_copy->file(QStringLiteral("regkey1.ini")));
    // Both addresses lead to the local server and have to be in the file before the windows are
    // made.
    regkey.writeString(QStringLiteral("URLS"), QStringLiteral("reg"), server.regAddress());
    regkey.writeString(QStringLiteral("URLS"), QStringLiteral("ir"), server.picturesAddress());
    IniFile(settingsFile()).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
    createWindows();
    // Fills in the form and sends it with a click. The watcher closes the dialog afterwards only
    // if it is still open.
    m_watcher->actions[QStringLiteral("TfmRegWeb")] = [](QWidget& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edtEmail"))->setText(QStringLiteral("ann@mail.example"));
        dialog.findChild<QLineEdit*>(QStringLiteral("edtZip"))->setText(QStringLiteral("12345"));
        click(dialog, {150, 163});
    };

    m_windows->start();

    QCOMPARE(m_watcher->seen, QStringList{QStringLiteral("TfmRegWeb")});
    QCOMPARE(server.requests().size(), 2);
    const auto* area = m_windows->AboutBox->findChild<QLabel*>(QStringLiteral("imgPass"));
    QCOMPARE(area->pixmap().size(), QSize(402, 302));
    QCOMPARE(m_windows->Form3->passPicture().size(), QSize(402, 302));
    QVERIFY(regkey.readBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), false));
    // A completed sign-up also raises ATT, here from 0 to 1.
    QCOMPARE(regkey.readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0), 1);

    // The next run offers nothing more.
    m_watcher.reset();
    // The old windows must go before createWindows(): make_unique builds the new set before the
    // assignment would free the old one, and two sets would then share one data folder.
    m_windows.reset();
    createWindows();
    m_windows->start();
    QVERIFY(m_watcher->seen.isEmpty());
    // The server outlives both runs, so an unchanged count shows that the second start asked it
    // for nothing.
    QCOMPARE(server.requests().size(), 2);
}

void tst_StartUp::passPicture_data()
{
    QTest::addColumn<QString>("fixture");  // "" for no file, "junk" for a damaged one, "giant" for 5700 x 5700
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("errors");

    QTest::newRow("no pass picture") << "" << false << 0;
    QTest::newRow("pass picture") << QStringLiteral(BQ_SHELL_FIXTURES "/pass.gif") << true << 0;
    QTest::newRow("damaged pass picture") << "junk" << false << 1;
    QTest::newRow("pass picture too large to show") << "giant" << false << 1;
}

void tst_StartUp::passPicture()
{
    QFETCH(QString, fixture);
    QFETCH(bool, loaded);
    QFETCH(int, errors);
    const QString target = m_copy->file(TAboutBox::passPictureFile);
    // Stays empty both for "no file" and for the path of a real picture; the branch below tells
    // the two apart and copies the latter.
    const QByteArray written = fixture == QLatin1String("junk")    ? QByteArray("GIF89a not really")
                               : fixture == QLatin1String("giant") ? plainPicture(QSize(5700, 5700))
                                                                   : QByteArray();
    if (!written.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    } else if (!fixture.isEmpty()) {
        QVERIFY(QFile::copy(fixture, target));
    }
    writeRegKey(true, 0);
    IniFile(settingsFile()).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
    createWindows();
    // Drops what was said while the windows were built, so that the count covers start() and the
    // showing of the pass window.
    m_seams->prompter.clear();

    m_windows->start();

    const auto* area = m_windows->AboutBox->findChild<QLabel*>(QStringLiteral("imgPass"));
    // The pass window's controls are made at its first showing.
    m_windows->fmPrint->show();
    const auto* window = m_windows->fmPrint->findChild<QLabel*>(QStringLiteral("Image1"));
    QCOMPARE(area->pixmap().size(), loaded ? QSize(40, 30) : QSize(0, 0));
    QCOMPARE(window->pixmap().size(), loaded ? QSize(40, 30) : QSize(0, 0));
    QCOMPARE(m_windows->Form3->passPicture().size(), loaded ? QSize(40, 30) : QSize(0, 0));
    // A bad picture is reported once, although three windows are asked for it.
    QCOMPARE(m_seams->prompter.shown.size(), errors);
    QVERIFY(m_windows->AboutBox->isVisible());
}

void tst_StartUp::startTodaysWorkout_data()
{
    QTest::addColumn<int>("daysToday");
    QTest::addColumn<QString>("visibleWindow");
    QTest::addColumn<QStringList>("messages");

    // The number of days stored for today decides: none leads to the goal window, one to the main
    // window. Two are an error, after which no window stays visible and the program asks to end
    // with code 1.
    QTest::newRow("new day") << 0 << "TfoGoal" << QStringList{};
    QTest::newRow("day exists") << 1 << "TForm1" << QStringList{};
    QTest::newRow("two days today") << 2 << "" << QStringList{QStringLiteral("There is a problem with your software!")};
}

void tst_StartUp::startTodaysWorkout()
{
    QFETCH(int, daysToday);
    QFETCH(QString, visibleWindow);
    QFETCH(QStringList, messages);
    writeRegKey(true, 0);
    IniFile(settingsFile()).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
    {
        const auto store = m_copy->openStore();
        // Yesterday is stored in every row, so "new day" means a store without today, not an empty
        // one. The block ends before the windows are made, which releases this handle on the
        // store.
        Fixture::addDay(*store, today.addDays(-1), 1, 1);
        for (int i = 0; i < daysToday; ++i)
            Fixture::addExercise(*store, Fixture::addDay(*store, today, 1, 2), 1, 10);
    }
    createWindows();
    m_windows->start();
    m_seams->prompter.clear();
    QSignalSpy end(m_windows->AboutBox, &TAboutBox::programEndWanted);
    std::map<QString, const HeldAtShowing*> nextWindows;
    // The filters have to be installed before the click that shows the next window. Both
    // candidates are watched, since the row decides which one appears.
    for (QWidget* window : std::initializer_list<QWidget*>{m_windows->Form1, m_windows->foGoal})
        nextWindows[window->objectName()] = new HeldAtShowing(*window, *m_windows->AboutBox);

    click(*m_windows->AboutBox, {618, 349});

    QVERIFY(!m_windows->AboutBox->isVisible());
    QStringList visible;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible << window->objectName();
    QCOMPARE(visible, visibleWindow.isEmpty() ? QStringList{} : QStringList{visibleWindow});
    // The window that follows is shown once the start screen has given back its buffer.
    if (const auto next = nextWindows.find(visibleWindow); next != nextWindows.end()) {
        // First waits until the window has been shown at all, then looks at the value noted at
        // that moment.
        QTRY_VERIFY(next->second->otherHeld);
        QCOMPARE(*next->second->otherHeld, false);
    }
    QCOMPARE(m_seams->prompter.texts(), messages);
    QCOMPARE(end.count(), messages.isEmpty() ? 0 : 1);
    if (!messages.isEmpty())
        QCOMPARE(end.first().first().toInt(), 1);
}

void tst_StartUp::readOnlyStoreOpensTheLastDay_data()
{
    QTest::addColumn<QList<int>>("lastDaysExercises");  // empty: no day stored
    QTest::newRow("last day's exercises") << QList<int>{3, 4};
    QTest::newRow("no day stored") << QList<int>{};
}

// A user who may only read the store, with no day today: the main window
// opens on the last day stored, saying why, and nothing is written.
void tst_StartUp::readOnlyStoreOpensTheLastDay()
{
    // Root writes any file regardless: the check runs as nobody, in a process of its own.
    if (::geteuid() == 0) {
#ifdef __SANITIZE_THREAD__
        // Once a program has run through QProcess, ThreadSanitizer takes this
        // process for a forked child and stops it at its next thread.
        QSKIP("runs as nobody in a process of its own, which the thread check cannot follow");
#endif
        // The run as nobody makes its own program copy, so it has to be able to read the folder
        // the copy is taken from.
        if (!nobodyCanRead(QStringLiteral(BQ_PROGRAM_DIR "/") + Tdm1::fileName))
            QSKIP("nobody cannot read the build's program folder, which the check as nobody copies");
        // Runs this same test binary again, limited to the current data row. The new process is
        // not root, so it skips this branch and does the real check below.
        QProcess asNobody;
        asNobody.setProcessChannelMode(QProcess::MergedChannels);
        asNobody.start(QStringLiteral("setpriv"),
                       {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                        QCoreApplication::applicationFilePath(),
                        QStringLiteral("readOnlyStoreOpensTheLastDay:") + QString::fromUtf8(QTest::currentDataTag())});
        if (!asNobody.waitForStarted(10000) || !asNobody.waitForFinished(60000))
            QSKIP("setpriv cannot run the test as nobody here");
        const QByteArray said = asNobody.readAll();
        // Either sign is taken to mean that setpriv itself failed before the test ran, which is a
        // reason to skip and not to fail.
        if (asNobody.exitCode() == 127 || said.startsWith("setpriv:"))
            QSKIP(qPrintable(QStringLiteral("cannot run as nobody: ") + QString::fromLocal8Bit(said)));
        // Exit code 0 is not enough, as a row skipped in the other process ends with it too; the
        // PASS line shows that the check was really made.
        QVERIFY2(asNobody.exitCode() == 0 && said.contains("PASS   : tst_StartUp::readOnlyStoreOpensTheLastDay"), said.constData());
        return;
    }
    QFETCH(QList<int>, lastDaysExercises);
    writeRegKey(true, 0);
    IniFile(settingsFile()).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
    const QDate lastDay = today.addDays(-2);
    if (!lastDaysExercises.isEmpty()) {
        const auto store = m_copy->openStore();
        // An older day with another exercise as a decoy: with today at 20 December, the 18th holds
        // 3 and 4 and the 11th holds 1, so opening the wrong day would show up in the sheet.
        Fixture::addExercise(*store, Fixture::addDay(*store, today.addDays(-9), 1, 1), 1, 10);
        const qint64 last = Fixture::addDay(*store, lastDay, 1, 2);
        for (const int exercise : lastDaysExercises)
            Fixture::addExercise(*store, last, exercise, 20);
    }
    const QString storeFile = m_copy->file(Tdm1::fileName);
    // Taken once the fixture has let go of the store and before the program opens it, as the base
    // for the comparison at the end.
    const QByteArray before = fileHash(storeFile);
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(storeFile, readable));
    // The folder is closed to writing as well, so no journal can be created beside the store.
    QVERIFY(QFile::setPermissions(m_copy->path(), readable | enterable));
    // A failed check returns early, so a guard restores the write permission; without it the
    // temporary folder could not be emptied when the copy is released.
    const auto writableAgain = qScopeGuard([&] { QFile::setPermissions(m_copy->path(), readable | enterable | QFile::WriteOwner); });

    createWindows();
    m_windows->start();
    QVERIFY(m_seams->prompter.texts().join(QString()).contains(QStringLiteral("Your workouts can be read")));
    m_seams->prompter.clear();
    click(*m_windows->AboutBox, {618, 349});

    TForm1& main = *m_windows->Form1;
    QVERIFY(main.isVisible());
    // In a writable store a day missing today leads to the goal window; here that would be of no
    // use, as no new day can be saved.
    QVERIFY(!m_windows->foGoal->isVisible());
    QCOMPARE(main.tabs().currentPage(), static_cast<QWidget*>(&main.workoutTab()));
    QStringList shownExercises;
    for (const int exercise : lastDaysExercises)
        shownExercises << QString::number(exercise);
    QStringList sheet = main.RowExerciseIDs();
    // Sorts as text, so the exercises of a data row have to be listed in text order: 3, 4 will do,
    // but 4, 10 would come back as 10, 4.
    sheet.sort();
    QCOMPARE(sheet, shownExercises);
    const QString reason = main.statusBar()->currentMessage();
    QVERIFY2(reason.startsWith(QStringLiteral("Read only: myworkouts.mdb cannot be written")), qPrintable(reason));
    // The date is named only if a day was opened; with no day stored the reason stands alone.
    QCOMPARE(reason.contains(QLocale().toString(lastDay, QLocale::ShortFormat)), !lastDaysExercises.isEmpty());
    // The pages that only read work as in a store that can be written.
    for (const char* page : {"TabSheet2", "TabSheet9"}) {
        main.tabs().setCurrentPage(main.findChild<QWidget*>(QString::fromLatin1(page)));
        QCoreApplication::processEvents();
    }
    main.tabs().setCurrentPage(&main.workoutTab());
    QCOMPARE(m_seams->prompter.texts(), QStringList{});
    // The windows are destroyed before the hash is compared, so anything written while closing
    // would be noticed too.
    m_windows.reset();
    QCOMPARE(fileHash(storeFile), before);
    QVERIFY(!QFile::exists(storeFile + QStringLiteral("-journal")));
}

void tst_StartUp::storeThatCannotOpen_data()
{
    QTest::addColumn<bool>("emptyFile");  // false: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << false << QStringLiteral("unable to open database file");
    QTest::newRow("empty") << true << QStringLiteral("myworkouts.mdb is not a BrawnQuest store: it has no MyWorkOuts,");
}

void tst_StartUp::storeThatCannotOpen()
{
    QFETCH(bool, emptyFile);
    QFETCH(QString, message);
    QVERIFY(QFile::remove(m_copy->file(Tdm1::fileName)));
    if (emptyFile) {
        // Opening for writing is enough to create a file of zero length.
        QFile file(m_copy->file(Tdm1::fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    writeRegKey(true, 0);
    IniFile(settingsFile()).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));

    createWindows();
    m_windows->start();

    const QStringList shown = m_seams->prompter.texts();
    // Exactly one message: a store that fails to open must not be reported again by later steps of
    // the start.
    QVERIFY2(shown.size() == 1 && shown.first().contains(message), qPrintable(shown.join(QLatin1Char('\n'))));
    QVERIFY(m_windows->AboutBox->isVisible());
    // The start button reports the same store error and keeps the start screen.
    m_seams->prompter.clear();
    click(*m_windows->AboutBox, {618, 349});
    QCOMPARE(m_seams->prompter.texts(), shown);
    QVERIFY(m_windows->AboutBox->isVisible());
    // QFileInfo gives size 0 for a missing file as well, so one check covers both rows: nothing
    // was written into the store's place.
    QCOMPARE(QFileInfo(m_copy->file(Tdm1::fileName)).size(), 0);
}

// Only the existence of settings.ini counts: junk in it is never read.
void tst_StartUp::settingsFileCountsOnlyByExistence()
{
    // The length is given because of the zero bytes. If the content were read, noshow=0 would ask
    // for the splash, so an empty list of seen windows shows that it was not.
    const QByteArray junk("\x00\x01[Settings]\x00noshow=0\xff", 22);
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(junk);
    // Closing flushes the bytes to disk before the windows look for the file, and lets the same
    // object be opened again for reading below.
    file.close();
    writeRegKey(true, 0);
    createWindows();

    m_windows->start();

    QCOMPARE(m_watcher->seen, QStringList{});
    QVERIFY(m_windows->AboutBox->isVisible());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), junk);
}

void tst_StartUp::unusablePlatesAreToldOnceAtStart_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("messages");
    QTest::newRow("sound") << QByteArray("[Plates]\nBar=35\nPlatesKg=20,10\n") << 0;
    // Two unusable values, a plate of 0 and a bar of 1200, share a single message.
    QTest::newRow("zero plate and heavy bar") << QByteArray("[Plates]\nPlates=45,0\nBar=1200\n") << 1;
}

void tst_StartUp::unusablePlatesAreToldOnceAtStart()
{
    QFETCH(QByteArray, options);
    QFETCH(int, messages);
    // start() is not called in this test: the options are judged while the windows are being made,
    // so the file has to be written before that.
    QVERIFY(writeFileBytes(m_copy->file(QStringLiteral("options.ini")), options));
    createWindows();
    int told = 0;
    // Counts only messages with this wording, so other messages from the same construction do not
    // disturb the result.
    for (const auto& shown : m_seams->prompter.shown)
        told += shown.text.contains(QStringLiteral("default bar and plates")) ? 1 : 0;
    QCOMPARE(told, messages);
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
