/*
 * Exercises the pictures compiled in under :/jpeg from two sides: through the program's own
 * loader, and by reading the stored files straight from Qt's resource system, so that one can be
 * held against the other. Data rows come from literals, from the exercise catalogue and from the
 * generator's manifest. The chosen language is state shared by the whole process, so a test that
 * installs one relies on the cleanup after it to bring English back. The memory test asks the
 * Linux kernel which pages are mapped, which ties it to that system.
 */
#include "AppError.h"
#include "AppErrorOf.h"
#include "HeardDecodes.h"
#include "JpegResource.h"
#include "PictureTexts.h"
#include "ProgramLanguage.h"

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

// The name goes into the path as it stands, and resource paths are case-sensitive, so callers pass
// the upper-case stored name. A name without a file gives an empty array, not an error.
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
    // Starting at 2 steps over the two-byte start-of-image marker. The bound keeps the furthest
    // write, at i + 8, inside the array, and an array too short for a frame header is not entered
    // at all.
    for (qsizetype i = 2; i + 9 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes.at(i + 1));
        // 0xc0 opens a baseline frame and 0xc2 a progressive one. After the marker come two length
        // bytes and one for the precision, which puts the height at i + 5 and the width at i + 7,
        // high byte first: 65500 is 0xffdc and is written as ff, dc. The marker was made unsigned
        // above because a signed char would be negative and match neither value.
        if (bytes.at(i) == '\xff' && (marker == 0xc0 || marker == 0xc2)) {
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height & 0xff);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width & 0xff);
            break;
        }
    }
    // Without a frame header the bytes come back unchanged. The damaged-bytes row built from them
    // would then decode normally and fail, so a missed header does not go unnoticed.
    return bytes;
}

// A drawn picture has many colours; a blank or single-colour one has few.
int distinctColours(const QImage& image)
{
    // Every second pixel both ways is enough: a 144 x 72 picture gives 72 x 36 = 2592 samples.
    // Colours count as distinct on the slightest difference.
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
    // The rounding further down masks with page - 1, which works because a page size is a power of
    // two.
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    QSet<quintptr> pages;
    QDirIterator pictures(QStringLiteral(":/jpeg"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        // For data stored uncompressed in the executable, data() points at the mapped bytes
        // themselves and not at a copy, so its address tells which pages the picture occupies.
        const QResource picture(pictures.next());
        const auto start = quintptr(picture.data());
        // The start is rounded up and the last page must end within the picture, so pages shared
        // with other data at either end are left out. With 4096-byte pages, a picture at 5000 of
        // 10000 bytes ends at 15000: page 8192 fits, since it ends at 12288, while page 12288
        // would end at 16384 and is dropped. A picture smaller than a page may add none.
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
    // The result of -1 for a map that cannot be opened fails both checks made by the caller, the
    // one for more than zero and the one for exactly zero.
    std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
    if (!map)
        return -1;
    int present = 0;
    for (const quintptr at : pages) {
        quint64 entry = 0;
        // The map holds one 64-bit entry per virtual page, in address order. With 4096-byte pages,
        // address 0x5000 is page 5, and its entry starts at byte 40. Bit 63 is the present bit. An
        // entry that cannot be read adds nothing to the count.
        if (std::fseek(map, long(at / page * sizeof entry), SEEK_SET) == 0 && std::fread(&entry, sizeof entry, 1, map) == 1
            && (entry >> 63) != 0)
            ++present;
    }
    std::fclose(map);
    return present;
}

// Each of these is also the name of a folder under :/jpeg. The English pictures lie in :/jpeg
// itself.
const QStringList pictureLanguages {"de", "es", "fr"};

// A stored file's size, from its header.
QSize storedSize(const QString& file)
{
    QFile stored(QStringLiteral(":/jpeg/") + file);
    // A missing file gives the invalid QSize(), -1 x -1, whereas a file that Qt cannot decode
    // gives a null image's 0 x 0. Comparing with QSize() therefore proves that the file is absent,
    // not merely unreadable.
    if (!stored.open(QIODevice::ReadOnly))
        return {};
    return QImage::fromData(stored.readAll(), "JPEG").size();
}

// One file of a manifest row: NAME (or NAME_SMALL and NAME_BIG) and whether
// the picture carries words. The words are read from the manifest's own
// description: tabs, banners, advertisements, windows, badged exercises and
// the exercises' big pictures with their names.
struct ManifestFile {
    // Without folder, language or extension; the test adds those to form each stored path.
    QString name;
    bool withWords;
};

// Splits each manifest line at its bars: the kind comes first, the name second, and an exercise
// has its badge in the sixth field. An unreadable manifest gives an empty list, which the caller's
// check on the number of files turns into a failure.
QList<ManifestFile> manifestFiles()
{
    QFile manifest(QStringLiteral(BQ_MANIFEST));
    if (!manifest.open(QIODevice::ReadOnly))
        return {};
    QList<ManifestFile> files;
    for (const QString& line : QString::fromUtf8(manifest.readAll()).split(QLatin1Char('\n'))) {
        // A blank line splits into one empty field, and value() answers an empty string for a
        // field that is not there, so short lines need no length check.
        const QStringList fields = line.split(QLatin1Char('|'));
        const QString kind = fields.value(0).trimmed();
        const QString name = fields.value(1).trimmed();
        // Application icons are left out because they are files in the art folder, not resources;
        // appIconsAtTwiceTheirSize checks them.
        if (kind.isEmpty() || kind.startsWith(QLatin1Char('#')) || kind == QLatin1String("appicon"))
            continue;
        if (kind == QLatin1String("exercise")) {
            // The badge decides only about the small picture. A row with text in its sixth field
            // yields _SMALL and _BIG both with words; a row without it yields _SMALL without and
            // _BIG with.
            const bool badged = !fields.value(5).trimmed().isEmpty();
            files.append({name + "_SMALL", badged});
            files.append({name + "_BIG", true});  // it carries the exercise's name
        } else {
            // Any kind other than an icon counts as having words, so a kind newly added to the
            // manifest is expected in every picture language unless it is excepted here.
            files.append({name, kind != QLatin1String("icon")});
        }
    }
    return files;
}


}

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
// row. Renaming one of a pair means renaming the other.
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
    void everyPictureAtTwiceItsSizeAndPerLanguage_data();
    void everyPictureAtTwiceItsSizeAndPerLanguage();
    void appIconsAtTwiceTheirSize();
    void pictureForTheRatioAndLanguage_data();
    void pictureForTheRatioAndLanguage();
    void descriptionsInTheLanguageOfThePictures_data();
    void descriptionsInTheLanguageOfThePictures();

    // Qt Test calls this after every row, even a failed one, so a language installed by one row
    // cannot reach the next.
    void cleanup() { ProgramLanguage::install(ProgramLanguage::english); }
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
    // The name is worked out from the description instead of being typed, so this row fails if
    // that rule and the stored names drift apart.
    QTest::newRow("from a description") << exercisePictureName("Flat Bench Press", "_SMALL") << QSize(144, 72);
}

