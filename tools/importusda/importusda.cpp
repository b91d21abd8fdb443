// Converts the USDA Standard Reference foods into the NFDB table's CSV:
//   importusda SR24DIR OUT.csv
//
// SR24DIR is the unpacked food set of Debian's cronometer package:
//   apt-get download cronometer
//   dpkg -x cronometer_*.deb /tmp/cronometer
//   unzip -q /tmp/cronometer/usr/share/cronometer/usda_sr24.jar -d /tmp/sr24
//   importusda /tmp/sr24/usda_sr24 data/nfdb.csv
//
// It holds foods.index ("uid|name" per current food) and one XML file per food:
//   <food uid="01001" name="Butter, salted" ...>
//     <measure amount="1.0" name="cup" grams="227.0"/>
//     <nutrient amount="717.0" name="Energy"/> ...
// Amounts are per 100 g, in the units of the abbreviated SR table.
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The NFDB columns in table order, with the source nutrient each one is read from.
// Columns without a nutrient have no counterpart in the food set and stay empty.
struct Column {
    // Heading of the column, written to the CSV unchanged.
    const char* name;
    // Must equal the name attribute of the source's nutrient element exactly. A name no food has
    // raises no error; the column just stays empty.
    const char* nutrient;
};

// header() and row() both walk this array, which keeps headings and values aligned. Reordering it
// reorders the columns of the output.
constexpr Column kNutrientColumns[] = {
    {"Water", "Water"},
    {"Energ_Kcal", "Energy"},
    {"Protein", "Protein"},
    {"Lipd_Tot", "Fat"},
    {"Ash", "Ash"},
    {"Carbohydrt", "Carbs"},
    {"Fiber_TD", "Fiber"},
    {"Sugar_Tot", "Sugars"},
    {"Calcium", "Calcium"},
    {"Iron", "Iron"},
    {"Magnesium", "Magnesium"},
    {"Phosphorus", "Phosphorus"},
    {"Potassium", "Potassium"},
    {"Sodium", "Sodium"},
    {"Zinc", "Zinc"},
    {"Copper", "Copper"},
    {"Manganese", "Manganese"},
    {"Selenium", "Selenium"},
    {"Vit_C", "Vitamin C"},
    {"Thiamin", "B1 (Thiamine)"},
    {"Riboflavin", "B2 (Riboflavin)"},
    {"Niacin", "B3 (Niacin)"},
    {"Panto_acid", "B5 (Pantothenic Acid)"},
    {"Vit_B6", "B6 (Pyridoxine)"},
    {"Folate_Tot", "Folate"},
    {"Folic_acid", nullptr},
    {"Food_Folate", nullptr},
    {"Folate_DFE", nullptr},
    {"Vit_B12", "B12 (Cyanocobalamin)"},
    {"Vit_A_IU", "Vitamin A"},
    {"Vit_A_RAE", nullptr},
    {"Retinol", "Retinol"},
    {"Vit_E", "Vitamin E"},
    {"Vit_K", "Vitamin K"},
    {"Alpha_Carot", "Alpha-carotene"},
    {"Beta_Carot", "Beta-carotene"},
    {"Beta_Crypt", "Beta-cryptoxanthin"},
    {"Lycopene", "Lycopene"},
    {"Lut+Zea", "Lutein+Zeaxanthin"},
    {"FA_Sat", "Saturated"},
    {"FA_Mono", "Monounsaturated"},
    {"FA_Poly", "Polyunsaturated"},
    {"Cholestrl", "Cholesterol"},
};

// One household measure as finished text: a cup of 227.0 grams is held as "227" and "1 cup".
struct Measure {
    QString grams;
    QString description;
};

struct Food {
    QString code;
    QString name;
    std::vector<Measure> measures; // the first two, in file order
    // Amounts by source nutrient name, already normalised by plainNumber; nutrients without a
    // column are kept too and simply not written.
    QHash<QString, QString> nutrients;
};

// A type of its own, so that main reports import failures and leaves other exceptions uncaught.
struct ImportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& text)
{
    throw ImportError(text.toStdString());
}

// Shortest text that reads back as the same double, never in exponent form, so
// "0.0050" becomes "0.005" and "1.0" becomes "1" whatever the locale.
QString plainNumber(const QString& text, const QString& where)
{
    // from_chars skips no leading white space, so the text is trimmed first.
    const std::string source = text.trimmed().toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(source.data(), source.data() + source.size(), value);
    // The end position must be the end of the text, which rejects a number followed by anything
    // else, such as "12g".
    if (error != std::errc() || end != source.data() + source.size() || source.empty())
        fail(QStringLiteral("%1: '%2' is not a number").arg(where, text));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // to_chars writes no terminating null, so the length comes from the returned pointer.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Returns the food codes in sorted order. Only the part before the bar is used, so "01001|Butter,
// salted" gives "01001"; the name is read later from the food's own file.
QStringList readIndex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    QStringList codes;
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Blank lines are skipped but already counted, so the line number in an error message
        // matches the file.
        if (line.isEmpty())
            continue;
        const QString code = line.section(QLatin1Char('|'), 0, 0);
        // section() returns the whole line when there is no bar, so the bar needs a check of its
        // own; the empty test catches a line such as "|Butter".
        if (code.isEmpty() || !line.contains(QLatin1Char('|')))
            fail(QStringLiteral("%1 line %2: expected uid|name").arg(path).arg(lineNumber));
        codes << code;
    }
    // Sorting fixes the row order of the output and brings equal codes side by side, which the
    // duplicate check needs. Codes compare as text, so "10" would come before "9".
    std::sort(codes.begin(), codes.end());
    if (std::adjacent_find(codes.cbegin(), codes.cend()) != codes.cend())
        fail(QStringLiteral("%1 lists a food twice").arg(path));
    return codes;
}

