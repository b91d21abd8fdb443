// Every window, menu, message box and printed report walked in each
// language: in English every text is the one the program showed before its
// texts went through the translators; in German, Spanish and French no
// English word is left; in every language each text fits its control.
#include "ProgramLanguage.h"
#include "ProgramWalk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace {

struct Walked {
    QList<ShownTexts::Text> texts;
    QStringList cut;
    QStringList dataTexts;
    QStringList importedNames;

    bool isData(const ShownTexts::Text& text) const
    {
        return dataTexts.contains(text.text) || (text.where.endsWith(ProgramWalk::importedNamesPlace) && importedNames.contains(text.text));
    }
};

QStringList linesOf(const QString& name)
{
    QFile file(QStringLiteral(BQ_L10N_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1Char('#')); });
    return lines;
}

// The words of a text, lower case, but for addresses, paths, file names,
// settings ([Section], Key=value), command-line options, mnemonics, numbers
// and single letters.
QStringList wordsOf(QString text)
{
    static const QRegularExpression notWords(QStringLiteral(
        "(https?://|www\\.)\\S+|\\S+@\\S+|\\S*[/_=$]\\S*|[\\w-]+(\\.\\w+)+|\\[\\w+\\]|(?<!\\S)--\\S+"));
    static const QRegularExpression word(QStringLiteral("\\p{L}[\\p{L}'’]*\\p{L}"));
    text.remove(notWords).remove(QLatin1Char('&'));
    QStringList words;
    for (QRegularExpressionMatchIterator match = word.globalMatch(text); match.hasNext();)
        words << match.next().captured().toLower();
    return words;
}

// What QString::arg said of texts that lack the placeholder for a value;
// every other message goes on to the test's log.
QStringList argumentsMissing;
QtMessageHandler testLog = nullptr;

void keepArgumentsMissing(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QString::arg: Argument missing")))
        argumentsMissing << message;
    else if (testLog)
        testLog(type, context, message);
}

QSet<QString> lowerCase(const QStringList& words)
{
    QSet<QString> lower;
    for (const QString& word : words)
        lower.insert(word.toLower());
    return lower;
}

}

// The language walked is BQ_SHOWN_LANGUAGE's (English when unset), one a
// process: tables of translated texts are made once a run, at their first use.
class tst_ShownLanguages final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { ProgramLanguage::install(ProgramLanguage::english); }

    void englishIsUnchanged();
    void placeholdersKept();
    void noEnglishLeft();
    void everyTextFits();

private:
    // The program's English words: those of the reference texts and of the
    // catalogue's sources, but for the data's.
    QSet<QString> englishWords() const;

    QString m_language;
    Walked m_walked;
};

void tst_ShownLanguages::initTestCase()
{
    m_language = qEnvironmentVariable("BQ_SHOWN_LANGUAGE", ProgramLanguage::english);
    QVERIFY2(ProgramLanguage::isOffered(m_language), qPrintable(m_language));
    testLog = qInstallMessageHandler(keepArgumentsMissing);
    Seams seams;
    QCOMPARE(ProgramLanguage::install(m_language), m_language);
    ProgramWalk walk(seams);
    // BQ_SHOWN_PICTURES=FOLDER keeps a picture of each window, a folder per language.
    const QString pictures = qEnvironmentVariable("BQ_SHOWN_PICTURES");
    if (!pictures.isEmpty() && QDir(pictures).mkpath(m_language))
        walk.savePicturesIn(QDir(pictures).filePath(m_language));
    const ShownTexts& met = walk.walk();
    m_walked = {met.texts(), met.cut(), walk.dataTexts(), walk.importedNames()};
    qInstallMessageHandler(testLog);
}

// A translation that lost a text's placeholder shows the text without its value.
void tst_ShownLanguages::placeholdersKept()
{
    QVERIFY2(argumentsMissing.isEmpty(), qPrintable(argumentsMissing.join(QLatin1Char('\n'))));
}

