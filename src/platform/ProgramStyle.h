#pragma once

#include <QProxyStyle>

// The application's style, the platform's own, with two changes.
//
// A menu bar that has the keyboard (Alt alone) frames its current item in
// the text colour: the platform's style shows that item only while its menu
// is open, so the keyboard's place on the bar could not be seen.
//
// A menu bar
// asks for the icon of its overflow button as it is made, and Qt reads that
// icon from a PNG file, which loads the image plugins and the PNG library.
// The program's menus always fit their bar, so that button never shows: its
// icon is left empty. Toolbars keep theirs: the print preview's toolbar
// overflows on a small screen, and its last buttons are reached through it.
class ProgramStyle final : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // Installs the style on the application, once per run.
    static void install();
};
