#pragma once
// The working folder of one test in a folder of its own, and the one before it
// given back when the test ends: a file a program writes under a name without
// a folder lands there, not in the build tree where other test programs run.

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

namespace herdbooktest {

class WorkingFolderHere
{
public:
    WorkingFolderHere() : m_saved(QDir::currentPath()) { m_entered = m_folder.isValid() && QDir::setCurrent(m_folder.path()); }
    ~WorkingFolderHere() { QDir::setCurrent(m_saved); }
    WorkingFolderHere(const WorkingFolderHere &) = delete;
    WorkingFolderHere &operator=(const WorkingFolderHere &) = delete;

    // Whether the test works in its own folder now.
    bool entered() const { return m_entered; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QString m_saved;
    QTemporaryDir m_folder;
    bool m_entered = false;
};

} // namespace herdbooktest
