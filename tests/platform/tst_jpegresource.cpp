#include "AppError.h"
#include "AppErrorOf.h"
#include "JpegResource.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QSet>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace {

// The catalogue's exercises; each must have both pictures, whatever the
// generator's manifest says.
const QStringList catalogue {
    "10_MINUTE_TREADMILL", "20_MINUTE_TREADMILL", "25_MINUTE_TREADMILL", "30_MINUTE_TREADMILL",
    "ALTERNATE_DUMBBELL_CURL", "BARBELL_UPRIGHT_ROWS", "BEHIND_THE_BACK_LAT_PULLDOWN", "DECLINE_BENCH_PRESS",
    "DUMBBELL_SHOULDER_SHRUGS", "DUMBELL_FLAT_BENCH_FLYS", "DUMBELL_FLAT_BENCH_PRESS", "DUMBELL_INCLINE_BENCH_PRESS",
    "DUMBELL_UPRIGHT_ROWS", "ELIPTICAL_MACHINE", "FLAT_BENCH_PRESS", "FOREARM_REVERSE_CURLS",
    "FOREARM_WRIST_FLEXION", "FRONT_DUMBELL_RAISES", "HANGING_LEG_RAISE", "INCLINE_BENCH_PRESS", "LEG_RAISES",
    "MACHINE_CALF_RAISES", "MACHINE_CRUNCHES", "MACHINE_CURLS", "MACHINE_DIPS", "MACHINE_HIP_ADDUCTION",
    "MACHINE_LAT_PULL_DOWN", "MACHINE_LEG_CURLS", "MACHINE_LEG_EXTENSIONS", "MACHINE_LEG_PRESS",
    "MACHINE_SEATED_CALF_RAISE", "MACHINE_SHOULDER_PRESS", "MACHINE_SQUAT", "REVERSE_CRUNCHES", "SEATED_CABLE_ROW",
    "SIDE_DUMBELL_BENDS", "SIDE_DUMBELL_RAISES", "STAIR_STEPPER", "STANDING_CURL", "STANDING_FOREARM_REVERSE_CURLS",
    "TRICEP_BEHIND_THE_BACK_CURLS", "TRICEP_CABLE_PUSH_DOWN", "TRICEP_KICKBACK", "T_BAR_ROWS",
};

// Cardio pictures are square, every other exercise picture twice as wide as high.
const QSet<QString> squareExercises {"10_MINUTE_TREADMILL", "20_MINUTE_TREADMILL", "25_MINUTE_TREADMILL",
                                     "30_MINUTE_TREADMILL", "ELIPTICAL_MACHINE"};

QByteArray resourceBytes(const QString& name)
{
    QFile file(QStringLiteral(":/jpeg/%1.jpg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The JPEG bytes with the frame's height and width replaced.
QByteArray withFrameSize(QByteArray bytes, quint16 width, quint16 height)
{
    for (qsizetype i = 2; i + 9 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes.at(i + 1));
        if (bytes.at(i) == '\xff' && (marker == 0xc0 || marker == 0xc2)) {
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height & 0xff);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width & 0xff);
            break;
        }
    }
    return bytes;
}

// A drawn picture has many colours; a blank or single-colour one has few.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The pages lying wholly inside the compiled-in pictures' bytes. Finding
// them reads every picture's length, which maps those pages.
QSet<quintptr> picturePages()
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    QSet<quintptr> pages;
    QDirIterator pictures(QStringLiteral(":/jpeg"));
    while (pictures.hasNext()) {
        const QResource picture(pictures.next());
        const auto start = quintptr(picture.data());
        for (quintptr at = (start + page - 1) & ~(page - 1); at + page <= start + quintptr(picture.size()); at += page)
            pages.insert(at);
    }
    return pages;
}

// How many of `pages` are in the process's memory: the present bit of
// /proc/self/pagemap, read without touching them.
int pagesInMemory(const QSet<quintptr>& pages)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
    if (!map)
        return -1;
    int present = 0;
    for (const quintptr at : pages) {
        quint64 entry = 0;
        if (std::fseek(map, long(at / page * sizeof entry), SEEK_SET) == 0 && std::fread(&entry, sizeof entry, 1, map) == 1
            && (entry >> 63) != 0)
            ++present;
    }
    std::fclose(map);
    return present;
}
}

class TestJpegResource : public QObject {
    Q_OBJECT

private slots:
    void loadsByNameInAnyCase_data();
    void loadsByNameInAnyCase();
    void missingNameIsReported_data();
    void missingNameIsReported();
    void damagedBytesThrow_data();
    void damagedBytesThrow();
    void coloursAsQtReadsThem();
    void everyExerciseHasBothPictures_data();
    void everyExerciseHasBothPictures();
    void readPicturesLeaveMemory();
};

