// The command line: what each line asks for, and the program's answers in a
// terminal with no display.
#include "CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using CommandLine::Action;

// The parse rows call the parser inside the test process; the answersWithoutDisplay rows start the
// built program and look at its output, its exit code and the folders it ran in.
class tst_CommandLine final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<bool>("quitAfterShow");
        // Empty in every row except those that expect Refuse.
        QTest::addColumn<QString>("error");

        // The defaults let a row name just what it expects beyond the action. A Refuse row thus
        // also expects an empty data folder and no quit-after-show.
        const auto row = [](const char* name, QStringList arguments, Action action, QString dataDir = {},
                            bool quitAfterShow = false, QString error = {}) {
            QTest::newRow(name) << arguments << action << dataDir << quitAfterShow << error;
        };
        row("nothing", {}, Action::Run);
        row("data dir", {"--data-dir", "/d"}, Action::Run, "/d");
        row("data dir with =", {"--data-dir=/d e"}, Action::Run, "/d e");
        row("last data dir wins", {"--data-dir", "/a", "--data-dir", "/b"}, Action::Run, "/b");
        // "offscreen" has to be taken as the value of -platform; read by itself it would be
        // refused like the stray argument in the last row.
        row("Qt's options and the benchmarks'", {"-platform", "offscreen", "--style=Fusion", "-reverse", "--quit-after-show"},
            Action::Run, {}, true);
        row("Qt's option value is not an argument", {"-qwindowtitle", "x", "--data-dir", "/d"}, Action::Run, "/d");
        row("version", {"--version"}, Action::ShowVersion);
        row("help", {"--help"}, Action::ShowHelp);
        row("-h", {"-h"}, Action::ShowHelp);
        // Help wins although --version comes first, so the choice goes by rank and not by
        // position. The next rows put an unknown option above both.
        row("help before version", {"--version", "--help"}, Action::ShowHelp);
        row("unknown option", {"--frobnicate"}, Action::Refuse, {}, false, "Unknown option 'frobnicate'.");
        row("unknown beats help", {"--help", "-x"}, Action::Refuse, {}, false, "Unknown option 'x'.");
        row("data dir without its folder", {"--data-dir"}, Action::Refuse, {}, false, "Missing value after '--data-dir'.");
        row("stray argument", {"myworkouts.mdb"}, Action::Refuse, {}, false, "Unexpected argument 'myworkouts.mdb'.");
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        // The parser gets the program's name as first element, as in
        // QCoreApplication::arguments(); the rows hold only what follows it.
        const CommandLine::Parsed parsed = CommandLine::parse(QStringList{QStringLiteral("brawnquest")} + arguments);
        // QTEST compares with the column of that name in the current row, so only the arguments
        // need fetching.
        QTEST(parsed.action, "action");
        QTEST(parsed.dataDir, "dataDir");
        QTEST(parsed.quitAfterShow, "quitAfterShow");
        QTEST(parsed.error, "error");
    }

    // The real program, with no display and no Qt platform set, in an empty
    // folder and on an empty data folder: it answers and touches nothing.
    void answersWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("BrawnQuest " BQ_VERSION "\n") << QString();
        // The expected text comes from the same function the program is built with, so this row
        // checks that the help is printed whole and to the right stream, not how it is worded.
        QTest::newRow("help") << QStringList{"--help"} << 0 << CommandLine::helpText() << QString();
        // A refusal leaves standard output empty: the reason and the help both go to standard
        // error, with exit code 2.
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << 2 << QString()
                                 << "brawnquest: Unknown option 'frobnicate'.\n" + CommandLine::helpText();
    }

    void answersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        QTemporaryDir data;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables a program that set up its windows before answering would fail
        // for lack of a display. QT_QPA_PLATFORM goes too, because a test run often sets it to
        // offscreen, which would hide that.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(BQ_PROGRAM), QStringList{QStringLiteral("--data-dir"), data.path()} + arguments);
        QVERIFY(program.waitForFinished(10000));
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QTEST(program.exitCode(), "exitCode");
        QTEST(QString::fromLocal8Bit(program.readAllStandardOutput()), "out");
        QTEST(QString::fromLocal8Bit(program.readAllStandardError()), "err");
        // Hidden entries are listed as well, so a dot file left behind also fails the row. This
        // folder catches files written by relative path, the next one those written to the data
        // folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
