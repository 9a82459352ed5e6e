/*
 * Works out where the programs' folders and files lie. The root is chosen in a fixed order: the
 * environment variable, then the configured root, then the platform's default. Paths are computed
 * anew at each call, so setConfiguredRoot() belongs before the first use: a path handed out
 * earlier does not follow the change. The per-user, login and installation paths heed the variable
 * but not the configured root. Only createFolders() and makeFolder() touch the disk to create
 * anything.
 */
#include "platform/core/dataroot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QStandardPaths>

namespace core {

namespace {

constexpr char kRootVariable[] = "HERDBOOK_DATA_ROOT";

// Guards g_configuredRoot, which may be set and read from different threads.
QMutex g_mutex;
QString g_configuredRoot;

// Indexed by DataRoot::Folder, so the order must match that enum.
const char *const kFolderNames[] = {"TEMP", "XML", "KVIRN", "KVIRN_ARH", "MLIST"};

QString withoutTrailingSeparator(QString path)
{
    path = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // "/" and a drive root such as "C:/" keep their slash, since without it they would name
    // something else.
    while (path.size() > 1 && path.endsWith(u'/') && !path.endsWith(u":/"))
        path.chop(1);
    return path;
}

QString isolatedRoot()
{
    const QString r = qEnvironmentVariable(kRootVariable);
    return r.isEmpty() ? QString() : withoutTrailingSeparator(r);
}

// The user's application-data folder (%APPDATA% on Windows).
QString applicationDataFolder()
{
#ifdef Q_OS_WIN
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return withoutTrailingSeparator(appData);
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

QString DataRoot::root()
{
    const QString isolated = isolatedRoot();
    if (!isolated.isEmpty())
        return isolated;
    {
        // The copy is made while the lock is held, so a concurrent setConfiguredRoot() cannot
        // change the text half-way.
        QMutexLocker lock(&g_mutex);
        if (!g_configuredRoot.isEmpty())
            return g_configuredRoot;
    }
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Tolvenk");
#else
    return QDir::homePath() + QStringLiteral("/Tolvenk");
#endif
}

void DataRoot::setConfiguredRoot(const QString &root)
{
    QMutexLocker lock(&g_mutex);
    // A blank setting clears the root, which brings back the default.
    g_configuredRoot = root.trimmed().isEmpty() ? QString() : withoutTrailingSeparator(root.trimmed());
}

bool DataRoot::isIsolated()
{
    return !isolatedRoot().isEmpty();
}

QString DataRoot::folder(Folder folder)
{
    return root() + u'/' + QLatin1String(kFolderNames[int(folder)]);
}

QString DataRoot::mlistFolder(const QString &species)
{
    return mlist() + u'/' + species.trimmed().toUpper();
}

bool DataRoot::createFolders(const QStringList &species, QString *failedPath)
{
    QStringList wanted{root()};
    // Relies on MList being the last value of the enum; a folder added after it would not be
    // created.
    for (int f = 0; f <= int(Folder::MList); ++f)
        wanted << folder(Folder(f));
    for (const QString &name : species)
        wanted << mlistFolder(name);
    // Parents come before their children. The first failure ends the loop, and folders made up to
    // then stay.
    for (const QString &path : wanted) {
        if (!makeFolder(path)) {
            if (failedPath)
                *failedPath = QDir::toNativeSeparators(path);
            return false;
        }
    }
    return true;
}

bool DataRoot::makeFolder(const QString &path)
{
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

// Windows paths in the programs name the root as C:\Tolvenk in any case;
// on a case-sensitive file system the known folders must keep one spelling,
// so "tolvenk\xml" and "TOLVENK\XML" land in the same folder.
QString DataRoot::resolve(const QString &windowsPath)
{
    // fromNativeSeparators() converts backslashes only on Windows, so they are replaced explicitly
    // for the other platforms.
    const QString path = QDir::fromNativeSeparators(QString(windowsPath).replace(u'\\', u'/'));
    static const QLatin1String prefix("c:/tolvenk");
    // The prefix must end at a slash or at the end of the path: "C:\Tolvenk2\a.xml" is a different
    // folder and is returned untouched.
    if (!path.startsWith(prefix, Qt::CaseInsensitive)
        || (path.size() > prefix.size() && path[prefix.size()] != u'/'))
        return windowsPath;
    // With "c:\tolvenk\mlist\krave\a.txt" the parts are mlist, krave and a.txt, and the result is
    // <root>/MLIST/KRAVE/a.txt. Parts below the known folders keep their case.
    QStringList parts = path.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty()) {
        for (const char *name : kFolderNames) {
            if (parts[0].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                parts[0] = QLatin1String(name);
        }
        if (parts[0] == u"MLIST" && parts.size() > 1)
            parts[1] = parts[1].toUpper();   // as mlistFolder() spells it
    }
    QString out = root();
    for (const QString &part : parts)
        out += u'/' + part;
    // A closing slash is kept for a folder below the root; the root itself stays without one, as
    // root() returns it.
    if (path.endsWith(u'/') && !parts.isEmpty())
        out += u'/';
    return out;
}

QString DataRoot::userFolder(UserBase base, const QString &relative)
{
    const QString isolated = isolatedRoot();
    if (!isolated.isEmpty()) {
        // Under isolation ProgramFolder shares the AppData folder.
        const char *baseName = base == UserBase::Documents ? "Documents" : "AppData";
        return isolated + QStringLiteral("/Users/") + QLatin1String(baseName) + u'/' + relative;
    }
    switch (base) {
    case UserBase::Documents:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + relative;
    case UserBase::ProgramFolder:
#ifdef Q_OS_WIN
        // The program's path is known only once an application object exists; before that the
        // application-data folder serves. `relative` plays no part in this case.
        if (QCoreApplication::instance())
            return QCoreApplication::applicationDirPath();
#endif
        break;
    case UserBase::AppData:
        break;
    }
    return applicationDataFolder() + u'/' + relative;
}

QString DataRoot::loginIniFolder()
{
    const QString isolated = isolatedRoot();
    if (!isolated.isEmpty())
        return isolated + QStringLiteral("/Config");
#ifdef Q_OS_WIN
    QString windows = qEnvironmentVariable("SystemRoot");
    if (windows.isEmpty())
        windows = qEnvironmentVariable("windir");
    if (!windows.isEmpty())
        return withoutTrailingSeparator(windows);
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tolvenk");
}

QString DataRoot::loginIniPath(const QString &fileName)
{
    return loginIniFolder() + u'/' + fileName;
}

// Not in the Windows folder: the installation settings hold credentials and
// must be readable by their owner only, so they live in the owner's
// configuration folder (%APPDATA%\Tolvenk on Windows).
QString DataRoot::installationSettingsPath()
{
    const QString isolated = isolatedRoot();
    if (!isolated.isEmpty())
        return isolated + QStringLiteral("/Config/installation.ini");
#ifdef Q_OS_WIN
    return applicationDataFolder() + QStringLiteral("/Tolvenk/installation.ini");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tolvenk/installation.ini");
#endif
}

} // namespace core
