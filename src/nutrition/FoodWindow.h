#pragma once

#include "UserFoods.h"

#include <QDialog>

#include <array>
#include <optional>

class QLineEdit;

// "New Food..." and its editing twin: a name, the six values per 100 g and
// one optional serving of a food of the user's own. OK stores the food (one
// transaction) and closes the window; a refused value is told and the window
// stays open as typed.
class FoodWindow final : public QDialog {
    Q_OBJECT
public:
    // A new food, or the food `code` to change.
    explicit FoodWindow(std::optional<int> code, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FoodWindow)

    UserFoods::Entered entered() const;

Q_SIGNALS:
    void foodStored(int code);

private:
    QLineEdit* addBox(const QString& objectName, const QString& caption);
    void okClick();

    std::optional<int> m_code;
    QLineEdit* m_name = nullptr;
    std::array<QLineEdit*, 6> m_values{};
    QLineEdit* m_servingName = nullptr;
    QLineEdit* m_servingGrams = nullptr;
};
