#include "frmCustom.h"

TfmCustom::TfmCustom(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmCustom"));
    setWindowTitle(QStringLiteral("Custom Workout"));
    setFixedSize(503, 465);
}

void TfmCustom::openBuilder()
{
    show();
}
