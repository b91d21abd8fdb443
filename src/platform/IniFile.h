#pragma once

#include <QString>

// A settings file of sections and key=value lines, as settings.ini and
// regkey1.ini are:
//
//   [URLS]
//   reg=http://signup.example/reg.asp?
//   [WEBREG]
//   STATE=1
//   ATT=2
//
// Sections and keys are found without regard to letter case; blanks around a
// key or value are ignored. A missing file, section or key yields the default.
// Booleans and whole numbers are decimal whole numbers ("x" reads as the
// default); a boolean is true for any number but 0 and is written as "1"/"0".
// Writing a key creates the file, the section or the line as needed and
// leaves every other line exactly as it was. The file is read anew on every
// call, so another writer's changes are always seen. A file over 16 MiB is no
// settings file: it reads as empty, and writing a key into it is refused
// with a message, leaving it as it is.
class IniFile {
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    bool exists() const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Throws AppError with the file system's message when the file cannot be
    // written, and when it is over the size limit.
    void writeString(const QString& section, const QString& key, const QString& value) const;
    void writeInteger(const QString& section, const QString& key, int value) const;
    void writeBool(const QString& section, const QString& key, bool value) const;

private:
    QString m_path;
};
