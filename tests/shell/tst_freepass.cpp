/*
 * Runs the free-pass window inside the whole program at a fixed date. A test opens that window
 * through the main window's tabs or directly, acts on it with clicks at window coordinates, and
 * reads the outcome from outside: which windows are visible, the pixels of a grabbed window, or
 * the text, pages and images of the PDF that printing saves. The driver made in init() owns the
 * windows, so passWindow() may only be called while it lives.
 */
#include "MainWindowDriver.h"
#include "frmAbout.h"
#include "frmPrint.h"
#include "frmPrintPass.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>

namespace {
// The print test expects this date in the name pass-2026-12-20.pdf, so the two change together.
const QDate today(2026, 12, 20);
}

class TestFreePass final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, so no row starts with windows
    // another row left open.
    void init() { m_driver = std::make_unique<MainWindowDriver>(today); }
    void cleanup() { m_driver.reset(); }

    void closingAfterOpeningFromMainWindow_data();
    void closingAfterOpeningFromMainWindow();
    void passPictureIsShownWhole_data();
    void passPictureIsShownWhole();
    void printPreviewsThePassPage_data();
    void printPreviewsThePassPage();

private:
    TfmPrint& passWindow() { return *m_driver->windows().fmPrint; }
    void clickPassWindow(QPoint at)
    {
        // A failed QVERIFY returns from this helper only: the click is skipped and the failure
        // recorded, but the calling test runs on.
        QVERIFY(QTest::qWaitForWindowExposed(&passWindow()));
        // The click goes to the native window, so the widget under the point receives it, as with
        // a real mouse.
        QTest::mouseClick(passWindow().windowHandle(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<MainWindowDriver> m_driver;
};

void TestFreePass::closingAfterOpeningFromMainWindow_data()
{
    QTest::addColumn<bool>("byBack");
    QTest::newRow("BACK") << true;
    QTest::newRow("close box") << false;
}

void TestFreePass::closingAfterOpeningFromMainWindow()
{
    QFETCH(bool, byBack);
    QVERIFY(m_driver->show());
    m_driver->clickTab(QStringLiteral("TabSheet6"));
    QVERIFY(passWindow().isVisible());
    // Both points clicked in this file have y 355, below the pass area, whose last row is 332.
    if (byBack)
        clickPassWindow({111, 355});
    else
        passWindow().close();

    QVERIFY(!passWindow().isVisible());
    // Either way of closing must lead back to the first page and not to the start screen, which
    // stays hidden with its sign-up marked as checked.
    QCOMPARE(m_driver->form().tabs().currentPage()->objectName(), QStringLiteral("TabSheet1"));
    QVERIFY(m_driver->windows().AboutBox->isSignUpChecked());
    QVERIFY(!m_driver->windows().AboutBox->isVisible());
}

void TestFreePass::passPictureIsShownWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("400 x 300") << QSize(400, 300);
    QTest::newRow("the sign-up service's 402 x 302") << QSize(402, 302);
    QTest::newRow("a small one") << QSize(40, 30);
}

// A picture with a colour of its own in each corner: all four show in the
// corners of the pass area (0, 33, 400 x 300).
void TestFreePass::passPictureIsShownWhole()
{
    QFETCH(QSize, size);
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::magenta};
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A tenth of the width: 40 for 400, 40 for 402 by integer division, 4 for 40. Scaled to the
    // area's 400 pixels, a block is about 40 wide, so the corner pixel read later lies well inside
    // it, away from any blended edge.
    const int block = size.width() / 10;
    // Top left, top right, bottom left, bottom right. The colours and areaCorners follow the same
    // order, as the loops pair them by index.
    const QList<QPoint> corners{{0, 0}, {size.width() - block, 0}, {0, size.height() - block},
                                {size.width() - block, size.height() - block}};
    QPainter painter(&picture);
    for (int corner = 0; corner < 4; ++corner)
        painter.fillRect(QRect(corners[corner], QSize(block, block)), colours[corner]);
    painter.end();
    passWindow().setPassPicture(picture);
    passWindow().openFromStartScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&passWindow()));

    const QImage shown = passWindow().grab().toImage();
    // The outermost pixels inside the area: 0 + 400 - 1 = 399 and 33 + 300 - 1 = 332. They index
    // image pixels, which match window coordinates at a device pixel ratio of 1.
    const QList<QPoint> areaCorners{{0, 33}, {399, 33}, {0, 332}, {399, 332}};
    for (int corner = 0; corner < 4; ++corner)
        QCOMPARE(shown.pixelColor(areaCorners[corner]), colours[corner]);
}

void TestFreePass::printPreviewsThePassPage_data()
{
    QTest::addColumn<bool>("hasPassPicture");
    QTest::newRow("pass picture") << true;
    QTest::newRow("no pass picture: the box stays empty") << false;
}

void TestFreePass::printPreviewsThePassPage()
{
    QFETCH(bool, hasPassPicture);
    // The picture is given to Form3 here, not to the pass window, so the second image expected in
    // the PDF also shows that it was handed on.
    if (hasPassPicture)
        m_driver->windows().Form3->setPassPicture(QImage(QStringLiteral(BQ_SHELL_FIXTURES "/pass.gif")));
    passWindow().openFromStartScreen();
    clickPassWindow({285, 355});  // PRINT

    QCOMPARE(m_driver->prompter().texts().size(), 1);
    QCOMPARE(m_driver->prompter().shown.first().kind, QStringLiteral("preview"));
    const QString file = m_driver->file(QStringLiteral("pass-2026-12-20.pdf"));
    QCOMPARE(Pdf::pageCount(file), 1);
    QVERIFY(Pdf::info(file).contains(QStringLiteral("(letter)")));
    // The label wraps where the line is full.
    const QString text = Pdf::text(file).remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(text.contains(QStringLiteral("GYMOWNERSDOUBLEYOURMEMBERSHIPVISIThttps://www.brawnquest.example/gyms.html")), qPrintable(text));
    QCOMPARE(Pdf::imagesOnPage(file, 1), hasPassPicture ? 2 : 1);  // the pass, the terms
    QVERIFY(passWindow().isVisible());
    const QString saved = QStringLiteral("No printer found: saved ") + QDir::toNativeSeparators(file);
    // The path's middle gives way on the bar; the whole text is the tool tip's.
    const auto* result = passWindow().findChild<QLabel*>(QStringLiteral("lblPrintResult"));
    QCOMPARE(result->toolTip(), saved);
    QVERIFY2(result->text().startsWith(QStringLiteral("No printer found: saved ")) && result->text().endsWith(QStringLiteral("/pass-2026-12-20.pdf")),
             qPrintable(result->text()));
    // The shortened text has to fit the label in the label's own font.
    QVERIFY(result->fontMetrics().horizontalAdvance(result->text()) <= result->contentsRect().width());
    QCOMPARE(m_driver->form().statusBar()->currentMessage(), saved);
}

QTEST_MAIN(TestFreePass)
#include "tst_freepass.moc"
