/*
 * Runs the start screen and decides where the user goes next. Showing it goes through the sign-up
 * offer, then the pass picture, which is also handed to two other windows, then the display
 * itself. A click on start counts today's stored days and leads to the goal window, the main
 * window, the last stored day or the end of the run. The about command reuses the same screen with
 * both click areas switched off for a short pause. Closing it, directly or through the main
 * window, emits the signal that ends the run.
 */
#include "frmAbout.h"

#include "AppError.h"
#include "AppWindows.h"
#include "ClickArea.h"
#include "ClickAreaAccessible.h"
#include "Clock.h"
#include "HandlerGuard.h"
#include "IniFile.h"
#include "InputDiscarder.h"
#include "PassPictureCheck.h"
#include "PictureLabel.h"
#include "ProgramFolder.h"
#include "Prompter.h"
#include "WindowPlacement.h"
#include "data1.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmPrintPass.h"
#include "frmRegWeb.h"
#include "FRMgOAL.h"
#include "GoalChoice.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QTimer>

namespace {

// After four closings, or once a pass has been fetched, the offer is over.
constexpr int signUpOffers = 4;

// The size is read first: an oversized picture is refused before it is decoded.
QImage readPassPicture(const QString& path)
{
    QImageReader reader(path, "gif");
    if (const QString tooLarge = PassPictureCheck::sizeFault(reader.size()); !tooLarge.isEmpty())
        throw AppError(QCoreApplication::translate("TAboutBox", "The pass picture %1 is not shown: %2.").arg(path, tooLarge));
    QImage picture = reader.read();
    // read() reports failure as a null image, not as an exception. Turned into an AppError here,
    // so the caller never has to handle a null picture.
    if (picture.isNull())
        throw AppError(QCoreApplication::translate("TAboutBox", "The pass picture %1 cannot be read: %2").arg(path, reader.errorString()));
    return picture;
}

}

// The comma expression runs publishAsWindow before the base class is constructed, then passes
// parent on as its argument.
TAboutBox::TAboutBox(AppWindows& windows, QWidget* parent)
    : BufferGivenBackWhenHidden((publishAsWindow(staticMetaObject), parent)), m_windows(windows)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("BrawnQuest V3.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(699, 389);
    buildControls();
}

void TAboutBox::buildControls()
{
    // rect() is the full 699 x 389 here because the constructor fixes the size before it builds
    // the controls. The widgets made later stack above this picture.
    PictureLabel* picture = addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("ABOUTBOX"), rect());
    // The first window of the run: its picture is decoded while the others are made.
    picture->decodeAhead();
    picture->setAccessibleName(tr("Train with a partner!"));
    picture->setAccessibleDescription(
        tr("Print a free 7-day gym pass for your friends and bring them along to a participating gym."));
    m_passPicture = new QLabel(this);
    m_passPicture->setObjectName(QStringLiteral("imgPass"));
    m_passPicture->setGeometry(10, 50, 402, 302);
    m_passPicture->setAlignment(Qt::AlignCenter);
    m_passPicture->setCursor(Qt::PointingHandCursor);
    m_passPicture->setAccessibleName(tr("Free pass picture"));
    auto* freePass = new ClickArea(tr("Print free 7 day pass"), QRect(413, 338, 132, 25), this);
    freePass->setObjectName(QStringLiteral("imgFreePass"));
    auto* start = new ClickArea(tr("Start today's workout"), QRect(558, 337, 121, 25), this);
    start->setObjectName(QStringLiteral("imgStart"));
    start->setOpensFocused(true);
    m_actionAreas = {freePass, start};
    connect(freePass, &ClickArea::clicked, this, &TAboutBox::imgFreePassClick);
    connect(start, &ClickArea::clicked, this, &TAboutBox::imgStartClick);
}

void TAboutBox::showStartScreen()
{
    if (!m_signUpChecked)
        guarded([this] { offerSignUp(); });
    // Comes after the offer, whose exec() returns only once it is closed, so a pass picture stored
    // meanwhile is shown at once.
    guarded([this] { loadPassPicture(); });
    bringUpCentred(*this);
}

