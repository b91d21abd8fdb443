/*
 * Builds one form for both a new food and an existing one, told apart by whether m_code holds a
 * value. The boxes carry plain text in both directions: UserFoods::read() fills them for an edit,
 * and entered() gathers them again for okClick(), which leaves the checking to UserFoods. The
 * value boxes follow the order of UserFoods::fields(), so box, caption and column are matched by
 * index alone.
 */
#include "FoodWindow.h"

#include "HandlerGuard.h"
#include "OkCancelRow.h"
#include "data1.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

FoodWindow::FoodWindow(std::optional<int> code, QWidget* parent) : QDialog(parent), m_code(code)
{
    setObjectName(QStringLiteral("frmFood"));
    setWindowTitle(code ? tr("Edit Food") : tr("New Food"));
    setAccessibleName(windowTitle());
    // Must exist before the first addBox() call, which fetches it back through layout() and casts
    // it.
    auto* form = new QFormLayout(this);
    m_name = addBox(QStringLiteral("edtName"), tr("Name"));
    m_name->setMinimumWidth(260);
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = addBox(QStringLiteral("edt") + UserFoods::fields()[i].column,
                             tr("%1 per 100 g").arg(UserFoods::fields()[i].caption));

    m_servingName = addBox(QStringLiteral("edtServing"), tr("Serving (optional)"));
    m_servingName->setPlaceholderText(tr("1 slice"));
    m_servingGrams = addBox(QStringLiteral("edtServingGrams"), tr("Serving (g)"));
    addOkCancelRow(*this, *form, &FoodWindow::okClick);

    if (m_code) {
        guarded([&] {
            // Read in full before a box is touched, so a food that is gone throws with the boxes
            // still empty.
            const UserFoods::Entered food = UserFoods::read(Tdm1::current(), *m_code);
            m_name->setText(food.name);
            for (std::size_t i = 0; i < m_values.size(); ++i)
                m_values[i]->setText(food.values[i]);
            m_servingName->setText(food.servingDescription);
            m_servingGrams->setText(food.servingGrams);
        });
    }
}

QLineEdit* FoodWindow::addBox(const QString& objectName, const QString& caption)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setAccessibleName(caption);
    static_cast<QFormLayout*>(layout())->addRow(caption, box);
    return box;
}

UserFoods::Entered FoodWindow::entered() const
{
    UserFoods::Entered food{m_name->text(), {}, m_servingName->text(), m_servingGrams->text()};
    for (std::size_t i = 0; i < m_values.size(); ++i)
        food.values[i] = m_values[i]->text();
    return food;
}

void FoodWindow::okClick()
{
    guarded([&] {
        // A value refused by change() or add() throws past accept(), which keeps the window open,
        // and past the signal.
        const UserFoods::Entered food = entered();
        int code = 0;
        if (m_code) {
            UserFoods::change(Tdm1::current(), *m_code, food);
            code = *m_code;
        } else {
            code = UserFoods::add(Tdm1::current(), food);
        }
        accept();
        Q_EMIT foodStored(code);
    });
}
