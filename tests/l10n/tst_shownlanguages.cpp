// Every window, menu, message box and printed report walked in each
// language: in English every text is the one the program showed before its
// texts went through the translators; in German, Spanish and French no
// English word is left; in every language each text fits its control.
#include "ProgramLanguage.h"
#include "ProgramWalk.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct Walked {
    QList<ShownTexts::Text> texts;
    QStringList cut;
    QStringList dataTexts;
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

// The words of a text, lower case, but for addresses, file names, mnemonics,
// numbers and single letters.
QStringList wordsOf(QString text)
{
    static const QRegularExpression notWords(
        QStringLiteral("(https?://|www\\.)\\S+|\\S+@\\S+|\\S*[/_]\\S*|\\S+\\.(pdf|csv|ini|htm|mdb|jpg|gif)\\b"));
    static const QRegularExpression word(QStringLiteral("\\p{L}[\\p{L}'’]*\\p{L}"));
    text.remove(notWords).remove(QLatin1Char('&'));
    QStringList words;
    for (QRegularExpressionMatchIterator match = word.globalMatch(text); match.hasNext();)
        words << match.next().captured().toLower();
    return words;
}

QSet<QString> lowerCase(const QStringList& words)
{
    QSet<QString> lower;
    for (const QString& word : words)
        lower.insert(word.toLower());
    return lower;
}

}

class tst_ShownLanguages final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { ProgramLanguage::install(ProgramLanguage::english); }

    void englishIsUnchanged();
    void noEnglishLeft_data();
    void noEnglishLeft();
    void everyTextFits_data();
    void everyTextFits();

private:
    const Walked& walked(const QString& language);
    // The program's English words, but for those of its data.
    QSet<QString> englishWords();

    QMap<QString, Walked> m_walked;
};

const Walked& tst_ShownLanguages::walked(const QString& language)
{
    if (!m_walked.contains(language)) {
        Seams seams;
        if (ProgramLanguage::install(language) != language)
            qWarning("%s could not be installed: English is in force", qPrintable(language));
        ProgramWalk walk(seams.prompter);
        const ShownTexts& met = walk.walk();
        m_walked.insert(language, {met.texts(), met.cut(), walk.dataTexts()});
        ProgramLanguage::install(ProgramLanguage::english);
    }
    return m_walked[language];
}

QSet<QString> tst_ShownLanguages::englishWords()
{
    const Walked& english = walked(ProgramLanguage::english);
    const QSet<QString> data(english.dataTexts.cbegin(), english.dataTexts.cend());
    QSet<QString> words;
    for (const ShownTexts::Text& text : english.texts) {
        if (!data.contains(text.text))
            words.unite(lowerCase(wordsOf(text.text)));
    }
    return words;
}

// Compared with the texts the same walk met on the program before any text
// went through a translator: each one is still shown, byte for byte.
void tst_ShownLanguages::englishIsUnchanged()
{
    const QStringList reference = linesOf(QStringLiteral("english_texts.txt"));
    QVERIFY(!reference.isEmpty());
    QStringList shown;
    for (const ShownTexts::Text& text : walked(ProgramLanguage::english).texts)
        shown << QString(text.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    const QSet<QString> shownSet(shown.cbegin(), shown.cend());
    QStringList missing;
    for (const QString& text : reference) {
        if (!shownSet.contains(text))
            missing << text;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("English texts no longer shown:\n") + missing.join(QLatin1Char('\n'))));
}

void tst_ShownLanguages::noEnglishLeft_data()
{
    QTest::addColumn<QString>("language");
    for (const ProgramLanguage::Language& language : ProgramLanguage::offered()) {
        if (language.code != ProgramLanguage::english)
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
}

// A word of the program's English texts that is not also a word of the
// language (its list of the words the two share, the units, the program's
// name) is a text left untranslated; the data's texts are no translator's.
void tst_ShownLanguages::noEnglishLeft()
{
    QFETCH(QString, language);
    const QSet<QString> english = englishWords();
    const QSet<QString> allowed = lowerCase(linesOf(QStringLiteral("same_words.txt")) +
                                            linesOf(QStringLiteral("same_words_%1.txt").arg(language)));
    const Walked& met = walked(language);
    QSet<QString> reported;
    for (const ShownTexts::Text& text : met.texts) {
        QStringList left;
        for (const QString& word : wordsOf(text.text)) {
            if (english.contains(word) && !allowed.contains(word))
                left << word;
        }
        if (left.isEmpty() || reported.contains(text.text))
            continue;
        QString withoutData = text.text;
        for (const QString& data : met.dataTexts) {
            if (data.size() <= withoutData.size() && withoutData.contains(data))
                withoutData.remove(data);
        }
        left.removeIf([&](const QString& word) { return !wordsOf(withoutData).contains(word); });
        if (left.isEmpty())
            continue;
        reported.insert(text.text);
        qWarning("%s: \"%s\" [%s]", qPrintable(text.where), qPrintable(text.text), qPrintable(left.join(QLatin1Char(' '))));
    }
    QVERIFY2(reported.isEmpty(), qPrintable(QStringLiteral("%1 texts still in English").arg(reported.size())));
}

void tst_ShownLanguages::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    for (const ProgramLanguage::Language& language : ProgramLanguage::offered())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// No label's, button's, check box's, tab's or column header's text is wider
// (or, wrapped, taller) than its control.
void tst_ShownLanguages::everyTextFits()
{
    QFETCH(QString, language);
    const QStringList& cut = walked(language).cut;
    for (const QString& control : cut)
        qWarning("%s", qPrintable(control));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(cut.size())));
}

QTEST_MAIN(tst_ShownLanguages)
#include "tst_shownlanguages.moc"