void TestJpegResource::loadsByNameInAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("small exercise") << "FLAT_BENCH_PRESS_SMALL" << QSize(144, 72);
    QTest::newRow("big treadmill") << "10_MINUTE_TREADMILL_BIG" << QSize(144, 144);
    QTest::newRow("level banner") << "EASYON" << QSize(199, 32);
    QTest::newRow("promotion") << "ZESTMARCHSALE" << QSize(235, 82);
    QTest::newRow("lower case") << "flat_bench_press_big" << QSize(288, 144);
    QTest::newRow("mixed case") << "AboutBox" << QSize(699, 389);
    QTest::newRow("from a description") << exercisePictureName("Flat Bench Press", "_SMALL") << QSize(144, 72);
}

void TestJpegResource::loadsByNameInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(hasJpegResource(name));
    QCOMPARE(LoadJpegResource(name).size(), size);
}

void TestJpegResource::missingNameIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown") << "NOPE_SMALL" << "Resource NOPE_SMALL not found";
    QTest::newRow("named as asked") << "nope_small" << "Resource nope_small not found";
    QTest::newRow("no suffix") << "FLAT_BENCH_PRESS" << "Resource FLAT_BENCH_PRESS not found";
    QTest::newRow("empty") << "" << "Resource  not found";
}

void TestJpegResource::missingNameIsReported()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QVERIFY(!hasJpegResource(name));
    const std::optional<QString> error = appErrorOf([&] { LoadJpegResource(name); });
    QVERIFY2(error, "a missing picture loaded");
    QCOMPARE(*error, message);
}

void TestJpegResource::damagedBytesThrow_data()
{
    const QByteArray whole = resourceBytes("EASYON");
    QVERIFY(whole.size() > 1000);
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut in half") << whole.left(whole.size() / 2);
    QTest::newRow("header only") << whole.left(300);
    QTest::newRow("last bytes missing") << whole.left(whole.size() - 2);
    QTest::newRow("not a picture") << QByteArray("certainly not a JPEG file");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("claims 65500 x 65500 pixels") << withFrameSize(whole, 65500, 65500);
}

void TestJpegResource::damagedBytesThrow()
{
    QFETCH(QByteArray, bytes);
    QVERIFY_THROWS_EXCEPTION(AppError, decodeJpeg(bytes));
    QCOMPARE(decodeJpeg(resourceBytes("EASYON")).size(), QSize(199, 32));
}

// Decoded straight into the kept layout, the channels must not swap.
void TestJpegResource::coloursAsQtReadsThem()
{
    const QByteArray bytes = resourceBytes("EASYON");
    const QImage ours = decodeJpeg(bytes);
    const QImage qts = QImage::fromData(bytes, "JPEG");
    QVERIFY(!qts.isNull());
    QCOMPARE(ours.format(), QImage::Format_RGB888);
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 16), QPoint(198, 31), QPoint(30, 20)})
        QCOMPARE(QColor(ours.pixel(at)), QColor(qts.pixel(at)));
}

void TestJpegResource::everyExerciseHasBothPictures_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QSize>("small");
    for (const QString& exercise : catalogue)
        QTest::newRow(qPrintable(exercise)) << exercise
                                            << (squareExercises.contains(exercise) ? QSize(72, 72) : QSize(144, 72));
}

void TestJpegResource::everyExerciseHasBothPictures()
{
    QFETCH(QString, exercise);
    QFETCH(QSize, small);
    const QImage smallPicture = LoadJpegResource(exercise + "_SMALL");
    const QImage bigPicture = LoadJpegResource(exercise + "_BIG");
    QCOMPARE(smallPicture.size(), small);
    QCOMPARE(bigPicture.size(), small * 2);
    QVERIFY2(distinctColours(smallPicture) > 40, "the small picture is nearly blank");
}

// The pages of the pictures' bytes, each picture's and its neighbours' that
// the kernel maps along with it, go once a picture has been read; a lookup
// by name reads none.
void TestJpegResource::readPicturesLeaveMemory()
{
    const QSet<quintptr> pages = picturePages();
    QVERIFY(pagesInMemory(pages) > 0);
    LoadJpegResource(QStringLiteral("FLAT_BENCH_PRESS_SMALL"));
    QCOMPARE(jpegResourceSize(QStringLiteral("EASYON")), QSize(199, 32));
    QVERIFY(hasJpegResource(QStringLiteral("FLAT_BENCH_PRESS_BIG")));
    requireJpegResource(QStringLiteral("easyon"));
    QCOMPARE(pagesInMemory(pages), 0);
}

QTEST_GUILESS_MAIN(TestJpegResource)
#include "tst_jpegresource.moc"
