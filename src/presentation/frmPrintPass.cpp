#include "frmPrintPass.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm3"));
}
