/*
 * Opens the real dialog boxes of DialogPrompter and checks their text format, their answers and
 * where the keyboard focus starts. Each prompter call blocks until its box closes, so every test
 * first queues a zero timer that finds the active modal box, inspects it and closes it or clicks a
 * button. What the timer learns is passed back through locals captured by reference, which the
 * test compares once the prompter has returned.
 */
#include "Prompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Reads the open box's text labels, then closes it.
void readAndClose(QStringList& texts)
{
    // This returns before any box is open. The list is held by reference, so the caller's list
    // must live until the timer has fired.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        for (QLabel* label : box->findChildren<QLabel*>()) {
            // Labels without text, such as one that shows just a picture, are passed over, so the
            // format check covers only real text.
            if (!label->text().isEmpty()) {
                texts << label->text();
                QCOMPARE(label->textFormat(), Qt::PlainText);
            }
        }
        // Queued, so the box closes after this function is done with it. The slot is called by
        // name because the box may be a message box or an input dialog.
        QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
    });
}

}

class TestPrompter final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every text comes from the user, a file or a server: markup in it is
    // shown as it was typed.
    void boxesShowPlainText_data()
    {
        // The kind selects the prompter call in the test; "input" is the one that falls through to
        // askText().
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("message") << "message" << "<h1>BIG</h1>";
        QTest::newRow("typed") << "typed" << "<img src='/some/file.png'>";
        QTest::newRow("error") << "error" << "'<b>x</b>' is not a valid integer value";
        QTest::newRow("input prompt") << "input" << "<i>Notes</i>";
        QTest::newRow("error offering") << "offering" << "could not be printed on <b>Q</b>: refused";
    }
    // The boxes are closed by reject, which also settles the answers: the offering returns false,
    // and askText() returns nullopt rather than an empty string.
    void boxesShowPlainText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        DialogPrompter prompter;
        QStringList shown;
        // Has to come before the prompter call, which does not return while its box is open.
        readAndClose(shown);
        if (kind == QLatin1String("message"))
            prompter.showMessage(text);
        else if (kind == QLatin1String("typed"))
            prompter.showTyped(text, Prompter::Icon::Information);
        else if (kind == QLatin1String("error"))
            prompter.showError(text);
        else if (kind == QLatin1String("offering"))
            QVERIFY(!prompter.showErrorOffering(text, QStringLiteral("Save as PDF")));
        else
            QCOMPARE(prompter.askText(QStringLiteral("Caption"), text, QString()), std::nullopt);
        // A list's contains() compares whole entries, so one label must hold exactly the given
        // text, markup included. On failure the message lists every text that was found.
        QVERIFY2(shown.contains(text), qPrintable(shown.join(QLatin1Char('|'))));
    }

    void errorOfferingSaysWhichButtonWasPressed_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("offerTaken");
        QTest::newRow("the offer") << "Save as PDF" << true;
        QTest::newRow("OK") << "OK" << false;
    }
    void errorOfferingSaysWhichButtonWasPressed()
    {
        QFETCH(QString, pressed);
        QFETCH(bool, offerTaken);
        QTimer::singleShot(0, [&] {
            for (QPushButton* button : QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
                // Takes out the mnemonic mark, so "&OK" matches "OK". text() returns a copy, so
                // the button's own label is unchanged.
                if (button->text().remove(QLatin1Char('&')) == pressed)
                    button->click();
            }
        });
        QCOMPARE(DialogPrompter().showErrorOffering(QStringLiteral("The job could not be printed"), QStringLiteral("Save as PDF")),
                 offerTaken);
    }

    // The keyboard starts on the default button, so a screen reader reads
    // it and Return or Space answers at once.
    void boxesFocusTheirDefaultButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("focused");
        QTest::newRow("message") << "message" << "OK";
        QTest::newRow("error offering") << "offering" << "OK";
        QTest::newRow("question") << "question" << "Yes";
    }
    void boxesFocusTheirDefaultButton()
    {
        QFETCH(QString, kind);
        QFETCH(QString, focused);
        QString focusedText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The application has no focus widget until one of its windows is active, hence the
            // wait before focus is read.
            QVERIFY(box && QTest::qWaitForWindowActive(box));
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()))
                focusedText = button->text().remove(QLatin1Char('&'));
            // Compares the widgets themselves, while the text check at the end pins which button
            // is meant to be the default.
            QCOMPARE(QApplication::focusWidget(), box->defaultButton());
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        });
        DialogPrompter prompter;
        if (kind == QLatin1String("message"))
            prompter.showMessage(QStringLiteral("Saved"));
        else if (kind == QLatin1String("offering"))
            prompter.showErrorOffering(QStringLiteral("Not printed"), QStringLiteral("Save as PDF"));
        else
            prompter.askYesNo(QStringLiteral("Delete it?"));
        // If the focus was on no push button, the text is still empty and this fails.
        QCOMPARE(focusedText, focused);
    }
};

QTEST_MAIN(TestPrompter)
#include "tst_prompter.moc"
