// The small files the program rewrites, each written by its own command on a
// full disk: the failure is shown with the file's name and the old file, or
// the lack of one, stays as it was.
#include "FileSizeLimit.h"
#include "MainWindowDriver.h"
#include "frmRegWeb.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        m_program = std::make_unique<MainWindowDriver>();
        QVERIFY(m_program->show());
    }

    void cleanup() { m_program.reset(); }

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
        const QString path = m_program->file(name);
        QFile::remove(path);
        if (hasOldFile) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldBytes(name)) > 0);
        }
        const QStringList filesBefore = QDir(QFileInfo(path).path()).entryList(QDir::Files);
        m_program->prompter().fileAnswers << path;
        m_program->prompter().clear();

        {
            // Less room than any of these files needs; the store's own file
            // is larger, so the command must write no store page.
            const FileSizeLimit fullDisk(8);
            run(command);
        }

        QList<ScriptedPrompter::Shown> boxes = m_program->prompter().shown;
        boxes.removeIf([](const ScriptedPrompter::Shown& box) { return box.kind == QLatin1String("file"); });
        QCOMPARE(boxes.size(), 1);  // no "The file ... was written"
        const ScriptedPrompter::Shown& shown = boxes.constFirst();
        QCOMPARE(shown.kind, QStringLiteral("error"));
        QVERIFY2(shown.text.startsWith(QStringLiteral("\"%1\" could not be written: ").arg(QDir::toNativeSeparators(path))),
                 qPrintable(shown.text));
        QCOMPARE(fileBytes(path), hasOldFile ? oldBytes(name) : QByteArray());
        QCOMPARE(QFile::exists(path), hasOldFile);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), filesBefore);
        if (name == QLatin1String("options.ini"))
            QVERIFY(!action(command)->isChecked());

        // With room again, the same command writes its file.
        m_program->prompter().fileAnswers << path;
        run(command);
        QVERIFY(fileBytes(path) != oldBytes(name));
    }

private:
    QAction* action(const QString& name) { return m_program->form().findChild<QAction*>(name); }

    void run(const QString& command)
    {
        if (command == QLatin1String("close offer")) {
            TfmRegWeb& offer = *m_program->windows().fmRegWeb;
            offer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&offer));
            offer.close();
            return;
        }
        QVERIFY(action(command));
        action(command)->trigger();
    }

    std::unique_ptr<MainWindowDriver> m_program;
};

QTEST_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
