// Run at the screen ratios 1, 1.5 and 2 (QT_SCALE_FACTOR): the pictures are
// the ones drawn for the ratio, in the room of the 1x ones.

#include "ClickArea.h"
#include "HeardDecodes.h"
#include "MainWindowDriver.h"
#include "PictureLabel.h"
#include "WorkoutSheetGrid.h"
#include "WorkoutTab.h"
#include "frmAbout.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

// The name of the printed PDF awaited in printedReportUsesTheDoublePictures contains this date.
const QDate today(2026, 12, 20);

// The ratio comes from the running application, so the same tests give different expectations in
// each of the three runs.
qreal screenRatio()
{
    return qApp->devicePixelRatio();
}

// Goes by the file name alone; the size of the picture itself is checked where a test has the
// pixmap.
bool isDoubleSize(const QString& file)
{
    return file.endsWith(QLatin1String("@2x.jpg"));
}

// Looks in the program's built-in resources. The name may carry a language folder, as in "de/"
// followed by the file.
bool isStored(const QString& file)
{
    return QFile::exists(QStringLiteral(":/jpeg/") + file);
}

// Turns a place in logical units into a pixel of this image, so that images of different densities
// can be compared at the same place: (450, 150) is pixel (675, 225) at ratio 1.5 and (900, 300) at
// 2.
QColor colourAt(const QImage& image, QPointF logical)
{
    return image.pixelColor((logical * image.devicePixelRatio()).toPoint());
}

}

class TestScreenDensity final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The listener comes before the windows so that pictures read while they are being built are
    // heard too; cleanup takes them down in the opposite order.
    void init()
    {
        m_heard = std::make_unique<HeardDecodes>();
        m_driver = std::make_unique<MainWindowDriver>(today);
    }
    void cleanup()
    {
        m_driver.reset();
        m_heard.reset();
        // germanRunShowsOnlyGermanWordPictures leaves the program in German, which would change
        // the file names the other tests expect.
        ProgramLanguage::install(ProgramLanguage::english);
    }

    void startScreenAtTheScreensRatio();
    void mainWindowPicturesAtTheScreensRatio();
    void printedReportUsesTheDoublePictures();
    void germanRunShowsOnlyGermanWordPictures();

private:
    MainWindowDriver& driver() { return *m_driver; }
    TAboutBox& startScreen() { return *driver().windows().AboutBox; }
    void showStartScreen();
    void showEveryPage();

    std::unique_ptr<HeardDecodes> m_heard;
    std::unique_ptr<MainWindowDriver> m_driver;
};

// Waits for the window and then for its picture, which may be set after the window has appeared.
// Tests that look at the pixmap or grab the window rely on both.
void TestScreenDensity::showStartScreen()
{
    startScreen().markSignUpChecked();
    startScreen().showStartScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&startScreen()));
    auto* picture = startScreen().findChild<PictureLabel*>(QStringLiteral("Image1"));
    QTRY_VERIFY(!picture->pixmap().isNull());
}

void TestScreenDensity::showEveryPage()
{
    QVERIFY(driver().show());
    // All but the print tab, which prints as it is shown.
    for (const char* page : {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet6", "TabSheet7",
                             "TabSheet8", "TabSheet9", "TabSheet10"})
        driver().clickTab(QString::fromLatin1(page));
    // Gives pictures that are read or painted after the last click time to be heard.
    QTest::qWait(50);
}

// The window is painted at the screen's ratio from the picture drawn for it,
// pixel for pixel where the ratio is whole, and each click area still lies
// over the button drawn for it.
void TestScreenDensity::startScreenAtTheScreensRatio()
{
    showStartScreen();
    // At 1.5 the double picture is used as well: it is scaled down and not the single one up.
    const QString file = screenRatio() > 1 ? QStringLiteral("ABOUTBOX@2x.jpg") : QStringLiteral("ABOUTBOX.jpg");
    // The whole list is compared, so a second decode, or one of the other size, fails here.
    QCOMPARE(m_heard->files(), QStringList{file});
    const QPixmap picture = startScreen().findChild<PictureLabel*>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(picture.devicePixelRatio(), isDoubleSize(file) ? 2.0 : 1.0);
    // Both files fill 699 x 389 logical units; the double one does so with 1398 x 778 pixels.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(699, 389));

    const QImage shown = startScreen().grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), screenRatio());
    // At 1.5 the product is 1048.5 x 583.5, which QSize rounds to 1049 x 584.
    QCOMPARE(shown.size(), QSize(699, 389) * screenRatio());
    // True at 1 and 2. At 1.5 the ratio 2 picture is resampled, so single pixels need not match
    // and the colour ranges below have to do.
    if (screenRatio() == picture.devicePixelRatio()) {
        const QImage drawn = picture.toImage();
        for (const QPointF at : {QPointF(20, 15), QPointF(450, 150), QPointF(650, 370)})
            QCOMPARE(colourAt(shown, at), colourAt(drawn, at));
    }
    const auto* start = startScreen().findChild<ClickArea*>(QStringLiteral("imgStart"));
    const auto* freePass = startScreen().findChild<ClickArea*>(QStringLiteral("imgFreePass"));
    // The middle of each click area must have the colour of its button: strong red with little
    // blue for the start, mostly blue for the pass. An area that has slipped off its button meets
    // another colour.
    const QColor startButton = colourAt(shown, QRectF(start->geometry()).center());
    const QColor passButton = colourAt(shown, QRectF(freePass->geometry()).center());
    QVERIFY2(startButton.red() > 200 && startButton.blue() < 90, qPrintable(startButton.name()));
    QVERIFY2(passButton.blue() > passButton.red() && passButton.red() < 90, qPrintable(passButton.name()));
}

