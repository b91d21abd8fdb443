#pragma once

#include <QString>

// The desktop's "open" action for a web address, a "mailto:" link or a
// relative path such as "help/default.htm". Tests install a recorder of the
// exact texts. The result of the open is not reported.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(const QString& text) = 0;

    static Shell& current();
    static void install(Shell* shell);  // not owned; nullptr restores the desktop
};

class DesktopShell final : public Shell {
public:
    void open(const QString& text) override;
};

// What the desktop opener receives for a text: addresses with a scheme stay as
// they are (a mail body's line breaks and blanks are percent-encoded on the
// way), anything else is a file path resolved against the current folder.
QString desktopAddressFor(const QString& text);
