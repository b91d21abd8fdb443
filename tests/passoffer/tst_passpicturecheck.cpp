/*
 * Hands pictures as raw bytes to PassPictureCheck::fault and compares its answer with the expected
 * reason, where an empty text means accepted. fault_data builds the rows, chiefly pairs with one
 * picture exactly at a limit and one just past it, and Qt Test runs fault once for each row.
 */
#include "PassPicture.h"
#include "PassPictureCheck.h"

#include <QTest>

class tst_PassPictureCheck final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fault_data();
    void fault();
};

void tst_PassPictureCheck::fault_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("fault");  // empty: accepted

    const QByteArray threeFrames = plainPicture(QSize(40, 30), 3);
    QTest::newRow("the largest size") << plainPicture(QSize(1600, 1200)) << "";
    QTest::newRow("a pixel wider") << plainPicture(QSize(1601, 10)) << "it is 1601 × 10 pixels, more than 1600 × 1200";
    QTest::newRow("a pixel higher") << plainPicture(QSize(10, 1201)) << "it is 10 × 1201 pixels, more than 1600 × 1200";
    // A 10 x 10 screen with a 1 x 1 frame at x 1600.
    const QByteArray farFrame("GIF89a\x0a\0\x0a\0\0\0\0"
                              "\x2c\x40\x06\0\0\x01\0\x01\0\x80\0\0\0\xff\xff\xff"
                              "\x02\x02\x44\x01\0\x3b",
                              35);
    // The length is given because the bytes contain zeros, which would otherwise end the text
    // early.
    QTest::newRow("a frame reaching past the largest size") << farFrame << "a frame of it reaches past 1600 × 1200";
    QTest::newRow("three frames") << threeFrames << "";
    QTest::newRow("without its trailer") << threeFrames.chopped(1) << "it breaks off before its end";
    QTest::newRow("cut in its second frame") << threeFrames.left(threeFrames.size() / 2) << "it breaks off before its end";
    // Small frames, 25600 pixels in all, so only the number of frames is tried here.
    QTest::newRow("256 frames") << plainPicture(QSize(10, 10), 256) << "";
    QTest::newRow("257 frames") << plainPicture(QSize(10, 10), 257) << "it has more than 256 frames";
    // 16 x 1600 x 1200 is exactly 30720000 pixels; a seventeenth frame makes 32640000.
    QTest::newRow("16 frames of the largest size") << plainPicture(QSize(1600, 1200), 16) << "";
    QTest::newRow("17 frames of the largest size") << plainPicture(QSize(1600, 1200), 17)
                                                   << "its frames together have more than 30720000 pixels";
}

void tst_PassPictureCheck::fault()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, fault);

    // The whole text is compared, so rewording a message means changing its row.
    QCOMPARE(PassPictureCheck::fault(picture), fault);
}

QTEST_MAIN(tst_PassPictureCheck)
#include "tst_passpicturecheck.moc"