void TestJpegResource::loadsByNameInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // Checked first, so that a missing picture shows up as a failed lookup and not as an exception
    // from the load below.
    QVERIFY(hasJpegResource(name));
    QCOMPARE(LoadJpegResource(name).size(), size);
}

void TestJpegResource::missingNameIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown") << "NOPE_SMALL" << "Resource NOPE_SMALL not found";
    // The lookup ignores case, but the message must repeat the name in the caller's spelling.
    QTest::newRow("named as asked") << "nope_small" << "Resource nope_small not found";
    // An exercise is stored only with its _SMALL or _BIG suffix; the bare name must not fall back
    // to either.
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
    // Makes sure the cuts below really cut: 300 bytes must be less than the half, and left() would
    // hand back the whole array if it were shorter than asked.
    QVERIFY(whole.size() > 1000);
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut in half") << whole.left(whole.size() / 2);
    QTest::newRow("header only") << whole.left(300);
    // A JPEG closes with a two-byte end-of-image marker. Only the tail is gone here, which many
    // decoders let pass with a warning; this row demands an error.
    QTest::newRow("last bytes missing") << whole.left(whole.size() - 2);
    QTest::newRow("not a picture") << QByteArray("certainly not a JPEG file");
    QTest::newRow("empty") << QByteArray();
    // At three bytes a pixel this claim comes to 65500 x 65500 x 3, about 12.9 thousand million
    // bytes, from a file holding a 199 x 32 picture. It must end in an AppError like the other
    // rows, not in a crash or another exception.
    QTest::newRow("claims 65500 x 65500 pixels") << withFrameSize(whole, 65500, 65500);
}

void TestJpegResource::damagedBytesThrow()
{
    QFETCH(QByteArray, bytes);
    QVERIFY_THROWS_EXCEPTION(AppError, decodeJpeg(bytes));
    // A good picture is decoded after each failure to show that the failed attempt left nothing
    // behind that disturbs the next.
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
    // The points include the first and the last pixel. A row of 199 pixels takes 597 bytes, which
    // QImage pads to 600, so a decoder that ignored the padding would be 31 x 3 = 93 bytes off by
    // the last row.
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 16), QPoint(198, 31), QPoint(30, 20)})
        QCOMPARE(QColor(ours.pixel(at)), QColor(qts.pixel(at)));
}

