#pragma once
// The program's INI file as every window uses it: each window keeps its
// position and size in a section named after its procedure (the frame under
// "Main"), lists keep their sort order, other modules their own values. Each
// change is written to the file at once, so it survives a crash. A file that
// cannot be read is not written over: the values live in memory for the run.

#include <QtCore/QString>

#include <memory>

class QWidget;

namespace core { class IniFile; }

namespace ui {

class IniManager
{
public:
    // An INI manager on `path`; an empty path keeps the values in memory only.
    explicit IniManager(const QString &path = QString());
    ~IniManager();
    IniManager(const IniManager &) = delete;
    IniManager &operator=(const IniManager &) = delete;

    // The process's INI manager: the one the program created, else an in-memory one.
    static IniManager &instance();

    QString path() const;

    QString fetch(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    int fetchInt(const QString &section, const QString &key, int defaultValue = 0) const;
    void update(const QString &section, const QString &key, const QString &value);
    void update(const QString &section, const QString &key, int value);

    // Restores a window's position and size from the section `procedure`;
    // false when nothing was stored (the window keeps its own). A frame window
    // stored maximised is maximised again when shown.
    bool fetchWindow(const QString &procedure, QWidget *window) const;
    // Stores a window's position and size (its normal ones when maximised).
    void updateWindow(const QString &procedure, const QWidget *window);

    // Reads the file again (another program may have written it); while it
    // cannot be read, nothing is written to it.
    bool reload();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
