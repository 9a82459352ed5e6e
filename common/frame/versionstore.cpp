/*
 * Builds the connection settings of the version database and hands them, with this program's code
 * and version, to the table functions of the running program's profile. Opening and registering
 * both go through versionSettings(), so they reach the same database. The check file needs no more
 * than the data folder.
 */
#include "versionstore.h"

#include "profile.h"
#include "versioncheck.h"

#include "platform/core/installationsettings.h"
#include "platform/data/connectionsettings.h"
#include "platform/ui/appstate.h"

#include <QtCore/QFileInfo>

namespace common {

namespace {

// The version database is a connection of its own with a login of its own;
// embedded, its file is the connection's main file.
data::ConnectionSettings versionSettings(const core::InstallationSettings &installation,
                                         const QString &dataFolder)
{
    const core::DatabaseAddress address =
        installation.database(core::InstallationSettings::Database::Version);
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(address.server);
    // The address's own login and password each replace the server entry's value only when filled
    // in, so a blank password keeps the server's even under another login.
    if (!address.login.isEmpty())
        settings.user = address.login;
    if (!address.password.isEmpty())
        settings.password = address.password;
    settings.dataFolder = dataFolder;
    const QString database = address.database.isEmpty() ? QStringLiteral("VERZIJE") : address.database;
    // Whatever databases the server entry brought are dropped; both connection names then lead to
    // the one version database, VERZIJE when the address names none.
    settings.databases.clear();
    settings.databases.insert(QStringLiteral("VezaSQL"), database);
    settings.databases.insert(QStringLiteral("VezaVerzije"), database);
    return settings;
}

} // namespace

std::unique_ptr<VersionDatabase> openVersionDatabase(const core::InstallationSettings &installation,
                                                     const QString &dataFolder)
{
    return profile().tables.versionDatabase(versionSettings(installation, dataFolder));
}

bool registerCurrentVersion(const core::InstallationSettings &installation, const QString &dataFolder)
{
    const Profile &p = profile();
    return p.tables.registerVersion(versionSettings(installation, dataFolder),
                                    VersionRow{p.programCode, p.version, ui::AppState::instance().today(), QString()});
}

std::unique_ptr<VersionCheckFile> openVersionCheckFile(const QString &dataFolder)
{
    // No server or login is set here, which is why no installation is asked for.
    data::ConnectionSettings settings;
    settings.dataFolder = dataFolder;
    return profile().tables.checkFile(settings);
}

} // namespace common
