#pragma once
// The settings of the installation: the default server of the connection
// window, where the central, registry, transit and version databases are and
// with which credentials, the command that starts the updater, and where the
// data root is. One file (DataRoot::installationSettingsPath()), written
// readable by its owner only. Nothing here is ever logged, and no credential
// is built into the programs: an installation without the file gets the
// embedded databases ("local") and empty credentials.

#include <QtCore/QString>

#include <memory>

namespace core {

// Where one database is. `server` is as the connection window takes it:
// "local" the embedded engine, "postgres://host[:port]" PostgreSQL, anything
// else an SQL Server host. There is deliberately no text or debug form: a
// value holding a password must not end up in a log.
struct DatabaseAddress
{
    QString server;
    QString database;
    QString login;
    QString password;

    bool isLocal() const;
};

class InstallationSettings
{
public:
    enum class Database { Central, Registry, Transit, Version };

    // Defaults until load(): server "local" everywhere, the databases
    // DRVC_000, GOO, GOO_Tranzit and VERZIJE.
    explicit InstallationSettings(const QString &path = QString());   // empty: the installation's file
    ~InstallationSettings();
    InstallationSettings(const InstallationSettings &) = delete;
    InstallationSettings &operator=(const InstallationSettings &) = delete;

    QString path() const;
    // Reads the file; a missing file leaves the defaults and returns true. A
    // file that others may read is made owner-only on the way. A file that is
    // there but cannot be read returns false, `message` (when given) saying
    // why in Serbian, the system's words after.
    bool load(QString *message = nullptr);
    // Writes the file, owner-only, creating its folder; false on failure,
    // the earlier file then as it was and `message` (when given) saying why
    // in Serbian, the system's words after.
    bool save(QString *message = nullptr) const;

    QString defaultServer() const;
    void setDefaultServer(const QString &server);

    DatabaseAddress database(Database which) const;
    void setDatabase(Database which, const DatabaseAddress &address);

    // The command that starts the updater of `program`; the general one when
    // the program has none of its own; empty when none is set up.
    QString updaterCommand(const QString &program = QString()) const;
    void setUpdaterCommand(const QString &command, const QString &program = QString());

    // The command that starts an installer the programs offer (the database
    // client's, by `name`); empty when none is set up.
    QString installerCommand(const QString &name) const;
    void setInstallerCommand(const QString &name, const QString &command);

    // The data root the installation names; empty for the default.
    QString dataRoot() const;
    void setDataRoot(const QString &root);

    // Any other value of the file, as loaded or set since; empty when missing.
    QString value(const QString &section, const QString &key) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace core
