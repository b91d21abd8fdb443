#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The one palette every picture is drawn from, so that the windows, labels
// and exercise pictures read as one product.
namespace palette {

inline const QColor navy {0x1b, 0x2a, 0x41};
inline const QColor navyMid {0x34, 0x4b, 0x6e};
inline const QColor navySoft {0x5d, 0x74, 0x96};
inline const QColor orange {252, 124, 31};
inline const QColor orangeDeep {0xd8, 0x60, 0x0c};
inline const QColor orangePale {0xfe, 0xe6, 0xd3};
inline const QColor white {0xff, 0xff, 0xff};
inline const QColor paper {0xf5, 0xf7, 0xfa};
inline const QColor lightGrey {0xe4, 0xe9, 0xf0};
inline const QColor midGrey {0xb7, 0xc1, 0xce};
inline const QColor steel {0x7f, 0x8c, 0x9e};
inline const QColor steelDark {0x4e, 0x5a, 0x6b};
inline const QColor text {0x26, 0x30, 0x3e};
inline const QColor textSoft {0x55, 0x61, 0x72};
inline const QColor link {0x1f, 0x5f, 0xbf};

}

// Fonts are asked for by family; fontconfig supplies these two on every
// machine the program is built on.
namespace fonts {

inline const QString sans = QStringLiteral("DejaVu Sans");
inline const QString narrow = QStringLiteral("Liberation Sans");
inline const QString condensed = QStringLiteral("Liberation Sans Narrow");

inline QFont make(const QString& family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}