// Tab labels, the sheet's pictures and the pages' pictures: each at the
// density of the screen, in the room of its 1x picture.
void TestScreenDensity::mainWindowPicturesAtTheScreensRatio()
{
    driver().addDay(today, 1, {1, 2, 3});
    QVERIFY(driver().show());
    driver().clickTab(QStringLiteral("TabSheet1"));
    WorkoutSheetGrid& grid = driver().form().workoutTab().grid();
    // The sheet is filled some time after the tab is clicked, and item(0, 0) exists from then on.
    QTRY_COMPARE(grid.rowCount(), 3);
    const QPixmap exercise = grid.item(0, 0)->data(Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(exercise.deviceIndependentSize(), QSizeF(144, 72));
    showEveryPage();
    const QStringList files = m_heard->files();
    // Shows that tab pictures are among the decodes; without it the loop below would also pass on
    // an empty list.
    QVERIFY(files.contains(screenRatio() > 1 ? "TAB04@2x.jpg" : "TAB04.jpg"));
    for (const QString& file : files)
        QVERIFY2(isDoubleSize(file) == (screenRatio() > 1), qPrintable(file));
}

void TestScreenDensity::printedReportUsesTheDoublePictures()
{
    driver().addDay(today, 1, {1, 2});
    QVERIFY(driver().show());
    driver().clickTab(QStringLiteral("TabSheet1"));
    // Everything read up to here was for the screen. mid() cuts it off, so the list holds what was
    // read for the print.
    const qsizetype shownBefore = m_heard->files().size();
    driver().clickTab(QStringLiteral("TabSheet5"));
    // The file marks the end of the print, after which its pictures have been read.
    QTRY_VERIFY(QFile::exists(driver().file(QStringLiteral("workout-2026-12-20.pdf"))));
    const QStringList printed = m_heard->files().mid(shownBefore);
    // Two exercises give two large pictures, and the loop after it allows no single-size one
    // beside them. This holds at ratio 1 as well, since paper does not follow the screen.
    QVERIFY(printed.filter(QStringLiteral("_BIG@2x.jpg")).size() == 2);
    for (const QString& file : printed.filter(QStringLiteral("_BIG")))
        QVERIFY2(isDoubleSize(file), qPrintable(file));
}

// In German, every picture with words is the German one, and no other
// language's picture is read at all.
void TestScreenDensity::germanRunShowsOnlyGermanWordPictures()
{
    // init has already built an English program. It is torn down with its listener, and the new
    // listener starts empty before the German windows exist, so the list holds German decodes
    // alone.
    m_driver.reset();
    m_heard.reset();
    m_heard = std::make_unique<HeardDecodes>();
    m_driver = std::make_unique<MainWindowDriver>(today, QStringLiteral("de"));
    QCOMPARE(ProgramLanguage::inForce(), QStringLiteral("de"));
    driver().addDay(today, 1, {1, 2, 3});
    showStartScreen();
    startScreen().hide();
    showEveryPage();
    const QStringList files = m_heard->files();
    // Guards the loop below, which would prove little on a nearly empty list.
    QVERIFY2(files.size() > 12, qPrintable(files.join(' ')));
    for (const QString& file : files) {
        QVERIFY2(!file.startsWith("es/") && !file.startsWith("fr/"), qPrintable(file));
        // A picture outside the language folder is allowed when no German one is stored for it, as
        // for a picture without words.
        QVERIFY2(file.startsWith("de/") || !isStored("de/" + file), qPrintable(file + " was shown in English"));
    }
    QVERIFY(files.filter(QRegularExpression("^de/TAB\\d\\d")).size() >= 10);
    QVERIFY(files.filter(QRegularExpression("^de/ABOUTBOX")).size() == 1);
    // Found by the picture it shows, as the label's object name plays no part here.
    const PictureLabel* tips = nullptr;
    for (const PictureLabel* label : driver().form().findChildren<PictureLabel*>())
        if (label->pictureName() == QLatin1String("TIPS"))
            tips = label;
    QVERIFY(tips);
    QVERIFY2(tips->accessibleDescription().startsWith(QStringLiteral("Tipps. 1. Doppelklicke")),
             qPrintable(tips->accessibleDescription()));
}

QTEST_MAIN(TestScreenDensity)
#include "tst_screendensity.moc"
