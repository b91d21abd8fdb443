// The language of the texts: the desktop's or the one chosen in the Tools
// menu, a German translation shown where it is in force, and English
// whenever the translation cannot be had.
#include "MainWindowDriver.h"
#include "MarkedCatalogue.h"
#include "ProgramLanguage.h"
#include "frmDis.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

const QByteArray germanChoice = "[Language]\nCode=de\n";

QString menuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    return titles.join(QLatin1Char(' '));
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup->windowHandle() : QGuiApplication::focusWindow(), key, modifiers);
}

}

class tst_Language final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ProgramLanguage::install(ProgramLanguage::english); }

    // As gettext reads them: LANGUAGE outranks the locale but not the C
    // locale, and the first set of LC_ALL, LC_MESSAGES, LANG is the locale.
    void desktopLanguage_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("code");
        QTest::newRow("nothing set") << QStringList{} << "en";
        QTest::newRow("LANG alone") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << "es";
        QTest::newRow("LC_ALL over both") << QStringList{"LANG=de_DE", "LC_MESSAGES=es_ES", "LC_ALL=fr_CA.UTF-8@euro"} << "fr";
        QTest::newRow("LC_ALL not offered") << QStringList{"LANG=de_DE", "LC_ALL=ja_JP.UTF-8"} << "en";
        QTest::newRow("LANGUAGE over the locale") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=ja:es_MX:de"} << "es";
        QTest::newRow("LANGUAGE with none offered") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=pt_BR:ja"} << "en";
        QTest::newRow("LANGUAGE in the C locale") << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << "en";
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << "en";
    }
    void desktopLanguage()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, code);
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        QCOMPARE(ProgramLanguage::desktopCode(environment), code);
    }

    // German chosen in options.ini: the windows, Qt's own buttons and the
    // month names speak it; the disclaimer says it is a translation and
    // shows the English one click away.
    void germanChosen()
    {
        Seams seams;
        QTemporaryDir qmFolder;
        QVERIFY(writeMarkedCatalogue(QStringLiteral("de"), qmFolder.path()));
        ProgramCopy copy;
        ProgramFolder::setPath(copy.path());
        QVERIFY(writeFileBytes(copy.file(QStringLiteral("options.ini")), germanChoice));
        QCOMPARE(ProgramLanguage::install(ProgramLanguage::codeToUse(), qmFolder.path()), QStringLiteral("de"));
        QCOMPARE(QLocale().monthName(3), QStringLiteral("März"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

        {
            AppWindows windows(copy.path());
            windows.Form1->showMainWindow();
            QCOMPARE(menuTitles(*windows.Form1->menuBar()), QStringLiteral("DE:&File DE:&Intensity DE:&Tools DE:&About DE:&Disclaimer DE:&Help"));
        }

        TfmDis disclaimer;
        disclaimer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&disclaimer));
        QCOMPARE(disclaimer.windowTitle(), QStringLiteral("DE:Legal Disclaimer"));
        auto* text = disclaimer.findChild<QTextBrowser*>(QStringLiteral("RichEdit1"));
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("DE:")));
        QVERIFY(disclaimer.findChild<QLabel*>(QStringLiteral("TranslationNote"))->isVisible());
        auto* toggle = disclaimer.findChild<QPushButton*>(QStringLiteral("btnEnglish"));
        QCOMPARE(toggle->accessibleName(), QStringLiteral("DE:Show the English Text"));
        QTest::keyClick(&disclaimer, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), toggle);
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("Disclaimer")));
        QCOMPARE(toggle->accessibleName(), QStringLiteral("DE:Show the Translation"));
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("DE:")));
        QVERIFY(seams.prompter.shown.isEmpty());
    }

    // In English the disclaimer is the text itself, with no note.
    void englishDisclaimerHasNoNote()
    {
        Seams seams;
        TfmDis disclaimer;
        disclaimer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&disclaimer));
        QVERIFY(!disclaimer.findChild<QLabel*>(QStringLiteral("TranslationNote")));
        QVERIFY(!disclaimer.findChild<QPushButton*>(QStringLiteral("btnEnglish")));
    }

    // Each way the translation cannot be had starts in English, silently,
    // and leaves options.ini as it was.
    void fallbacksToEnglish_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QByteArray>("qm");  // brawnquest_de.qm in the folder read; none when empty
        QTest::addColumn<QString>("ticked");  // in Tools > Language: the choice when there is one
        QTest::newRow("unknown code") << QByteArray("[Language]\nCode=tlh\n") << QByteArray("unused") << "Language_en";
        // A catalogue's mark, then a block that claims more bytes than follow.
        QTest::newRow("damaged translation") << germanChoice << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd" "42ffffff7f0102")
                                             << "Language_de";
        QTest::newRow("no translation") << germanChoice << QByteArray() << "Language_de";
    }
    void fallbacksToEnglish()
    {
        QFETCH(QByteArray, options);
        QFETCH(QByteArray, qm);
        QFETCH(QString, ticked);
        Seams seams;
        QTemporaryDir qmFolder;
        if (!qm.isEmpty())
            QVERIFY(writeFileBytes(QDir(qmFolder.path()).filePath(QStringLiteral("brawnquest_de.qm")), qm));
        ProgramCopy copy;
        ProgramFolder::setPath(copy.path());
        QVERIFY(writeFileBytes(copy.file(QStringLiteral("options.ini")), options));

        QCOMPARE(ProgramLanguage::install(ProgramLanguage::codeToUse(), qmFolder.path()), ProgramLanguage::english);
        QCOMPARE(ProgramLanguage::inForce(), ProgramLanguage::english);
        QCOMPARE(QLocale().monthName(3), QLocale::system().monthName(3));
        AppWindows windows(copy.path());
        windows.Form1->showMainWindow();
        QCOMPARE(menuTitles(*windows.Form1->menuBar()), QStringLiteral("&File &Intensity &Tools &About &Disclaimer &Help"));
        QVERIFY(windows.Form1->findChild<QAction*>(ticked)->isChecked());
        QCOMPARE(fileBytes(copy.file(QStringLiteral("options.ini"))), options);
        QVERIFY(seams.prompter.shown.isEmpty());
    }

    // The program's own German catalogue is built in.
    void translationsAreBuiltIn()
    {
        for (const ProgramLanguage::Language& language : ProgramLanguage::offered()) {
            if (language.code != ProgramLanguage::english)
                QVERIFY2(QFile::exists(QStringLiteral(":/i18n/brawnquest_%1.qm").arg(language.code)), qPrintable(language.code));
        }
    }

    // Tools > Language with the keyboard: the desktop's language ticked, the
    // choice kept for the next start and said so, and the texts unchanged
    // until then.
    void chosenFromTheMenu()
    {
        MainWindowDriver app;
        QVERIFY(app.show());
        auto* languages = app.form().findChild<QMenu*>(QStringLiteral("Language1"));
        QVERIFY(languages->findChild<QAction*>(QStringLiteral("Language_en"))->isChecked());
        press(Qt::Key_T, Qt::AltModifier);
        press(Qt::Key_Up);  // the last item
        press(Qt::Key_Right);
        QTRY_VERIFY(languages->isVisible());
        press(Qt::Key_Down);
        press(Qt::Key_Return);

        QCOMPARE(app.prompter().texts(), QStringList{QStringLiteral("The language changes when BrawnQuest is next started.")});
        QCOMPARE(fileBytes(app.file(QStringLiteral("options.ini"))), germanChoice);
        QVERIFY(languages->findChild<QAction*>(QStringLiteral("Language_de"))->isChecked());
        QCOMPARE(ProgramLanguage::inForce(), ProgramLanguage::english);
        QCOMPARE(menuTitles(*app.form().menuBar()), QStringLiteral("&File &Intensity &Tools &About &Disclaimer &Help"));
    }
};

QTEST_MAIN(tst_Language)
#include "tst_language.moc"
