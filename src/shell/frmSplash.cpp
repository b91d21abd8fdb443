/*
 * Builds a fixed-size, frameless welcome dialog in code: a picture fills it, and a drawn square
 * and two text links lie on top. The constructor sets the font and size before it calls
 * buildControls, which measures the links and places the picture from them. One link records the
 * choice in settings.ini and blackens the square; the other accepts the dialog. The two clicks are
 * independent, so recording the choice leaves the dialog open.
 */
#include "frmSplash.h"

#include "ClickArea.h"
#include "DrawnBox.h"
#include "HandlerGuard.h"
#include "IniFile.h"
#include "LinkLabel.h"
#include "PictureLabel.h"
#include "ProgramFolder.h"
#include "WindowPlacement.h"


namespace {

// A link as wide as its text, its top-left at `topLeft`.
ClickArea* addLink(QWidget* parent, const QString& objectName, const QString& text, QPoint topLeft, const QFont& font)
{
    // The area is as large as the measured text plus 2 pixels each way, so the font measured here
    // must be the one given to the label below; a wider one could be cut off.
    const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, text) + QSize(2, 2);
    auto* area = new ClickArea(text, QRect(topLeft, size), parent);
    area->setObjectName(objectName);
    addLinkLabel(*area, text)->setFont(font);
    return area;
}

}

TfmSplash::TfmSplash(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmSplash"));
    // Never drawn without a frame, but it is what screen readers announce.
    setWindowTitle(tr("Welcome to BrawnQuest"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(675, 416);
    buildControls();
    centreOverOwner(*this);
}

void TfmSplash::buildControls()
{
    // Made first, because Qt stacks later siblings above earlier ones: the square and the links
    // stay visible and clickable over a picture that covers the whole dialog.
    QLabel* picture = addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("SPLASH"), rect());
    picture->setAccessibleName(tr("Welcome to BrawnQuest!"));
    picture->setAccessibleDescription(tr(
        "BrawnQuest recommends the exercises, the weights and the repetitions, and remembers each workout. Before "
        "your first workout, find out at your gym how much weight you can handle, or use your free 7-day pass."));
    m_noShowSquare = new DrawnBox(QAccessible::Graphic, this);
    m_noShowSquare->setObjectName(QStringLiteral("Shape1"));
    m_noShowSquare->setGeometry(15, 399, 9, 10);
    m_noShowSquare->setFrameShape(QFrame::Box);
    m_noShowSquare->setAutoFillBackground(true);
    m_noShowSquare->setStyleSheet(QStringLiteral("QFrame { background: white; border: 1px solid black; }"));
    m_noShowSquare->setAccessibleName(tr("Do Not Show Again: off"));

    QFont continueFont = font();
    continueFont.setBold(true);
    continueFont.setItalic(true);
    m_noShow = addLink(this, QStringLiteral("lblNoShow"), tr("Do Not Show Again"), QPoint(29, 397), font());
    m_noShow->setChecked(false);
    ClickArea* next = addLink(this, QStringLiteral("lblContinue"), tr("CONTINUE >>"), QPoint(568, 397), continueFont);
    next->setOpensFocused(true);
    connect(m_noShow, &ClickArea::clicked, this, &TfmSplash::lblNoShowClick);
    connect(next, &ClickArea::clicked, this, &TfmSplash::lblContinueClick);
}

void TfmSplash::lblNoShowClick()
{
    guarded([this] {
        // The write comes first: if it throws, the square stays white and the link unchecked. A
        // second click writes the same value again; it does not turn the choice off.
        IniFile(ProgramFolder::file(QStringLiteral("settings.ini"))).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
        m_noShowSquare->setStyleSheet(QStringLiteral("QFrame { background: black; border: 1px solid black; }"));
        m_noShowSquare->setAccessibleName(tr("Do Not Show Again: on"));
        m_noShow->setChecked(true);
    });
}

void TfmSplash::lblContinueClick()
{
    accept();
}
