#include "frmRegWeb.h"

TfmRegWeb::TfmRegWeb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmRegWeb"));
    setFixedSize(299, 200);
}
