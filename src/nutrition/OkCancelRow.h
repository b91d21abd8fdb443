#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

// The last row of a form window: OK runs `ok` (which closes the window once
// it succeeds), Cancel closes it. Both are named for screen readers.
template <typename Window>
void addOkCancelRow(Window& window, QFormLayout& form, void (Window::*ok)())
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    for (QAbstractButton* button : buttons->buttons())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    form.addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, ok);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
}
