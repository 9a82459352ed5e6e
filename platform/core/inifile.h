#pragma once
// An INI file as Windows writes it: sections and keys compared without regard
// to case, everything else (comments, blank lines, unknown sections, the order
// of entries) kept as it was, CRLF line ends, code page 1250 unless told
// otherwise. Used for the program's own INI file and for LOGIN_DRVK.INI.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace core {

class IniFile
{
public:
    explicit IniFile(const QString &path = QString());
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    QString path() const;
    // Reads the file; a missing file is an empty INI file (returns true).
    bool load();
    // Writes the file (creating its folder); false when it could not be written.
    bool save() const;

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    int intValue(const QString &section, const QString &key, int defaultValue = 0) const;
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
