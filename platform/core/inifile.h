#pragma once
// An INI file as Windows writes it: sections and keys compared without regard
// to case, everything else (comments, blank lines, unknown sections, the order
// of entries) kept as it was, CRLF line ends, code page 1250 unless told
// otherwise. Used for the program's own INI file and for LOGIN_DRVK.INI.

#include "platform/core/codepage.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace core {

class IniFile
{
public:
    // `codePage` is how the file's bytes are read and written; a file that
    // begins with a UTF-8 byte-order mark is read as UTF-8 and keeps its mark.
    explicit IniFile(const QString &path = QString(), CodePage codePage = CodePage::Cp1250);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    QString path() const;
    CodePage codePage() const;
    // Reads the file; a missing file is an empty INI file (returns true).
    // False when one is there but cannot be read (a folder in its place, no
    // right to read it), `message` (when given) then naming the file and the
    // cause in Serbian, the system's words after.
    bool load(QString *message = nullptr);
    // Writes the file whole (creating its folder); false when it could not
    // be written, the earlier file then as it was and `message` (when given)
    // saying why in Serbian, the system's words after.
    bool save(QString *message = nullptr) const;
    // Whether the last load() read a file that holds just what save() would
    // write now (nothing to write); false after a load of a missing file.
    bool holdsWhatWasLoaded() const;

    // Whether the file at `path` lets anyone but its owner at it (or lets its
    // owner execute it); false for a missing file.
    static bool isOpenToOthers(const QString &path);
    // Leaves an existing file at `path` readable and writable by its owner
    // alone, changing its permissions only when they are not that already
    // (a folder in its place is left as it is); false when they could not
    // be changed.
    static bool restrictToOwner(const QString &path);

    // Values are read as Windows reads them: blanks around the key and the
    // value ignored, one pair of enclosing quotes removed; the first of
    // repeated sections or keys counts.
    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    // The leading whole number of the value ("12 px" is 12); `defaultValue`
    // when the key is missing or its value starts with no digit.
    int intValue(const QString &section, const QString &key, int defaultValue = 0) const;
    // Changes the key where it stands (keeping the spelling of its name) or
    // adds it at the end of its section, adding the section at the end of the
    // file when missing.
    void setValue(const QString &section, const QString &key, const QString &value);
    void setValue(const QString &section, const QString &key, int value);
    void remove(const QString &section, const QString &key);
    void removeSection(const QString &section);
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    // The text as it would be saved (tests, round trips).
    QByteArray toBytes() const;
    void fromBytes(const QByteArray &bytes);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace core
