#pragma once
// OtvaranjeBaze: runs the connection window, connects to the organisation's
// database (creating what is missing in the embedded one), and writes the
// start's row into the central start log. A database that cannot be reached
// is reported with the driver's message; the program then ends.

#include "connectionwindow.h"

#include "platform/data/connectionsettings.h"
#include "platform/data/schemaupgrade.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class QWidget;

namespace core { class InstallationSettings; }
namespace data { class Session; }

namespace common {

// Brings the organisation's database up to the program's schema. Runs on the
// opened session before any table but the one-byte probe is opened.
using SchemaUpgradeHook = std::function<data::SchemaUpgrade::Outcome(data::Session &)>;

class DatabaseOpening
{
public:
    enum class Outcome { Connected, Cancelled, Failed };

    DatabaseOpening(const core::InstallationSettings &installation, const QString &dataFolder);
    ~DatabaseOpening();

    // Set before run(); none: the database is taken as it is.
    void setSchemaUpgrade(SchemaUpgradeHook upgrade) { m_upgrade = std::move(upgrade); }

    Outcome run(QWidget *parent = nullptr);

    const ConnectionEntry &entry() const { return m_entry; }
    // What every session of the program connects with (the password in memory only).
    const data::ConnectionSettings &settings() const { return m_settings; }
    // The connected session of the frame.
    std::shared_ptr<data::Session> session() const { return m_session; }

private:
    void writeStartLog(bool tellUnreachable = true);

    const core::InstallationSettings &m_installation;
    QString m_dataFolder;
    ConnectionEntry m_entry;
    data::ConnectionSettings m_settings;
    std::shared_ptr<data::Session> m_session;
    SchemaUpgradeHook m_upgrade;
};

// The schema upgrade as the start runs it. The steps an older database lacks
// are applied; a login that may not alter the tables (a PostgreSQL login that
// does not own them) cannot apply them: the start says which step is pending
// and goes on with the tables as they are (Deferred). Any other failure of a
// step (rolled back) is shown with what it reported and ends the start. What
// a run that went well tells (its notices: a key whose index could not be
// made) is shown, and the start goes on.
enum class StartUpgrade { Done, Deferred, Failed };
StartUpgrade upgradeAtStart(data::Session &session, const SchemaUpgradeHook &upgrade, QWidget *parent = nullptr);

// The message shown when the organisation's database cannot be opened; with
// the session's settings, a server's failure names the database asked for and
// what to look into, then the driver's words.
QString connectionFailureText(int code, const QString &text, const QString &driverCode,
                              const data::ConnectionSettings *settings = nullptr);

} // namespace common
