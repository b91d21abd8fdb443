#include "MainWindowDriver.h"
#include "frmAbout.h"
#include "frmPrint.h"
#include "frmPrintPass.h"

#include <QImage>
#include <QRegularExpression>

namespace {
const QDate today(2026, 12, 20);
}

class TestFreePass final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_driver = std::make_unique<MainWindowDriver>(today); }
    void cleanup() { m_driver.reset(); }

    void closingAfterOpeningFromMainWindow_data();
    void closingAfterOpeningFromMainWindow();
    void printPreviewsThePassPage_data();
    void printPreviewsThePassPage();

private:
    TfmPrint& passWindow() { return *m_driver->windows().fmPrint; }
    void clickPassWindow(QPoint at)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&passWindow()));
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
    if (byBack)
        clickPassWindow({111, 355});
    else
        passWindow().close();

    QVERIFY(!passWindow().isVisible());
    QCOMPARE(m_driver->form().tabs().currentPage()->objectName(), QStringLiteral("TabSheet1"));
    QVERIFY(m_driver->windows().AboutBox->isSignUpChecked());
    QVERIFY(!m_driver->windows().AboutBox->isVisible());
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
}

QTEST_MAIN(TestFreePass)
#include "tst_freepass.moc"
