#include "fmHCALC.h"

#include "PictureLabel.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm4"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(502, 402);
    addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("PULSE"), rect());
}