void TestJpegResource::everyExerciseHasBothPictures_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QSize>("small");
    // The expected size is that of the small picture; the test doubles it for the big one, so 144
    // x 72 asks for 288 x 144.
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
    // Proves that the counting works before a zero is trusted: an unreadable map gives -1, and a
    // map that hides the present bits gives 0, and either would stop the test here.
    QVERIFY(pagesInMemory(pages) > 0);
    LoadJpegResource(QStringLiteral("FLAT_BENCH_PRESS_SMALL"));
    QCOMPARE(jpegResourceSize(QStringLiteral("EASYON")), QSize(199, 32));
    QVERIFY(hasJpegResource(QStringLiteral("FLAT_BENCH_PRESS_BIG")));
    requireJpegResource(QStringLiteral("easyon"));
    // The count covers the pages of all the pictures gathered above, not just those of the two
    // read here, so anything the calls in between leave mapped is seen.
    QCOMPARE(pagesInMemory(pages), 0);
}

void TestJpegResource::everyPictureAtTwiceItsSizeAndPerLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withWords");
    const QList<ManifestFile> files = manifestFiles();
    // Catches a manifest that was not found or not understood, which would otherwise leave the
    // test with few rows or none and nothing to check.
    QVERIFY(files.size() > 100);
    for (const ManifestFile& file : files)
        QTest::newRow(qPrintable(file.name)) << file.name << file.withWords;
}

// Drawn at 2x, a picture takes its 1x one's room at twice the pixels; one
// with words is drawn again in each language at the same sizes, and one
// without is not.
void TestJpegResource::everyPictureAtTwiceItsSizeAndPerLanguage()
{
    QFETCH(QString, name);
    QFETCH(bool, withWords);
    const QSize size = storedSize(name + ".jpg");
    // A size is empty when either side is zero or less, so this stops both a missing file and one
    // that cannot be decoded.
    QVERIFY(!size.isEmpty());
    QCOMPARE(storedSize(name + "@2x.jpg"), size * 2);
    for (const QString& language : pictureLanguages) {
        // For a picture without words the expected QSize() means that no file may exist in the
        // language's folder; a copy there would be a needless duplicate.
        QCOMPARE(storedSize(language + '/' + name + ".jpg"), withWords ? size : QSize());
        QCOMPARE(storedSize(language + '/' + name + "@2x.jpg"), withWords ? size * 2 : QSize());
    }
}

void TestJpegResource::appIconsAtTwiceTheirSize()
{
    for (const int side : {48, 128, 256}) {
        const QString icon = QStringLiteral(BQ_ART_DIR "/brawnquest_%1x%1").arg(side);
        QCOMPARE(QImage(icon + ".png").size(), QSize(side, side));
        QCOMPARE(QImage(icon + "@2x.png").size(), QSize(side, side) * 2);
    }
}

void TestJpegResource::pictureForTheRatioAndLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    QTest::newRow("1x") << "en" << "EASYON" << 1.0 << "EASYON.jpg";
    // Anything above 1 takes the 2x file, so that a picture is scaled down rather than up.
    QTest::newRow("a little above 1") << "en" << "EASYON" << 1.25 << "EASYON@2x.jpg";
    QTest::newRow("1.5") << "en" << "easyon" << 1.5 << "EASYON@2x.jpg";
    QTest::newRow("2") << "en" << "EASYON" << 2.0 << "EASYON@2x.jpg";
    // There is nothing larger than 2x stored, so higher ratios stay with it.
    QTest::newRow("3") << "en" << "EASYON" << 3.0 << "EASYON@2x.jpg";
    QTest::newRow("German") << "de" << "EASYON" << 1.0 << "de/EASYON.jpg";
    QTest::newRow("German at 2") << "de" << "TAB01" << 2.0 << "de/TAB01@2x.jpg";
    QTest::newRow("Spanish badge") << "es" << "10_minute_treadmill_small" << 1.0 << "es/10_MINUTE_TREADMILL_SMALL.jpg";
    QTest::newRow("French window") << "fr" << "TIPS" << 1.5 << "fr/TIPS@2x.jpg";
    // German has no copy of a picture without words, so the shared file must be found even though
    // a German folder exists.
    QTest::newRow("German, without words") << "de" << "FLAT_BENCH_PRESS_SMALL" << 2.0 << "FLAT_BENCH_PRESS_SMALL@2x.jpg";
    QTest::newRow("German exercise name") << "de" << "FLAT_BENCH_PRESS_BIG" << 2.0 << "de/FLAT_BENCH_PRESS_BIG@2x.jpg";
    QTest::newRow("a language without pictures") << "it" << "TAB01" << 2.0 << "TAB01@2x.jpg";
}

