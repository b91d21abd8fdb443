/*
 * Looks up translations for the words in the pictures, all in the one context PictureTexts. Text
 * known in the code goes straight to the translator, while text read from the manifest must first
 * be found in a fixed list, so that a forgotten entry fails the run.
 */
#include "Words.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// Every translatable word of resources/pictures.manifest; brand names are not.
const char* const manifestTexts[] {
    // The macro leaves the literal unchanged and only marks it for the translation tools. Entries
    // must match the manifest exactly, which is why "Easy" and "EASY" are both listed.
    QT_TRANSLATE_NOOP("PictureTexts", "Print 7 Day Pass"),
    QT_TRANSLATE_NOOP("PictureTexts", "My Workouts"),
    QT_TRANSLATE_NOOP("PictureTexts", "Print Workout"),
    QT_TRANSLATE_NOOP("PictureTexts", "Email A Friend"),
    QT_TRANSLATE_NOOP("PictureTexts", "Advanced"),
    QT_TRANSLATE_NOOP("PictureTexts", "Easy"),
    QT_TRANSLATE_NOOP("PictureTexts", "Normal"),
    QT_TRANSLATE_NOOP("PictureTexts", "Body Mass Index"),
    QT_TRANSLATE_NOOP("PictureTexts", "Calorie Counter"),
    QT_TRANSLATE_NOOP("PictureTexts", "Calorie History"),
    QT_TRANSLATE_NOOP("PictureTexts", "Heart Rate"),
    QT_TRANSLATE_NOOP("PictureTexts", "Interactive"),
    QT_TRANSLATE_NOOP("PictureTexts", "EASY"),
    QT_TRANSLATE_NOOP("PictureTexts", "NORMAL"),
    QT_TRANSLATE_NOOP("PictureTexts", "ADVANCED"),
    QT_TRANSLATE_NOOP("PictureTexts", "10 MIN"),
    QT_TRANSLATE_NOOP("PictureTexts", "20 MIN"),
    QT_TRANSLATE_NOOP("PictureTexts", "25 MIN"),
    QT_TRANSLATE_NOOP("PictureTexts", "30 MIN"),
    QT_TRANSLATE_NOOP("PictureTexts", "Whey Isolate 5 lb"),
    QT_TRANSLATE_NOOP("PictureTexts", "Lean Burn Formula"),
    QT_TRANSLATE_NOOP("PictureTexts", "Creatine Plus"),
    QT_TRANSLATE_NOOP("PictureTexts", "SAVE 30%"),
    QT_TRANSLATE_NOOP("PictureTexts", "2 FOR 1"),
    QT_TRANSLATE_NOOP("PictureTexts", "SAVE 25%"),
};

}

// The translation is looked up at each call, so the result depends on the translators installed at
// that moment; without a match the source text comes back.
QString words(const char* source)
{
    return QCoreApplication::translate("PictureTexts", source);
}

QString manifestWords(const QString& source)
{
    const QByteArray key = source.toUtf8();
    // QByteArray's comparison with a C string compares the characters, not the pointers.
    const auto listed = std::find_if(std::begin(manifestTexts), std::end(manifestTexts),
                                     [&](const char* text) { return key == text; });
    if (listed == std::end(manifestTexts))
        throw std::runtime_error("manifest words \"" + key.toStdString() + "\" are not listed for the translators");
    return words(*listed);
}
