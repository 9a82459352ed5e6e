#pragma once
// LoginSQL: the connection window "SQL Server connection". It offers the
// server, login name and port last used on this computer (the profile's login
// INI file, LOGIN_DRVK.INI for most programs),
// or the installation's default server, and the organisation's database named
// by the local organisation-number file; the user types the password. Connect
// stores server, login name and port again (never the password); a file that
// cannot be read or written is told and left as it was, and the connection is
// made all the same.
//
// The server entry chooses the engine: "local" is the embedded database in the
// data folder, "postgres://host[:port]" a PostgreSQL server, anything else an
// SQL Server host. Login name and password go to the driver as values of
// their own, so any character may stand in a password.

#include <QtCore/QString>

#include <optional>

class QWidget;

namespace core { class InstallationSettings; }
namespace data { struct ConnectionSettings; }

namespace common {

struct ConnectionEntry
{
    QString server;
    int port = 0;             // 0: the server's standard port
    QString database;         // the prefix and the organisation's number, <prefix>XXX for none
    QString login;
    QString password;         // typed; kept in memory only
    int organisation = 0;     // 0: none stored
    // Why the number file could not be read, in Serbian with the engine's
    // words after; empty when it was read (or is not there).
    QString numberFileFailure;

    bool isLocal() const;
};

// The organisation's database name: the profile's prefix (DRVC_) and the
// number in three digits.
QString organisationDatabase(int organisation);

// The entry the window opens with: the login INI file, else the installation's
// default server; the organisation from the number file in `dataFolder`.
ConnectionEntry initialConnectionEntry(const core::InstallationSettings &installation,
                                       const QString &dataFolder);
// Writes server, login name and port to the login INI file; false when it
// could not be read or written, the earlier file then as it was and
// `message` (when given) naming the file and the cause in Serbian.
bool storeConnectionEntry(const ConnectionEntry &entry, QString *message = nullptr);
// The organisation's number file in `dataFolder`: its number, 0 when none
// or when the file cannot be read (`failure`, when given, then says why).
int readOrganisationNumber(const QString &dataFolder, QString *failure = nullptr);
bool writeOrganisationNumber(const QString &dataFolder, int organisation);
// The number file's full name in `dataFolder`.
QString numberFilePath(const QString &dataFolder);

// What the data layer connects with: the engine from the server entry, the
// port, login and password, the data folder, the organisation's database and
// the installation's central, registry, transit and version databases.
data::ConnectionSettings connectionSettings(const ConnectionEntry &entry,
                                            const core::InstallationSettings &installation,
                                            const QString &dataFolder);

// Runs the window; nothing when it was cancelled.
std::optional<ConnectionEntry> runConnectionWindow(const ConnectionEntry &initial,
                                                   QWidget *parent = nullptr);

} // namespace common
