// The small files the program rewrites, each written by its own command on a
// full disk: the failure is shown with the file's name and the old file, or
// the lack of one, stays as it was.
#include "AppWindows.h"
#include "FullDisk.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "ProgramRun.h"
#include "TestSupport.h"
#include "frmMain.h"
#include "frmRegWeb.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// An old file of each kind, of the size a user's file has.
QByteArray oldBytes(const QString& name)
{
    if (name == QLatin1String("regkey1.ini"))
        return "[URLS]\r\nreg=http://signup.example/reg.asp?\r\nir=http://signup.example/pass/\r\n"
               "home=http://www.brawnquest.example/\r\n[WEBREG]\r\nSTATE=1\r\nATT=3\r\nTIMEOUT=30\r\n";
    if (name == QLatin1String("options.ini"))
        return "; kept by BrawnQuest\n[Progression]\nRaiseWithoutRest=0\n";
    QByteArray csv("\xEF\xBB\xBF" "Date,Meal,Food,Food Code,Calories\r\n");
    for (int day = 1; day <= 28; ++day)
        csv += QStringLiteral("2026-11-%1,LUNCH,\"Butter, salted\",1001,717\r\n").arg(day, 2, 10, QLatin1Char('0')).toUtf8();
    return csv;
}

}

class tst_FullDisk final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_seams = std::make_unique<Seams>(QDate(2026, 12, 21));
        m_copy = std::make_unique<ProgramCopy>();
        ProgramFolder::setPath(m_copy->path());
        IniFile(m_copy->file(QStringLiteral("settings.ini"))).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
        // The sign-up offer does not come up by itself.
        IniFile(m_copy->file(QStringLiteral("regkey1.ini"))).writeBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), true);
        m_run = std::make_unique<ProgramRun>(m_copy->path());
        m_run->start();
        m_run->windows().Form1->showMainWindow();
    }

    void cleanup()
    {
        m_run.reset();
        m_copy.reset();
        m_seams.reset();
    }

    void oldFileStaysWhole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasOldFile");
        for (const bool hasOldFile : {false, true}) {
            const char* old = hasOldFile ? ", over an old file" : ", no old file";
            QTest::addRow("sign-up offer closed%s", old) << "close offer" << "regkey1.ini" << hasOldFile;
            QTest::addRow("raise switch%s", old) << "RaiseWithoutRest1" << "options.ini" << hasOldFile;
            QTest::addRow("workouts CSV%s", old) << "ExportWorkouts1" << "workouts.csv" << hasOldFile;
            QTest::addRow("food diary CSV%s", old) << "ExportFoodDiary1" << "food-diary.csv" << hasOldFile;
        }
    }
    void oldFileStaysWhole()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(bool, hasOldFile);
        const QString path = m_copy->file(name);
        QFile::remove(path);
        if (hasOldFile) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldBytes(name)) > 0);
        }
        const QStringList filesBefore = QDir(m_copy->path()).entryList(QDir::Files);
        m_seams->prompter.fileAnswers << path;
        m_seams->prompter.clear();

        {
            const FullDisk full;
            run(command);
        }

        QList<ScriptedPrompter::Shown> boxes = m_seams->prompter.shown;
        boxes.removeIf([](const ScriptedPrompter::Shown& box) { return box.kind == QLatin1String("file"); });
        QCOMPARE(boxes.size(), 1);  // no "The file ... was written"
        const ScriptedPrompter::Shown& shown = boxes.constFirst();
        QCOMPARE(shown.kind, QStringLiteral("error"));
        QVERIFY2(shown.text.startsWith(QStringLiteral("\"%1\" could not be written: ").arg(QDir::toNativeSeparators(path))),
                 qPrintable(shown.text));
        QCOMPARE(fileBytes(path), hasOldFile ? oldBytes(name) : QByteArray());
        QCOMPARE(QFile::exists(path), hasOldFile);
        QCOMPARE(QDir(m_copy->path()).entryList(QDir::Files), filesBefore);
        if (name == QLatin1String("options.ini"))
            QVERIFY(!action(command)->isChecked());

        // With room again, the same command writes its file.
        m_seams->prompter.fileAnswers << path;
        run(command);
        QVERIFY(fileBytes(path) != oldBytes(name));
    }

private:
    QAction* action(const QString& name) const { return m_run->windows().Form1->findChild<QAction*>(name); }

    void run(const QString& command)
    {
        if (command == QLatin1String("close offer")) {
            TfmRegWeb& offer = *m_run->windows().fmRegWeb;
            offer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&offer));
            offer.close();
            return;
        }
        QVERIFY(action(command));
        action(command)->trigger();
    }

    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramCopy> m_copy;
    std::unique_ptr<ProgramRun> m_run;
};

QTEST_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
