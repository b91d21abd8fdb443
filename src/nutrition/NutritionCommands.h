#pragma once

#include <QObject>

class OptionAction;
class QWidget;

// The nutrition commands of the Tools menu: "Show Macros", "Daily Goals..."
// and "New Food...". It tells the pages when what they show has changed.
class NutritionCommands final : public QObject {
    Q_OBJECT
public:
    explicit NutritionCommands(QObject* parent);
    Q_DISABLE_COPY_MOVE(NutritionCommands)

    OptionAction* showMacros() const { return m_showMacros; }
    void openGoals(QWidget* parent);
    void openNewFood(QWidget* parent);

Q_SIGNALS:
    // "Show Macros" or the daily goals changed.
    void nutritionOptionsChanged();
    // A food of the user's own was stored.
    void foodStored();

private:
    OptionAction* m_showMacros = nullptr;
};
