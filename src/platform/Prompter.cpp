/*
 * Routes the program's questions and messages to whichever prompter is installed, or to Qt dialogs
 * when none is. The dialog version builds each message box on the stack, runs it modally over the
 * active window and turns the outcome into a plain answer. Message boxes share one helper that
 * places the keyboard on the default button. Printing goes to the current PrinterModule, and a
 * cancelled text or file dialog comes back as nullopt.
 */
#include "Prompter.h"

#include "PrinterModule.h"

#include <QPushButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace {

Prompter* installedPrompter = nullptr;

// Null when no window of the program is active; a dialog then opens without a parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

QMessageBox::Icon boxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Error: return QMessageBox::Critical;
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::Question: return QMessageBox::Question;
    case Prompter::Icon::Warning: return QMessageBox::Warning;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new icon is left out.
    return QMessageBox::NoIcon;
}

// Qt leaves the keyboard on the box itself, which screen readers meet as an
// unnamed panel: it starts on the default button.
int execFocused(QMessageBox& box, QMessageBox::StandardButton defaultButton)
{
    box.setDefaultButton(defaultButton);
    // The button must be among the box's own: button() returns null for one that was not added.
    box.button(defaultButton)->setFocus();
    return box.exec();
}

void showBox(const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, dialogParent());
    // The texts come from the user, a file or a server: never render them as markup.
    box.setTextFormat(Qt::PlainText);
    execFocused(box, QMessageBox::Ok);
}

}

Prompter& Prompter::current()
{
    // Built on the first call and kept until the program exits. The installed pointer is looked at
    // on every call, so a reference kept from earlier does not follow a later install.
    static DialogPrompter dialogs;
    return installedPrompter ? *installedPrompter : dialogs;
}

void Prompter::install(Prompter* prompter)
{
    installedPrompter = prompter;
}

void DialogPrompter::showMessage(const QString& text)
{
    showBox(text, QMessageBox::NoIcon);
}

void DialogPrompter::showTyped(const QString& text, Icon icon)
{
    showBox(text, boxIcon(icon));
}

void DialogPrompter::showError(const QString& text)
{
    showBox(text, QMessageBox::Critical);
}

bool DialogPrompter::showErrorOffering(const QString& text, const QString& action)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, dialogParent());
    box.setTextFormat(Qt::PlainText);
    // The box owns the added button. It has no StandardButton value, so the pressed button is
    // recognised by its pointer rather than by the result of exec.
    const QAbstractButton* offered = box.addButton(action, QMessageBox::AcceptRole);
    execFocused(box, QMessageBox::Ok);
    return box.clickedButton() == offered;
}

bool DialogPrompter::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No,
                    dialogParent());
    box.setTextFormat(Qt::PlainText);
    // Yes is the default, so Enter agrees; any result other than Yes counts as a refusal.
    return execFocused(box, QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<QString> DialogPrompter::askText(const QString& caption, const QString& prompt, const QString& initial)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // QInputDialog has no setter for its label's text format, so the label is looked up among the
    // children, after setLabelText has made sure it exists.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty text that was accepted is still an answer: the caller gets an empty string, not
    // nullopt.
    return dialog.textValue();
}

bool DialogPrompter::setUpPrinter(QPrinter& printer)
{
    return PrinterModule::current().setUp(printer, dialogParent());
}

void DialogPrompter::previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint)
{
    PrinterModule::current().preview(printer, dialogParent(), paint);
}

namespace {

// Qt's file choosers return an empty path when cancelled; this turns it into nullopt.
std::optional<QString> chosenFile(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

}

std::optional<QString> DialogPrompter::askSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter)
{
    return chosenFile(QFileDialog::getSaveFileName(dialogParent(), caption, suggestedPath, filter));
}

std::optional<QString> DialogPrompter::askOpenFile(const QString& caption, const QString& folder, const QString& filter)
{
    return chosenFile(QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter));
}
