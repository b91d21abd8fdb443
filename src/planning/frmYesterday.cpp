#include "frmYesterday.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setFixedSize(400, 373);
}

void TForm2::openReview()
{
    Q_EMIT mainWindowWanted();
}