// Reads one food in a single pass over its XML file. Elements are recognised by name wherever they
// stand, and other elements are ignored.
Food readFood(const QString& directory, const QString& code)
{
    const QString path = directory + QLatin1Char('/') + code + QStringLiteral(".xml");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    Food food;
    food.code = code;
    bool seenFood = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        // A food element may have no amount, which gives an empty string here. That matters only
        // where plainNumber receives it and fails.
        const QString amount = attributes.value(QLatin1String("amount")).toString();
        if (xml.name() == QLatin1String("food")) {
            // The file was found by its name, so this makes sure that its content belongs to the
            // same code.
            if (attributes.value(QLatin1String("uid")) != code)
                fail(QStringLiteral("%1: uid is not %2").arg(path, code));
            food.name = attributes.value(QLatin1String("name")).toString();
            seenFood = true;
        } else if (xml.name() == QLatin1String("measure")) {
            // Later measures are passed over without parsing, so a malformed number in a third one
            // goes unreported.
            if (food.measures.size() < 2) {
                const QString name = attributes.value(QLatin1String("name")).toString();
                food.measures.push_back({plainNumber(attributes.value(QLatin1String("grams")).toString(), path),
                                         plainNumber(amount, path) + QLatin1Char(' ') + name});
            }
        } else if (xml.name() == QLatin1String("nutrient")) {
            const QString name = attributes.value(QLatin1String("name")).toString();
            // QHash::insert would replace the earlier amount without notice, so a repeated name is
            // refused first.
            if (food.nutrients.contains(name))
                fail(QStringLiteral("%1 lists %2 twice").arg(path, name));
            food.nutrients.insert(name, plainNumber(amount, path));
        }
    }
    // atEnd() also becomes true after a parse error, so the loop ends normally on broken XML. This
    // check comes before the one for the name, so that the message gives the real cause and line.
    if (xml.hasError())
        fail(QStringLiteral("%1 line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    if (!seenFood || food.name.isEmpty())
        fail(QStringLiteral("%1: no food name").arg(path));
    return food;
}

// Quotes only fields that need it: a comma or a quote inside, quotes doubled.
QString csvField(const QString& field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')))
        return field;
    // replace() changes the string it is called on, so it works on a copy of the constant field.
    // For example, 3" piece becomes "3"" piece".
    return QLatin1Char('"') + QString(field).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The headings must match the fields of row() in number and order: 2 for the food, 43 nutrient
// columns and 5 for measures and refuse, 50 in all.
QStringList header()
{
    QStringList names{QStringLiteral("NDB_No"), QStringLiteral("Shrt_Desc")};
    for (const Column& column : kNutrientColumns)
        names << QString::fromLatin1(column.name);
    names << QStringLiteral("GmWt_1") << QStringLiteral("GmWt_Desc1") << QStringLiteral("GmWt_2")
          << QStringLiteral("GmWt_Desc2") << QStringLiteral("Refuse_Pct");
    return names;
}

QStringList row(const Food& food)
{
    QStringList fields{food.code, food.name};
    // A nutrient the food does not list gives an empty field, not 0, so a missing amount stays
    // distinct from a measured zero.
    for (const Column& column : kNutrientColumns)
        fields << (column.nutrient ? food.nutrients.value(QString::fromLatin1(column.nutrient)) : QString());
    // Always adds four fields, blank ones for a missing measure, or the column after them would
    // shift to the left.
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < food.measures.size())
            fields << food.measures[i].grams << food.measures[i].description;
        else
            fields << QString() << QString();
    }
    fields << QString(); // Refuse_Pct
    return fields;
}

void writeLine(QFile& out, const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << csvField(field);
    // The output is opened without the Text flag, so each line ends in a plain newline on every
    // platform.
    out.write(quoted.join(QLatin1Char(',')).toUtf8() + '\n');
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: importusda SR24DIR OUT.csv\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    try {
        const QStringList codes = readIndex(directory + QStringLiteral("/foods.index"));
        std::vector<Food> foods;
        foods.reserve(codes.size());
        // Foods keep the sorted order of the codes, and a single unreadable food stops the whole
        // import.
        for (const QString& code : codes)
            foods.push_back(readFood(directory, code));

        // Everything is read before the output is touched, so a bad source
        // leaves an earlier table in place.
        QFile out(outPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
        writeLine(out, header());
        for (const Food& food : foods)
            writeLine(out, row(food));
        // QFile buffers what is written, so flushing here lets a late write error be reported
        // before the success message, instead of going unnoticed when the file closes.
        if (!out.flush())
            fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
        std::fprintf(stderr, "importusda: %zu foods\n", foods.size());
    } catch (const ImportError& error) {
        // Each failure raised through fail() arrives here with its file path in the text and
        // becomes exit code 1; a wrong argument count gives 2.
        std::fprintf(stderr, "importusda: %s\n", error.what());
        return 1;
    }
    return 0;
}
