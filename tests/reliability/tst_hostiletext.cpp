// Hostile text in the fields a user types: stored or sent exactly as typed,
// refused with its own text where a number is wanted, and never able to
// change a query.
#include "AppErrorOf.h"
#include "CustomWorkout.h"
#include "FoodSearch.h"
#include "HeartRateZones.h"
#include "NumberFormat.h"
#include "PassOffer.h"
#include "TestSupport.h"
#include "WorkoutHistory.h"

#include <QTest>
#include <QUrlQuery>

namespace {

const QDate today(2026, 12, 20);

// One set of eight texts for all the tests below; each _data function only calls this, so a row
// added here reaches every field tested.
void addHostileRows()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophes") << QStringLiteral("O'Brien's 'press'");
    QTest::newRow("quotes") << QStringLiteral("\"double\" and \\\"escaped\\\"");
    QTest::newRow("statement") << QStringLiteral("x'); DROP TABLE Workouts; --");
    QTest::newRow("always true") << QStringLiteral("' OR '1'='1");
    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('w'));
    // U+202E turns the display order right to left, so this text can look different from the
    // characters it holds.
    QTest::newRow("non-ASCII") << QStringLiteral("Müller – 筋トレ 💪 \u202Eevil");
    QTest::newRow("markup") << QStringLiteral("<b>bold</b><img src=x onerror=alert(1)><a href='file:///etc/passwd'>x</a>");
    // Put into an address without encoding, this would add a second zip, turn %20 into a space and
    // end the query at the #.
    QTest::newRow("percent and ampersand") << QStringLiteral("a%20b&zip=0&email=%00#frag?");
}

// The tables that hostile text must never reach or change.
QList<int> tableSizes(const Tdm1& store)
{
    // NOtes has to stay last: noteIsStoredAsTyped raises the last size by one for the note it
    // saves.
    QList<int> sizes;
    for (const char* table : {"Workouts", "Intensity", "Totals", "MyWorkOuts", "WorkoutHistory", "NOtes"})
        sizes << Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    return sizes;
}

}

class tst_HostileText final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every character is a plain one: no food holds these texts, and the
    // table of foods stays whole.
    void foodSearchFindsNothing_data() { addHostileRows(); }
    void foodSearchFindsNothing()
    {
        QFETCH(QString, text);
        // Static, so all rows share one copy of the program folder; the test only searches and
        // counts, so no row needs a fresh one.
        static ProgramCopy shipped;
        const auto store = shipped.openStore();
        FoodSearch search;
        QVERIFY(!search.find(*store, text));
        QCOMPARE(search.rowCount(), 0);
        // The empty text must still find foods, which shows that the refusal above came from the
        // text and not from a search that finds nothing at all.
        QVERIFY(search.find(*store, QString()));
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM NFDB")).toInt(), 7907);
    }

    void noteIsStoredAsTyped_data() { addHostileRows(); }
    void noteIsStoredAsTyped()
    {
        QFETCH(QString, text);
        FreshStore fresh;
        Tdm1& store = fresh.store();
        const qint64 day = Fixture::addDay(store, today, 1, 1);
        Fixture::addExercise(store, day, 1, 10);
        // Counted after the day and its exercise are in, so the note is the only change left to
        // see.
        QList<int> sizes = tableSizes(store);

        WorkoutHistory::saveNote(store, day, {std::nullopt, text});

        QCOMPARE(WorkoutHistory::readNote(store, day).text, text);
        ++sizes.last();
        QCOMPARE(tableSizes(store), sizes);
    }

    void customNameMatchesNoExercise_data() { addHostileRows(); }
    void customNameMatchesNoExercise()
    {
        QFETCH(QString, text);
        FreshStore fresh;
        Tdm1& store = fresh.store();
        const QString real = CustomWorkout::exerciseNames(store).first();

        // The hostile text goes in beside a real name, so the save has one name to drop and one to
        // keep.
        const auto saved = CustomWorkout::save(store, today, {text, real});

        const QStringList stored = Fixture::value(store, QStringLiteral(
            "SELECT group_concat(Description) FROM vwHistory WHERE \"MyWorkOuts.ID\" = ?"), {saved.workoutId}).toString().split(QLatin1Char(','));
        // The names come back joined by commas, so a hostile one that was stored would show up as
        // extra entries. This relies on the real name having no comma.
        QCOMPARE(stored, QStringList{real});
        QCOMPARE(Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM Workouts")).toInt(), 108);
    }

    void signUpSendsWhatWasTyped_data() { addHostileRows(); }
    void signUpSendsWhatWasTyped()
    {
        QFETCH(QString, text);
        const QUrl address = PassOffer::requestAddress(QStringLiteral("http://127.0.0.1:9/register?"), text, text);
        const QUrlQuery query(address);
        QCOMPARE(address.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(address.path(), QStringLiteral("/register"));
        // Full decoding must give back the typed characters: "%20" stays three characters and does
        // not become a space. Comparing the whole list also catches an extra item, such as a
        // second zip made from "&zip=0".
        QCOMPARE(query.queryItems(QUrl::FullyDecoded),
                 (QList<std::pair<QString, QString>>{{QStringLiteral("email"), text}, {QStringLiteral("zip"), text}}));
    }

    // Reps, weights, age: the conversion error quotes the text as typed (the
    // message boxes show it as plain text); the resting rate falls back.
    void numberFieldsRefuseIt_data() { addHostileRows(); }
    void numberFieldsRefuseIt()
    {
        QFETCH(QString, text);
        const std::optional<QString> error = appErrorOf([&] { NumberFormat::toInteger(text); });
        QVERIFY2(error, "a hostile text converted");
        // A single arg() call inserts the text as it is; another one chained after it would take
        // the "%20" in the last row for a place marker.
        QCOMPARE(*error, QStringLiteral("'%1' is not a valid integer value").arg(text));
        // Compared in whole units, so the fallback has to match the default exactly, with no
        // rounding tolerance.
        QCOMPARE(HeartRateZones::restingRate(text).units(), Fixed4::fromDouble(HeartRateZones::defaultRestingRate).units());
    }
};

QTEST_GUILESS_MAIN(tst_HostileText)
#include "tst_hostiletext.moc"
