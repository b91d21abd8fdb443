/*
 * Names the widget of the first report page and fixes its size at 698 by 993.
 */
#include "frmQuick.h"

TfmQuick::TfmQuick(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfmQuick"));
    setFixedSize(698, 993);
}
