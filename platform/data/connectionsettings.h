#pragma once
// Where a session's data live: the engine chosen by the server entry, the
// address and login, the data folder of the embedded files, and which logical
// database (DRVC_001, DRVC_000, ...) each connection of the dictionary names.
// The password is held only here, in memory, and never written or logged.

#include <QtCore/QHash>
#include <QtCore/QString>

namespace core {
class InstallationSettings;
}

namespace data {

enum class Engine { Sqlite, Postgres, SqlServer };

struct ConnectionSettings
{
    Engine engine = Engine::Sqlite;
    QString host;              // PostgreSQL / SQL Server host (SQL Server: host\instance)
    int port = 0;              // 0: the engine's standard port
    QString user;
    QString password;
    QString serverDatabase;    // PostgreSQL: the one database holding the schemas
    QString dataFolder;        // SQLite files and local files
    QString mainFile;          // SQLite: the organisation's file when not <dataFolder>/<database>.db
    // Connection name of the dictionary (VezaSQL, VezaCentralna, ...) -> logical database.
    QHash<QString, QString> databases;
    // SQL Server: logical database -> linked server through which it is reached
    // (four-part names) when it lies on another server.
    QHash<QString, QString> linkedServers;
    // The wait for another connection's lock before an error: SQLite's busy
    // timeout; on PostgreSQL the lock wait of each transaction's statements.
    int busyTimeoutMs = 10000;

    // The engine and address from the server entry of the connection window:
    // "local" (or empty) -> SQLite in the data folder; "postgres://host[:port]" ->
    // PostgreSQL; anything else an SQL Server host ("host\instance" kept as is).
    static ConnectionSettings fromServerEntry(const QString &entry);
    // The server entry without the login and password it may carry, in any
    // form: before an '@' of the address (the address ends at the first '/',
    // '?' or '#' after its first '@', so "postgres://a:b@host/x@y" keeps its
    // host), and as a "password", "pwd" or "passwd" setting of an address's
    // query or of libpq's or ODBC's keywords. That is what may be stored. The
    // login and password found (percent-decoded) go to `user` and `password`.
    // Done on the text itself, so that an address no URL parser accepts ("#",
    // "@" or "?" in the password, port 99999, "[::1") loses them too.
    static QString withoutCredentials(const QString &entry, QString *user = nullptr, QString *password = nullptr);
    // postgres://user:password@host:port/database (the tests' server).
    static ConnectionSettings fromPostgresUrl(const QString &url);

    // Sets VezaSQL to DRVC_ followed by the number in three digits (DRVC_XXX for 0)
    // and the central, registry, transit and version databases to their defaults
    // where they are not set yet.
    void setOrganisation(int number);
    // Takes the central, registry, transit and version databases' names from
    // the installation. On SQL Server a database on another server than the
    // organisation's is reached through a linked server of that name (four-part
    // names); the embedded engine and PostgreSQL keep every database in reach of
    // the one connection (attached files, schemas).
    void applyInstallation(const core::InstallationSettings &installation);

    // The logical database of a dictionary connection; VezaSQL's for an unknown one.
    QString databaseOf(const QString &connectionName) const;
    QString organisationDatabase() const { return databaseOf(QStringLiteral("VezaSQL")); }
};

} // namespace data
