#include "readonlypath.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include <utility>

namespace datatest {

namespace {

// Whether this process may write `path` now: a file opened for writing (and
// left as it was), a folder given a file.
bool canWrite(const QString &path)
{
    if (QFileInfo(path).isDir()) {
        QFile probe(QDir(path).filePath(QStringLiteral("hb_probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }
    QFile f(path);
    return f.open(QIODevice::ReadWrite);
}

} // namespace

bool makeWritable(const QString &path, bool writable)
{
    const bool folder = QFileInfo(path).isDir();
    QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    if (folder)
        read |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (writable) {
        if (!canWrite(path))
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        QFile::setPermissions(path, read | QFile::WriteOwner);
        return canWrite(path);
    }
    QFile::setPermissions(path, read);
    if (canWrite(path) && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
        QFile::setPermissions(path, read | QFile::WriteOwner);
    return !canWrite(path);
}

ReadOnlyPath::ReadOnlyPath(QString path)
    : m_path(std::move(path))
{
    m_made = makeWritable(m_path, false);
}

ReadOnlyPath::~ReadOnlyPath()
{
    (void)lift();
}

bool ReadOnlyPath::lift()
{
    if (m_lifted)
        return true;
    m_lifted = true;
    return makeWritable(m_path, true);
}

} // namespace datatest
