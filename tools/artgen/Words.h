#pragma once

#include <QCoreApplication>
#include <QString>

// The pictures' words go through the translator of the language being drawn
// (main installs it), in the context the program reads the pictures'
// descriptions from; a text without a translation stays English.
class PictureTexts {
    Q_DECLARE_TR_FUNCTIONS(PictureTexts)
};

// A text marked elsewhere (QT_TRANSLATE_NOOP in context PictureTexts), translated.
QString words(const char* source);

// The words a manifest row gives (a tab's label, a badge, an offer),
// translated. Throws for a text missing from the list the translators work
// from (Words.cpp), so no manifest word is drawn in English by oversight.
QString manifestWords(const QString& source);
