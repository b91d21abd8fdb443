#include "frmExercise.h"

TfmExercise::TfmExercise(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmExercise"));
    setWindowTitle(QStringLiteral("Exercise View"));
    setFixedSize(336, 334);
}

void TfmExercise::openForExercise(int, const QStringList&)
{
    show();
}
