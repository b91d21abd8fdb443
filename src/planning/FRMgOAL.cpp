#include "FRMgOAL.h"

TfoGoal::TfoGoal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfoGoal"));
    setFixedSize(698, 397);
}

void TfoGoal::openForNewDay()
{
    show();
}

std::optional<int> TfoGoal::chooseNewGoal(int)
{
    return std::nullopt;
}
