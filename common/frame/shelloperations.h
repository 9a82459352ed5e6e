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
    // The organisation's number from the number file: 0 when none.
    std::function<int(data::Session &)> readOrganisationNumber;
    std::function<bool(data::Session &, int)> writeOrganisationNumber;
    std::function<StartLogWrite(data::Session &, const StartLogEntry &)> writeStartLog;
    // Reads every row (creating the missing ones with their captions);
    // the values by row number, empty for rows that could not be read.
    std::function<QMap<int, QString>(data::Session &, const QList<SettingSeed> &)> readSettings;
    // One row's value as it is (nothing written); empty when there is none.
    std::function<QString(data::Session &, int number)> settingValue;
    // The lock dates by locked-period row (none, nor seedLocks, when the
    // program has no locked periods).
    std::function<QList<QPair<int, qint32>>(data::Session &)> readLocks;
    // Writes the missing locked-period rows with their captions.
    std::function<void(data::Session &, const QList<QPair<int, QString>> &)> seedLocks;
    std::function<std::optional<Assistant>(data::Session &, int code)> findAssistant;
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
