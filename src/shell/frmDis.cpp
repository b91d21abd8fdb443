#include "frmDis.h"

TfmDis::TfmDis(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmDis"));
    setFixedSize(673, 507);
}
