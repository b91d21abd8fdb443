// The help page of the language in force, English where it has none.
#include "HelpPage.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks which page HelpPage::pathFor() picks, against a temporary program folder that has pages
// for English, German and Spanish but none for French.
class tst_HelpPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageOfTheLanguage_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "help/default.htm";
        QTest::newRow("C") << QLocale::c() << "help/default.htm";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "help/default_de.htm";
        // The country makes no difference: Austria gets the same German page as Germany.
        QTest::newRow("German of Austria") << QLocale(QLocale::German, QLocale::Austria) << "help/default_de.htm";
        QTest::newRow("French, not shipped") << QLocale(QLocale::French, QLocale::France) << "help/default.htm";
    }
    void pageOfTheLanguage()
    {
        QFETCH(QLocale, language);
        QFETCH(QString, page);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("help")));
        // The files stay empty, as the test compares only the chosen path.
        for (const char* name : {"help/default.htm", "help/default_de.htm", "help/default_es.htm"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Has to come before pathFor(). The folder is deleted when the row ends, so each row sets
        // its own path.
        ProgramFolder::setPath(folder.path());
        QCOMPARE(HelpPage::pathFor(language), page);
    }
};

QTEST_GUILESS_MAIN(tst_HelpPage)
#include "tst_helppage.moc"
