/*
 * Names the widget of the second report page and fixes its size at 698 by 705.
 */
#include "frmQuick2.h"

TfmQREP::TfmQREP(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfmQREP"));
    setFixedSize(698, 705);
}
