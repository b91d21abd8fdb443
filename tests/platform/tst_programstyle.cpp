/*
 * Runs the program's style against real Qt widgets: a menu bar's overflow button must have no
 * icon, while the print preview's toolbar must show one and lead to Print. The preview call blocks
 * in the dialog's own event loop, so the tests that open it queue a zero timer first. That timer
 * drives the dialog from inside the loop, notes what it sees in the test's locals and closes the
 * dialog. The checks on those locals come after the preview has returned.
 */
#include "PrinterModule.h"
#include "ProgramStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

QToolButton* overflowButton(QWidget& bar)
{
    // The button is found by the object name Qt gives it, as Qt offers no accessor for it. The
    // result is null if the bar has no such child.
    return bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
}

QAction* actionNamed(QToolBar& bar, const QString& text)
{
    for (QAction* action : bar.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

}

class tst_ProgramStyle final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so every widget made below already gets the
    // style.
    void initTestCase() { ProgramStyle::install(); }

    // Its icon would be read from a PNG as the bar is made, and the
    // program's menus never overflow.
    void menuBarOverflowHasNoIcon()
    {
        QMenuBar bar;
        const QList<QToolButton*> buttons = bar.findChildren<QToolButton*>();
        // The count is checked before first() is called, which needs a list that is not empty.
        QCOMPARE(buttons.size(), 1);
        QToolButton* overflow = buttons.first();
        QVERIFY(overflow->icon().isNull());
    }

    // The pass preview at two thirds of a 1024-wide screen: Print no longer
    // fits its toolbar and is reached through the overflow button.
    void previewPrintIsReachableWhenItsToolbarOverflows()
    {
        QTemporaryDir folder;
        const std::unique_ptr<QPrinter> printer =
            PrinterModule::current().newPrinter(QStringLiteral("pass"), folder.filePath(QStringLiteral("pass.pdf")));
        bool isPrintHidden = false;
        bool hasOverflowIcon = false;
        bool isPrintShownAfterOverflow = false;
        // Queued before preview() blocks, so it fires once the dialog's event loop is running.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
            // Two thirds of 1024 is 682.67, cut to 682.
            dialog->resize(682, 500);
            QToolBar* bar = dialog->findChild<QToolBar*>();
            // The toolbar lays itself out again only after the resize is handled, so the overflow
            // button is waited for.
            QTRY_VERIFY(overflowButton(*bar)->isVisible());
            QWidget* print = bar->widgetForAction(actionNamed(*bar, QStringLiteral("Print")));
            // Must be read before the click below, which brings Print into view.
            isPrintHidden = !print->isVisible();
            hasOverflowIcon = !overflowButton(*bar)->icon().isNull();
            overflowButton(*bar)->click();
            isPrintShownAfterOverflow = QTest::qWaitFor([print] { return print->isVisible(); });
            dialog->reject();
        });

        PrinterModule::current().preview(*printer, nullptr, [](QPrinter&) {});

        QVERIFY(isPrintHidden);
        QVERIFY(hasOverflowIcon);
        QVERIFY(isPrintShownAfterOverflow);
    }

    // Ctrl+P prints wherever Print is: the print starts with its printer set-up.
    void previewPrintsOnCtrlP()
    {
        QTemporaryDir folder;
        const std::unique_ptr<QPrinter> printer =
            PrinterModule::current().newPrinter(QStringLiteral("pass"), folder.filePath(QStringLiteral("pass.pdf")));
        QWidget* printStart = nullptr;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
            dialog->resize(682, 500);
            // Queued before the key press, because the printer set-up may open its own event loop
            // inside keyClick() and hold up the lines after it.
            QTimer::singleShot(0, this, [&, dialog] {
                if (QTest::qWaitFor([dialog] { return QApplication::activeModalWidget() != dialog; })) {
                    printStart = QApplication::activeModalWidget();
                    QMetaObject::invokeMethod(printStart, "reject", Qt::QueuedConnection);
                }
                // Queued whether or not another box came up, so that preview() can return. With
                // the dialog as its context, the call is dropped if the dialog has gone.
                QTimer::singleShot(0, dialog, [dialog] { QMetaObject::invokeMethod(dialog, "reject"); });
            });
            QTest::keyClick(dialog, Qt::Key_P, Qt::ControlModifier);
        });

        PrinterModule::current().preview(*printer, nullptr, [](QPrinter&) {});

        // Only compared with null: the box itself may be deleted by now.
        QVERIFY(printStart);
    }
};

QTEST_MAIN(tst_ProgramStyle)
#include "tst_programstyle.moc"
