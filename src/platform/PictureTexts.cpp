#include "PictureTexts.h"

#include "JpegResource.h"
#include "PictureWords.h"

#include <QHash>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace {

// The pictures' words of a language, compiled in beside the pictures.
const QTranslator* wordsOf(const QString& language)
{
    static std::mutex lock;
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    const std::lock_guard held(lock);
    auto found = loaded.find(language);
    if (found == loaded.end()) {
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(QStringLiteral(":/picture-words/pictures_%1.qm").arg(language)))
            translator.reset();
        found = loaded.insert(language, translator);
    }
    return found.value().get();
}

// In the language in force; English where it has no translation.
QString words(const char* source)
{
    const QTranslator* translator = wordsOf(pictureLanguage());
    const QString translated = translator ? translator->translate("PictureTexts", source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

// "Title. Text": a title with its text after it, as a sentence of its own.
QString titled(const char* title, const QString& text)
{
    return words(title) + QStringLiteral(". ") + text;
}

QString tips()
{
    QStringList numbered;
    int number = 0;
    for (const char* tip : pictureWords::tips)
        numbered.append(QStringLiteral("%1. %2").arg(++number).arg(words(tip)));
    return titled(pictureWords::tipsTitle, numbered.join(QLatin1Char(' ')));
}

QString zones()
{
    QStringList parts {words(pictureWords::zonesIntro)};
    for (const pictureWords::Zone& zone : pictureWords::zones)
        parts.append(QStringLiteral("%1 %2: %3.").arg(QString::fromLatin1(zone.share), words(zone.name), words(zone.effect)));
    parts.append(words(pictureWords::zonesNote));
    return titled(pictureWords::zonesTitle, parts.join(QLatin1Char(' ')));
}

QString webLinks()
{
    QStringList parts {words(pictureWords::webIntro)};
    // "Link: what it is.", the note's sentence begun in small letters after the colon.
    for (const pictureWords::Titled& link : pictureWords::webLinks) {
        const QString note = words(link.note);
        parts.append(words(link.title) + QStringLiteral(": ") + note.left(1).toLower() + note.mid(1));
    }
    parts.append(words(pictureWords::webNote));
    return titled(pictureWords::webTitle, parts.join(QLatin1Char(' ')));
}

QString mailFriend()
{
    return titled(pictureWords::mailTitle, words(pictureWords::mailHeadline) + QLatin1Char(' ') + words(pictureWords::mailBody));
}

struct PictureText {
    const char* picture;
    QString (*text)();
};

// The pass bar draws the terms under its buttons, which are click areas of their own.
const PictureText texts[] {
    {"PASSBAR", [] { return titled(pictureWords::passTermsTitle, words(pictureWords::passTerms)); }},
    {"HRZONES", zones},
    {"TIPS", tips},
    {"INTERACTIVE", webLinks},
    {"MAILFRIEND", mailFriend},
};

}

QString pictureText(const QString& pictureName)
{
    for (const PictureText& entry : texts)
        if (pictureName == QLatin1String(entry.picture))
            return entry.text();
    return {};
}