// Exactly the one file is decoded, with the ratio that gives it its 1x size.
void TestJpegResource::pictureForTheRatioAndLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    ProgramLanguage::install(language);
    // Created after the language is installed and just before the load, and compared straight
    // after it, so the list holds what this one load decoded.
    const HeardDecodes heard;
    const QImage picture = LoadJpegResource(name, ratio);
    QCOMPARE(heard.files(), QStringList{file});
    QCOMPARE(picture.devicePixelRatio(), file.endsWith("@2x.jpg") ? 2.0 : 1.0);
    QCOMPARE(picture.deviceIndependentSize().toSize(), jpegResourceSize(name));
    // Some rows spell the name in lower case, while storedSize needs the stored spelling. The
    // English 1x file is the measure in every language, so layouts need not change with the
    // language.
    QCOMPARE(jpegResourceSize(name), storedSize(name.toUpper() + ".jpg"));
}

void TestJpegResource::descriptionsInTheLanguageOfThePictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    // Shared by the English row and by the one for a language without pictures, which must fall
    // back to exactly this text.
    const QString englishMail = QStringLiteral(
        "Email A Friend. Tell your friends about BrawnQuest! Training is more fun with a friend. Your "
        "mail program opens with a message about BrawnQuest ready to send: just add your friends' "
        "addresses.");
    // English as the program has always said it.
    QTest::newRow("pass terms") << "en" << "PASSBAR" << QStringLiteral(
        "Terms and conditions. Valid at participating gyms only. You must be 18 years of age or "
        "older. Not valid for current members or for guests of the club within the last 90 days. A "
        "club tour and presentation must be taken. Photo identification, signing of the guest "
        "register and a guest release are required. Hours may be restricted. Club rules apply. Some "
        "services carry an extra charge. Limit one guest pass per person per year. Not for sale.");
    QTest::newRow("zones") << "en" << "HRZONES" << QStringLiteral(
        "Training Zones. Each zone is a share of your heart-rate reserve: your maximum heart rate "
        "minus your resting heart rate. Add that share to your resting rate to get the zone's pulse. "
        "50-60% Warm Up: easy effort, mostly burns fat. 60-70% Fitness: steady effort, burns fat, "
        "builds stamina. 70-80% Aerobic: strengthens heart and lungs. 80-90% Anaerobic: hard effort "
        "for speed and power. 90-100% Red Zone: all-out, short bursts only. Maximum heart rate here "
        "is 214 - 0.8 x age. Measure your resting rate in the morning, before you get up.");
    QTest::newRow("tips") << "en" << "TIPS" << QStringLiteral(
        "Quick tips. 1. Double-click an exercise, or press Enter on it, to swap it for another "
        "exercise. 2. Exercise with a personal trainer whenever you can. 3. Rest for one minute "
        "between sets. 4. Stop your workout if you feel any pain. 5. Mail BrawnQuest to a friend from "
        "the Email A Friend tab. 6. Print a free 7 day gym pass and bring a friend along.");
    QTest::newRow("links") << "en" << "INTERACTIVE" << QStringLiteral(
        "Interactive (Internet). Get more out of every workout on the web. Click a link below to open "
        "it in your browser. Online Exercise Descriptions: how to do every exercise, step by step. "
        "Health and Fitness Forums: ask questions and share your progress. BrawnQuest stays up to "
        "date: new tips and exercise guides are added online.");
    QTest::newRow("mail") << "en" << "MAILFRIEND" << englishMail;
    // A picture without a description gives an empty text, not an error.
    QTest::newRow("no words") << "en" << "EASYON" << QString();
    QTest::newRow("German") << "de" << "MAILFRIEND" << QStringLiteral(
        "Freund einladen. Erzähl deinen Freunden von BrawnQuest! Mit Freunden macht Training mehr Spaß. "
        "Dein Mailprogramm öffnet sich mit einer fertigen Nachricht über BrawnQuest: Trag nur noch die "
        "Adressen ein.");
    QTest::newRow("Spanish") << "es" << "TIPS" << QStringLiteral(
        "Consejos. 1. Haz doble clic en un ejercicio, o pulsa Intro sobre él, para cambiarlo por otro. "
        "2. Entrena con un entrenador personal siempre que puedas. 3. Descansa un minuto entre series. "
        "4. Detén la rutina si sientes dolor. 5. Envía BrawnQuest a un amigo desde la pestaña Invita a "
        "un amigo. 6. Imprime un pase gratis de 7 días y ve con un amigo.");
    QTest::newRow("a language without pictures") << "it" << "MAILFRIEND" << englishMail;
}

// Read from the same words as the pictures are drawn from.
void TestJpegResource::descriptionsInTheLanguageOfThePictures()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    ProgramLanguage::install(language);
    // The whole text is compared, so any change to the program's wording has to be made in these
    // rows as well.
    QCOMPARE(pictureText(picture), text);
}

// QImage needs no GUI application, so this runs without a display. The moc file is included below
// because the class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestJpegResource)
#include "tst_jpegresource.moc"
