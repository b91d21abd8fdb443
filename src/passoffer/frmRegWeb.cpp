#include "frmRegWeb.h"

#include "ClickArea.h"
#include "HandlerGuard.h"
#include "IniFile.h"
#include "PictureLabel.h"
#include "ProgramFolder.h"
#include "WindowPlacement.h"

#include <QLineEdit>

TfmRegWeb::TfmRegWeb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmRegWeb"));
    setWindowTitle(QStringLiteral("Free Gym Pass"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(299, 200);
    buildControls();
}

void TfmRegWeb::buildControls()
{
    addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("REGWEB"), rect());
    m_edtEmail = new QLineEdit(this);
    m_edtEmail->setObjectName(QStringLiteral("edtEmail"));
    m_edtEmail->setAccessibleName(QStringLiteral("E-mail address"));
    m_edtEmail->setGeometry(16, 92, 161, 22);
    m_edtZip = new QLineEdit(this);
    m_edtZip->setObjectName(QStringLiteral("edtZip"));
    m_edtZip->setAccessibleName(QStringLiteral("Zip"));
    m_edtZip->setGeometry(190, 92, 73, 22);
    auto* submit = new ClickArea(QStringLiteral("Submit"), QRect(100, 148, 100, 30), this);
    submit->setObjectName(QStringLiteral("imgSubmit"));
    setTabOrder(m_edtEmail, m_edtZip);
    setTabOrder(m_edtZip, submit);
}

void TfmRegWeb::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOverOwner(*this);
}

void TfmRegWeb::done(int result)
{
    QDialog::done(result);
    guarded([this] { countClosing(); });
}

void TfmRegWeb::countClosing()
{
    const IniFile regkey(ProgramFolder::file(QStringLiteral("regkey1.ini")));
    regkey.writeInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"),
                        regkey.readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0) + 1);
}