QSet<QString> tst_ShownLanguages::englishWords() const
{
    QStringList texts = linesOf(QStringLiteral("english_texts.txt"));
    QFile help(QStringLiteral(BQ_ENGLISH_HELP));
    if (help.open(QIODevice::ReadOnly)) {
        QTextDocument page;
        page.setHtml(QString::fromUtf8(help.readAll()));
        texts += page.toPlainText().split(QLatin1Char('\n'));
    }
    QFile catalogue(QStringLiteral(BQ_TRANSLATIONS "/brawnquest_%1.ts").arg(m_language));
    if (catalogue.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&catalogue);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("source"))
                texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    const QSet<QString> data(m_walked.dataTexts.cbegin(), m_walked.dataTexts.cend());
    QSet<QString> words;
    for (const QString& text : std::as_const(texts)) {
        if (!data.contains(text))
            words.unite(lowerCase(wordsOf(text)));
    }
    return words;
}

// Compared with the texts the same walk met on the program before any text
// went through a translator: each one is still shown, byte for byte. The
// help page is left out: it is a document of its own, rewritten as the
// program grows.
void tst_ShownLanguages::englishIsUnchanged()
{
    if (m_language != ProgramLanguage::english)
        QSKIP("English is walked on its own");
    const QStringList reference = linesOf(QStringLiteral("english_texts.txt"));
    QVERIFY(!reference.isEmpty());
    QSet<QString> shown;
    for (const ShownTexts::Text& text : std::as_const(m_walked.texts))
        shown.insert(QString(text.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    QStringList missing;
    for (const QString& text : reference) {
        if (!shown.contains(text))
            missing << text;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("English texts no longer shown:\n") + missing.join(QLatin1Char('\n'))));
}

// A word of the program's English texts that is not also a word of the
// language (its list of the words the two share, the units, the program's
// name) is a text left untranslated; the data's texts are no translator's.
void tst_ShownLanguages::noEnglishLeft()
{
    if (m_language == ProgramLanguage::english)
        QSKIP("English is the texts' own language");
    const QSet<QString> english = englishWords();
    // A line that is more than one word is a name kept whole, as a journal's.
    const QStringList sameWords = linesOf(QStringLiteral("same_words.txt")) + linesOf(QStringLiteral("same_words_%1.txt").arg(m_language));
    static const QRegularExpression notOneWord(QStringLiteral("[^\\p{L}]"));
    QStringList names = sameWords.filter(notOneWord) + m_walked.dataTexts;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QSet<QString> allowed = lowerCase(sameWords);
    const auto englishIn = [&](const QString& shown) {
        QStringList left;
        for (const QString& word : wordsOf(shown)) {
            if (english.contains(word) && !allowed.contains(word))
                left << word;
        }
        return left;
    };
    QSet<QString> reported;
    for (const ShownTexts::Text& text : std::as_const(m_walked.texts)) {
        if (reported.contains(text.text) || englishIn(text.text).isEmpty() || m_walked.isData(text))
            continue;
        QString withoutNames = text.text;
        for (const QString& name : std::as_const(names)) {
            if (name.size() <= withoutNames.size())
                withoutNames.remove(name);
        }
        const QStringList left = englishIn(withoutNames);
        if (left.isEmpty())
            continue;
        reported.insert(text.text);
        qWarning("%s: \"%s\" [%s]", qPrintable(text.where), qPrintable(QString(text.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))),
                 qPrintable(left.join(QLatin1Char(' '))));
    }
    QVERIFY2(reported.isEmpty(), qPrintable(QStringLiteral("%1 texts still in English").arg(reported.size())));
}

// No label's, button's, check box's, tab's or column header's text is wider
// (or, wrapped, taller) than its control.
void tst_ShownLanguages::everyTextFits()
{
    const QStringList& cut = m_walked.cut;
    for (const QString& control : cut)
        qWarning("%s", qPrintable(control));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(cut.size())));
}

QTEST_MAIN(tst_ShownLanguages)
#include "tst_shownlanguages.moc"
