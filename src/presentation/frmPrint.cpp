#include "frmPrint.h"

TfmPrint::TfmPrint(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmPrint"));
    setWindowTitle(QStringLiteral("Print Free Pass"));
    setFixedSize(400, 473);
}

void TfmPrint::openFromStartScreen()
{
    show();
}

void TfmPrint::openFromMainWindow()
{
    ++m_openingsFromMainWindow;
    show();
}

void TfmPrint::setPassPicture(const QImage&)
{
}
