/*
 * Keeps the installation's settings in one INI file and hands them out as typed values. The
 * constructor settles the path; load() fills the INI object, the getters and setters work on that
 * object in memory, and save() writes it out, so a changed value reaches the disk only through
 * save(). Empty servers and database names turn into defaults when read, not when loaded or set.
 * load() and save() both narrow the file to its owner, because it holds logins and passwords.
 */
#include "platform/core/installationsettings.h"

#include "platform/core/dataroot.h"
#include "platform/core/inifile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace core {

namespace {

// setPermissions() replaces the whole set, so group, other and execute rights the file had are
// dropped.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// These names are section headings in the saved file: after a change here, values stored under the
// old heading are no longer found and the defaults take their place.
const char *sectionOf(InstallationSettings::Database which)
{
    switch (which) {
    case InstallationSettings::Database::Central: return "Central";
    case InstallationSettings::Database::Registry: return "Registry";
    case InstallationSettings::Database::Transit: return "Transit";
    case InstallationSettings::Database::Version: return "Version";
    }
    // Reached only by a value outside the enumeration; with no default label, a compiler can warn
    // about an enumerator left out above.
    return "Central";
}

const char *defaultDatabaseOf(InstallationSettings::Database which)
{
    switch (which) {
    case InstallationSettings::Database::Central: return "DRVC_000";
    case InstallationSettings::Database::Registry: return "GOO";
    case InstallationSettings::Database::Transit: return "GOO_Tranzit";
    case InstallationSettings::Database::Version: return "VERZIJE";
    }
    return "";
}

const QString kLocal = QStringLiteral("local");

} // namespace

bool DatabaseAddress::isLocal() const
{
    // Blanks around the name and its case do not matter: " LOCAL " and an empty server are both
    // local.
    return server.trimmed().isEmpty() || server.trimmed().compare(kLocal, Qt::CaseInsensitive) == 0;
}

struct InstallationSettings::Private
{
    // UTF-8: server names and passwords may hold any character.
    explicit Private(const QString &path) : ini(path, CodePage::Utf8) {}
    IniFile ini;
};

InstallationSettings::InstallationSettings(const QString &path)
    : d(std::make_unique<Private>(path.isEmpty() ? DataRoot::installationSettingsPath() : path))
{
}

// Stands here, where Private is complete: unique_ptr cannot delete a type that the header only
// declares.
InstallationSettings::~InstallationSettings() = default;

QString InstallationSettings::path() const
{
    return d->ini.path();
}

bool InstallationSettings::load(QString *message)
{
    // Rights are narrowed before the file is read; the outcome is not checked, so load() reports
    // on the reading alone.
    if (IniFile::isOpenToOthers(path()))
        QFile::setPermissions(path(), kOwnerOnly);
    return d->ini.load(message);
}

bool InstallationSettings::save(QString *message) const
{
    // The INI writer makes a new file owner-only before writing to it and
    // keeps the permissions of a file it replaces; one that others could
    // read is closed to them first, so no moment exists in which another
    // user could read the credentials.
    const auto refused = [&](const QString &why) {
        if (message)
            *message = why;
        return false;
    };
    const QString shown = QDir::toNativeSeparators(path());
    if (!IniFile::restrictToOwner(path()))
        return refused(QStringLiteral("Datoteka %1 nije upisana: pravo čitanja ne može da joj se ograniči na "
                                      "vlasnika, a ona čuva prijave na servere. Ranija datoteka ostala je "
                                      "nepromenjena; proverite prava pristupa toj datoteci.")
                           .arg(shown));
    if (!d->ini.save(message))
        return false;
    // By this step the new values are on disk, which is why the message says the file was written.
    if (!QFile::setPermissions(path(), kOwnerOnly))
        return refused(QStringLiteral("Datoteka %1 je upisana, ali pravo čitanja ne može da joj se ograniči na "
                                      "vlasnika. Proverite prava pristupa toj datoteci.")
                           .arg(shown));
    return true;
}

QString InstallationSettings::defaultServer() const
{
    const QString server = d->ini.value(QStringLiteral("Server"), QStringLiteral("Default"));
    return server.isEmpty() ? kLocal : server;
}

void InstallationSettings::setDefaultServer(const QString &server)
{
    d->ini.setValue(QStringLiteral("Server"), QStringLiteral("Default"), server);
}

DatabaseAddress InstallationSettings::database(Database which) const
{
    const QString section = QLatin1String(sectionOf(which));
    DatabaseAddress a;
    a.server = d->ini.value(section, QStringLiteral("Server"));
    // The fallback is the embedded engine, not defaultServer(): a server set under Default does
    // not carry over to the four databases.
    if (a.server.isEmpty())
        a.server = kLocal;
    a.database = d->ini.value(section, QStringLiteral("Database"));
    if (a.database.isEmpty())
        a.database = QLatin1String(defaultDatabaseOf(which));
    a.login = d->ini.value(section, QStringLiteral("Login"));
    a.password = d->ini.value(section, QStringLiteral("Password"));
    return a;
}

// An empty server or database name is stored as given, and database() then returns its default.
// Passing back what database() returned stores those defaults as explicit values.
void InstallationSettings::setDatabase(Database which, const DatabaseAddress &address)
{
    const QString section = QLatin1String(sectionOf(which));
    d->ini.setValue(section, QStringLiteral("Server"), address.server);
    d->ini.setValue(section, QStringLiteral("Database"), address.database);
    d->ini.setValue(section, QStringLiteral("Login"), address.login);
    d->ini.setValue(section, QStringLiteral("Password"), address.password);
}

QString InstallationSettings::installerCommand(const QString &name) const
{
    return d->ini.value(QStringLiteral("Installers"), name);
}

void InstallationSettings::setInstallerCommand(const QString &name, const QString &command)
{
    d->ini.setValue(QStringLiteral("Installers"), name, command);
}

QString InstallationSettings::updaterCommand(const QString &program) const
{
    if (!program.isEmpty()) {
        // A program's own command is stored under its name, in the same section as the general
        // one; an empty entry counts as none and falls through to Command.
        const QString own = d->ini.value(QStringLiteral("Updater"), program);
        if (!own.isEmpty())
            return own;
    }
    return d->ini.value(QStringLiteral("Updater"), QStringLiteral("Command"));
}

void InstallationSettings::setUpdaterCommand(const QString &command, const QString &program)
{
    d->ini.setValue(QStringLiteral("Updater"), program.isEmpty() ? QStringLiteral("Command") : program, command);
}

QString InstallationSettings::dataRoot() const
{
    return d->ini.value(QStringLiteral("Data"), QStringLiteral("Root"));
}

void InstallationSettings::setDataRoot(const QString &root)
{
    d->ini.setValue(QStringLiteral("Data"), QStringLiteral("Root"), root);
}

QString InstallationSettings::value(const QString &section, const QString &key) const
{
    return d->ini.value(section, key);
}

} // namespace core
