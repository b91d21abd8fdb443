#include "frmPrint.h"

#include "Announcer.h"
#include "ClickArea.h"
#include "DrawnBox.h"
#include "PictureLabel.h"
#include "WindowPlacement.h"

#include <QPixmap>

TfmPrint::TfmPrint(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TfmPrint"));
    setWindowTitle(tr("Print Free Pass"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(400, 473);
}

void TfmPrint::buildControls()
{
    auto* bar = new DrawnBox(QAccessible::Heading, this);
    bar->setObjectName(QStringLiteral("Shape1"));
    bar->setGeometry(0, 0, 400, 33);
    bar->setStyleSheet(QStringLiteral("background: #1b2a41; border-bottom: 2px solid #fc7c1f;"));
    bar->setAccessibleName(tr("Free 7 day gym pass"));
    m_printResult = new QLabel(bar);
    m_printResult->setObjectName(QStringLiteral("lblPrintResult"));
    m_printResult->setGeometry(8, 0, 384, 31);
    m_printResult->setStyleSheet(QStringLiteral("border: none; color: white;"));
    m_printResult->setTextFormat(Qt::PlainText);
    m_printResult->setAccessibleName(tr("Print result"));
    m_printResult->hide();  // until there is one
    m_passPicture = new QLabel(this);
    m_passPicture->setObjectName(QStringLiteral("Image1"));
    m_passPicture->setGeometry(0, 33, 400, 300);
    m_passPicture->setAlignment(Qt::AlignCenter);
    m_passPicture->setWordWrap(true);
    m_passPicture->setMargin(60);
    m_passPicture->setStyleSheet(QStringLiteral("background: white; color: #556172; font-size: 10pt;"));
    // Until a pass picture has been downloaded the area says how to get one.
    m_passPicture->setText(tr("Your free 7 day gym pass appears here once you have signed up."));
    addPictureLabel(this, QStringLiteral("Image2"), QStringLiteral("PASSBAR"), QRect(0, 333, 400, 140))
        ->setAccessibleName(tr("Terms of the free pass"));
    auto* back = new ClickArea(tr("Back"), QRect(53, 341, 116, 28), this);
    back->setObjectName(QStringLiteral("Image5"));
    auto* print = new ClickArea(tr("Print the free pass"), QRect(225, 341, 120, 28), this);
    print->setObjectName(QStringLiteral("Image4"));
    print->setOpensFocused(true);
    connect(back, &ClickArea::clicked, this, &TfmPrint::reject);
    connect(print, &ClickArea::clicked, this, &TfmPrint::passPreviewWanted);
    if (!m_pass.isNull())
        showPassPicture();
}

void TfmPrint::openFromStartScreen()
{
    bringUpCentred(*this);
}

void TfmPrint::openFromMainWindow()
{
    ++m_openingsFromMainWindow;
    bringUpCentred(*this);
}

// Kept for the first showing, which makes the controls: every start with a
// downloaded pass hands it over, most never open this window.
void TfmPrint::setPassPicture(const QImage& picture)
{
    m_pass = picture;
    if (m_passPicture)
        showPassPicture();
}

void TfmPrint::showPrintResult(const QString& text)
{
    if (!m_printResult)
        return;
    // A saved file's path can be of any length: its middle gives way, and
    // the whole text is the tool tip's.
    m_printResult->setText(m_printResult->fontMetrics().elidedText(text, Qt::ElideMiddle, m_printResult->contentsRect().width()));
    m_printResult->setToolTip(text);
    m_printResult->show();
    Announcer::say(*m_printResult, text);
}

// The hint's margin goes: the picture fills the area to its edges, stretched
// to it as on the printed pass.
void TfmPrint::showPassPicture()
{
    m_passPicture->setMargin(0);
    m_passPicture->setScaledContents(true);
    m_passPicture->setPixmap(QPixmap::fromImage(m_pass));
}

void TfmPrint::done(int result)
{
    QDialog::done(result);
    Q_EMIT signUpCheckDone();
    if (m_openingsFromMainWindow == 0)
        Q_EMIT startScreenWanted();
    else
        Q_EMIT workoutTabWanted();
}
