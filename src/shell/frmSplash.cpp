#include "frmSplash.h"

TfmSplash::TfmSplash(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmSplash"));
    setFixedSize(675, 416);
}
