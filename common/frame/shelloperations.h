#pragma once
// The operations the shell reads and writes its start tables by (ShellTables),
// with the rows they carry: what the shell's start, login and settings use.
// A program makes them for its own record types with shellTables<Records>()
// (shelltables.h).

#include "versioncheck.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

namespace data {
class Session;
struct ConnectionSettings;
struct Dictionary;
} // namespace data

namespace common {

// One row of the start log.
struct StartLogEntry
{
    int organisation = 0;
    QString organisationName;
    QString time;                    // "yyyy-MM-dd HH:mm:ss"
    QString server;
    QString login;
    QString computerUser;
    QString computer;
    QString program;
    QString version;
};

enum class StartLogWrite { Unreachable, Written, Refused };

// An assistant as the login reads him.
struct Assistant
{
    int code = 0;
    QString name;
    QString password;                // as stored (hashed, or in the clear in older data)
    bool administrator = false;
    bool readOnly = false;
};

// A settings row to read or create: its number and caption.
struct SettingSeed
{
    int number = 0;
    QString caption;
    bool keepCaption = false;        // the caption is written again when it differs
};

struct ShellTables
{
    const data::Dictionary *dictionary = nullptr;
    QString numberFileName;          // the local file names, for "does it exist yet"
    QString checkFileName;

    // The one-byte table, opened (created when missing) and closed.
    std::function<data::Result(data::Session &)> openProbe;
    // The organisation's number from the number file into `number` (0 when
    // none); a failure when the file cannot be read.
    std::function<data::Result(data::Session &, int &number)> readOrganisationNumber;
    std::function<bool(data::Session &, int)> writeOrganisationNumber;
    std::function<StartLogWrite(data::Session &, const StartLogEntry &)> writeStartLog;
    // Reads every row into `values` by row number (creating the missing ones
    // with their captions; a row that cannot be added stays empty); a
    // failure when the table cannot be read.
    std::function<data::Result(data::Session &, const QList<SettingSeed> &, QMap<int, QString> &values)>
        readSettings;
    // One row's value as it is (nothing written); empty when there is none.
    std::function<QString(data::Session &, int number)> settingValue;
    // The lock dates by locked-period row into `locks`; a failure when the
    // table cannot be read (none, nor seedLocks, when the program has no
    // locked periods).
    std::function<data::Result(data::Session &, QList<QPair<int, qint32>> &locks)> readLocks;
    // Writes the missing locked-period rows with their captions.
    std::function<void(data::Session &, const QList<QPair<int, QString>> &)> seedLocks;
    // The assistant of `code` into `found` (nothing when there is none); a
    // failure when the table cannot be read.
    std::function<data::Result(data::Session &, int code, std::optional<Assistant> &found)> findAssistant;
    std::function<bool(data::Session &, int code, const QString &stored)> storePassword;
    // The assistant's code in the session's assistant buffer (what a form looked up).
    std::function<int(data::Session &)> bufferedAssistant;
    // The version database on a session with these settings.
    std::function<std::unique_ptr<VersionDatabase>(const data::ConnectionSettings &)> versionDatabase;
    // Lists a version as current; false when it could not be written.
    std::function<bool(const data::ConnectionSettings &, const VersionRow &)> registerVersion;
    // The check file of a data folder's session.
    std::function<std::unique_ptr<VersionCheckFile>(const data::ConnectionSettings &)> checkFile;
};

} // namespace common