void TAboutBox::showAsAboutBox()
{
    for (ClickArea* area : m_actionAreas)
        area->setAvailable(false);
    showStartScreen();
    repaint();
    {
        // Paints keep coming; clicks and keys of the pause are dropped, also
        // those still queued when it ends.
        const InputDiscarder discarder;
        QEventLoop pause;
        // The time starts only here, so a sign-up offer shown before does not shorten the pause.
        // The nested loop keeps this method from returning until it is over.
        QTimer::singleShot(m_aboutPause, &pause, &QEventLoop::quit);
        pause.exec();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Hidden while the discarder still lives; the areas become available only afterwards, when
        // there is no visible screen left to click.
        hide();
    }
    for (ClickArea* area : m_actionAreas)
        area->setAvailable(true);
}

void TAboutBox::offerSignUp()
{
    const IniFile regkey(ProgramFolder::file(QStringLiteral("regkey1.ini")));
    const bool signedUp = regkey.readBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), false);
    const int closings = regkey.readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0);
    // Three closings still bring the offer (3 < 4), four do not. With the fallbacks false and 0, a
    // first run gets it.
    if (!signedUp && closings < signUpOffers)
        m_windows.fmRegWeb->exec();
}

void TAboutBox::loadPassPicture()
{
    const QString path = ProgramFolder::file(passPictureFile);
    if (!QFile::exists(path))
        return;
    // Throws before anything is set, so a bad file leaves the label and both other windows as they
    // were. One decoding serves all three.
    const QImage picture = readPassPicture(path);
    m_passPicture->setPixmap(QPixmap::fromImage(picture));
    m_windows.Form3->setPassPicture(picture);
    m_windows.fmPrint->setPassPicture(picture);
}

void TAboutBox::imgFreePassClick()
{
    hide();
    m_windows.fmPrint->openFromStartScreen();
}

void TAboutBox::imgStartClick()
{
    // No day today opens the goal window, or the last stored day if the store cannot be written;
    // one day opens the main window; two or more end the run with code 1. The write problem
    // matters only at 0, since a day already stored can be shown without writing.
    guarded([this] {
        // Counted before hiding, so a store error leaves the start screen up.
        const int days = m_windows.dm1->selectValue(QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts WHERE WorkOutDate = ?"),
                                                    {storeDate(Clock::current().today())}).toInt();
        if (days == 0 && !m_windows.dm1->writeProblem().isEmpty()) {
            hideThen([this] { guarded([this] { showLastStoredDay(); }); });
        } else if (days == 0) {
            hideThen([this] { guarded([this] { m_windows.foGoal->openForNewDay(); }); });
        } else if (days == 1) {
            hideThen([this] { guarded([this] { m_windows.Form1->showMainWindow(); }); });
        } else {
            hide();
            Prompter::current().showMessage(tr("There is a problem with your software!"));
            // Nothing else may open, and the start screen has no close box: end the run.
            Q_EMIT programEndWanted(1);
        }
    });
}

// No new day can be stored, but every day stored can be read: the start
// message said so.
void TAboutBox::showLastStoredDay()
{
    const std::optional<QDate> day = GoalChoice::lastStoredDay(*m_windows.dm1);
    const QString file = QFileInfo(m_windows.dm1->filePath()).fileName();
    // The two-argument arg() fills both places in one pass, so a percent sign in the file name is
    // not taken for a place.
    const QString reason =
        day ? tr("Read only: %1 cannot be written, so no new day can start. This is your last workout, of %2.")
                  .arg(file, QLocale().toString(*day, QLocale::ShortFormat))
            : tr("Read only: %1 cannot be written, so no new day can start, and it holds no workout yet.").arg(file);
    m_windows.Form1->showStoredDay(day, reason);
}

void TAboutBox::closeEvent(QCloseEvent* event)
{
    // TForm1::closeEvent ends up here as well, through close(). The hide() calls above send no
    // close event, so moving on to another window does not end the run.
    QWidget::closeEvent(event);
    Q_EMIT programEndWanted(0);
}
