#pragma once
// The tables the shell reads and writes at the start, as operations made for
// a program's own record types. Every program declares these tables alike
// (the same fields under the same names), so shellTables<Records>() makes
// them from a list of record types:
//
//     struct Records {
//         using Probe = AAA;          // the one-byte table that shows the database answers
//         using NumberFile = REGOOO;  // local file: the organisation's number (RB 1, OOO)
//         using CheckFile = CHKVER;   // local file: the day of the last version check
//         using StartLog = DRVLOG;    // the central start log
//         using Settings = Paramet;   // RB, OPIS, PODACI
//         using Locks = ZPER;         // RB, OPIS, DATUM (void: the program has no locked periods)
//         using Assistants = Asist;   // SHASIST, NAZIV, ADMIN, LOZINKA, READONLY
//         using Versions = LVER;      // the version database
//         using Requests = LVERX;
//         using BlockList = BLLIST;   // void: the program keeps no block list
//     };
//     profile.tables = common::shellTables<Records>(krave::dictionary());
//
// The check file keeps the day in row 1 unless the program names another row.
// The operations and their rows are declared in shelloperations.h, which the
// shell's code that only calls them includes.

#include "shelloperations.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace common {

namespace detail {

// The version database's failure to open as the user or the log is told it:
// what happened and what to do, then the engine's words and code (a damaged
// file is named by the engine's message). `server` names the version server
// (empty: an embedded file). Empty for a result that is no failure.
QString versionDatabaseFailure(const data::Result &failure, const QString &server = QString());

// The server a version database's settings name: host, with the port where
// one is given; empty for the embedded engine.
QString versionServer(const data::ConnectionSettings &settings);

template<class Versions, class Requests, class BlockList>
class VersionTables : public VersionDatabase
{
public:
    VersionTables(const data::Dictionary &dictionary, const data::ConnectionSettings &settings)
        : m_session(dictionary, settings), m_server(versionServer(settings))
    {
    }

    // A failure is kept (failure()) and written to the program's log, so
    // that a check counted as unreachable says why.
    bool open() override
    {
        m_failure = m_session.access<Versions>().open();
        if (!m_failure)
            qWarning("%s", qPrintable(unreachableReason()));
        return bool(m_failure);
    }

    // Why the last open() failed, in Serbian, the engine's words after; empty
    // while it worked.
    QString unreachableReason() const { return versionDatabaseFailure(m_failure, m_server); }
    QString failure() const override { return unreachableReason(); }
    bool damaged() const override { return m_failure.code() == data::DatabaseDamaged; }

    void close() override
    {
        QList<data::TableAccess *> tables{&m_session.access<Versions>(), &m_session.access<Requests>()};
        if constexpr (!std::is_void_v<BlockList>)
            tables << &m_session.access<BlockList>();
        for (data::TableAccess *table : tables) {
            while (table->isOpen())
                table->close();
        }
    }

    QList<VersionRow> versions(const QString &program) override
    {
        QList<VersionRow> rows;
        data::TableAccess &table = m_session.access<Versions>();
        Versions &row = m_session.record<Versions>();
        row.SH_PROG = program;
        row.VERZIJA.clear();
        for (data::Result r = table.first(Versions::def().keyIndex("PO_PROGRAMU"), 1); r; r = table.next())
            rows << VersionRow{row.SH_PROG, row.VERZIJA, row.DATUM, row.OPIS};
        return rows;
    }

    bool listsProgramAfter(const QString &program) override
    {
        data::TableAccess &table = m_session.access<Versions>();
        const Versions &row = m_session.record<Versions>();
        for (data::Result r = table.first(Versions::def().keyIndex("PO_PROGRAMU")); r; r = table.next()) {
            if (row.SH_PROG.trimmed().compare(program.trimmed(), Qt::CaseInsensitive) > 0)
                return true;
        }
        return false;
    }

    bool addRequest(const UpdateRequest &request) override
    {
        data::TableAccess &table = m_session.access<Requests>();
        if (!table.isOpen() && !table.open())
            return false;
        Requests &row = m_session.record<Requests>();
        row.COMP_NAME = request.computer;
        row.SH_PROG = request.program;
        row.STARA = request.oldVersion;
        row.DATUM = request.date;
        row.VREME = request.clock;
        return bool(table.insert());
    }

    bool isBlocked(const QString &computer) override
    {
        if constexpr (std::is_void_v<BlockList>) {
            // A program without a block list blocks nobody.
            (void)computer;
            return false;
        } else {
            data::TableAccess &table = m_session.access<BlockList>();
            if (!table.isOpen() && !table.open())
                return false;
            m_session.record<BlockList>().COMP_NAME = computer;
            return bool(table.fetch(BlockList::def().keyIndex("PO_COMP")));
        }
    }

private:
    data::Session m_session;
    QString m_server;
    data::Result m_failure;
};

// Row 1 of the check file keeps the day; a file made here starts with the day 0.
// With `addMissingRow` a file without the row (one another program of the
// folder made) gets it, with the day 0, when it is first read.
template<class CheckFile>
class CheckFileTable : public VersionCheckFile
{
public:
    CheckFileTable(const data::Dictionary &dictionary, const data::ConnectionSettings &settings, int row,
                   bool addMissingRow = false)
        : m_session(dictionary, settings)
        , m_row(row)
        , m_addMissingRow(addMissingRow)
    {
        const bool existed = QFileInfo::exists(m_session.localFilePath(QString::fromLatin1(CheckFile::def().label)));
        data::TableAccess &file = m_session.access<CheckFile>();
        data::Result opened = file.open();
        if (opened && !existed) {
            file.clearBuffer();
            m_session.record<CheckFile>().REDBR = static_cast<decltype(m_session.record<CheckFile>().REDBR)>(m_row);
            opened = file.insert();
        }
        m_open = bool(opened);
        keepFailure(opened);
    }

    QString failure() const override { return m_failure; }

    ~CheckFileTable() override
    {
        if (m_session.access<CheckFile>().isOpen())
            m_session.access<CheckFile>().close();
    }

    std::optional<qint32> lastOffered() override
    {
        if (!m_open)
            return std::nullopt;
        CheckFile &row = m_session.record<CheckFile>();
        row.REDBR = static_cast<decltype(row.REDBR)>(m_row);
        // A file without the row checks nothing, and says nothing of it,
        // unless the row is added here.
        data::TableAccess &file = m_session.access<CheckFile>();
        if (const data::Result read = file.fetch(key()); !read) {
            if (read.code() != data::RecordNotFound) {
                keepFailure(read);
                return std::nullopt;
            }
            if (!m_addMissingRow)
                return std::nullopt;
            file.clearBuffer();
            row.REDBR = static_cast<decltype(row.REDBR)>(m_row);
            if (const data::Result added = file.insert(); !added) {
                keepFailure(added);
                return std::nullopt;
            }
        }
        return row.DATUMPROVERE;
    }

    void setLastOffered(qint32 day) override
    {
        if (!lastOffered())
            return;
        m_session.record<CheckFile>().DATUMPROVERE = day;
        // A day that cannot be kept is offered again at the next start.
        if (!m_session.access<CheckFile>().update())
            return;
    }

private:
    static int key() { return CheckFile::def().keyIndex("PO_RB"); }

    void keepFailure(const data::Result &r)
    {
        if (r)
            return;
        m_failure = QStringLiteral("Provera nove verzije programa nije urađena: datoteka \"%1\" sa danom poslednje "
                                   "provere nije pročitana. Program nastavlja rad.\n")
                        .arg(QDir::toNativeSeparators(
                            m_session.localFilePath(QString::fromLatin1(CheckFile::def().label))))
                    + r.error().engineWords();
    }

    data::Session m_session;
    int m_row = 1;
    bool m_addMissingRow = false;
    bool m_open = false;
    QString m_failure;
};

} // namespace detail

namespace detail {

// The organisation's number file, the probe and the start log.
template<class Records>
void fillNumberAndLog(ShellTables &t)
{
    using Probe = typename Records::Probe;
    using NumberFile = typename Records::NumberFile;
    using StartLog = typename Records::StartLog;

    t.openProbe = [](data::Session &session) {
        data::TableAccess &probe = session.access<Probe>();
        data::Result opened = probe.open();
        if (opened)
            probe.close();
        return opened;
    };

    t.readOrganisationNumber = [](data::Session &session, int &number) {
        number = 0;
        data::TableAccess &file = session.access<NumberFile>();
        if (data::Result opened = file.open(); !opened)
            return opened;
        NumberFile &row = session.record<NumberFile>();
        row.RB = 1;
        data::Result read = file.fetch(NumberFile::def().keyIndex("PO_RB"));
        file.close();
        // A file without row 1 holds no number; any other failure is the file's.
        if (!read)
            return read.code() == data::RecordNotFound ? data::Result() : read;
        number = row.OOO > 0 ? int(row.OOO) : 0;
        return data::Result();
    };
    t.writeOrganisationNumber = [](data::Session &session, int organisation) {
        data::TableAccess &file = session.access<NumberFile>();
        if (!file.open())
            return false;
        NumberFile &row = session.record<NumberFile>();
        row.RB = 1;
        const bool exists = bool(file.fetch(NumberFile::def().keyIndex("PO_RB")));
        row.RB = 1;
        row.OOO = qint16(organisation);
        const bool written = exists ? bool(file.update()) : bool(file.insert());
        file.close();
        return written;
    };

    t.writeStartLog = [](data::Session &session, const StartLogEntry &entry) {
        data::TableAccess &log = session.access<StartLog>();
        if (!log.open())
            return StartLogWrite::Unreachable;
        StartLog &row = session.record<StartLog>();
        log.clearBuffer();
        row.IDOOO = qint16(entry.organisation);
        row.NAZIVFIRME = entry.organisationName.left(50);
        row.VREME = entry.time;
        row.SERVERNAME = entry.server.trimmed().left(49);
        row.USERNAME = entry.login.trimmed().left(29);
        row.COMPUSER = entry.computerUser.trimmed().left(49);
        row.COMPUTERNAME = entry.computer.trimmed().left(99);
        row.APLIKACIJA = entry.program;
        row.VERZIJA = entry.version;
        const bool written = bool(log.insert());
        log.close();
        return written ? StartLogWrite::Written : StartLogWrite::Refused;
    };
}

// The settings rows and the locked periods.
template<class Records>
void fillSettings(ShellTables &t)
{
    using Settings = typename Records::Settings;
    using Locks = typename Records::Locks;

    t.readSettings = [](data::Session &session, const QList<SettingSeed> &seeds, QMap<int, QString> &values) {
        values.clear();
        data::TableAccess &table = session.access<Settings>();
        if (data::Result opened = table.open(); !opened)
            return opened;
        Settings &row = session.record<Settings>();
        const int key = Settings::def().keyIndex("PO_RB");
        for (const SettingSeed &seed : seeds) {
            row.RB = qint16(seed.number);
            const data::Result read = table.fetch(key);
            // A row that is not there is added; a table that fails a read
            // holds rows nobody knows.
            if (!read && read.code() != data::RecordNotFound) {
                table.close();
                values.clear();
                return read;
            }
            if (read) {
                values.insert(seed.number, row.PODACI);
                if (seed.keepCaption && row.OPIS != seed.caption) {
                    row.OPIS = seed.caption;
                    // A caption that cannot be mended is mended at the next start.
                    if (!table.update())
                        continue;
                }
            } else {
                table.clearBuffer();
                row.RB = qint16(seed.number);
                row.OPIS = seed.caption;
                // A row that cannot be added reads as empty.
                if (!table.insert())
                    continue;
            }
        }
        table.close();
        return data::Result();
    };

    t.settingValue = [](data::Session &session, int number) {
        QString value;
        data::TableAccess &table = session.access<Settings>();
        if (!table.open())
            return value;
        Settings &row = session.record<Settings>();
        row.RB = qint16(number);
        if (table.fetch(Settings::def().keyIndex("PO_RB")))
            value = row.PODACI;
        table.close();
        return value;
    };

    if constexpr (!std::is_void_v<Locks>) {
        t.readLocks = [](data::Session &session, QList<QPair<int, qint32>> &locks) {
            locks.clear();
            data::TableAccess &table = session.access<Locks>();
            if (data::Result opened = table.open(); !opened)
                return opened;
            Locks &row = session.record<Locks>();
            data::Result r = table.first(Locks::def().keyIndex("PO_RB"));
            for (; r; r = table.next())
                locks << qMakePair(int(row.RB), qint32(row.DATUM));
            table.close();
            // The order's end; any other failure leaves the dates unknown.
            if (r.code() != data::RecordNotFound) {
                locks.clear();
                return r;
            }
            return data::Result();
        };
        t.seedLocks = [](data::Session &session, const QList<QPair<int, QString>> &rows) {
            data::TableAccess &table = session.access<Locks>();
            if (!table.open())
                return;
            Locks &row = session.record<Locks>();
            for (const auto &[number, caption] : rows) {
                row.RB = static_cast<decltype(row.RB)>(number);
                if (!table.fetch(Locks::def().keyIndex("PO_RB"))) {
                    table.clearBuffer();
                    row.RB = static_cast<decltype(row.RB)>(number);
                    row.OPIS = caption;
                    // The list shows what is there; a row that cannot be added is missing from it.
                    if (!table.insert())
                        continue;
                }
            }
            table.close();
        };
    }
}

// The assistants' logins and passwords.
template<class Records>
void fillAssistants(ShellTables &t)
{
    using Assistants = typename Records::Assistants;

    t.findAssistant = [](data::Session &session, int code, std::optional<Assistant> &found) {
        found.reset();
        data::TableAccess &table = session.access<Assistants>();
        if (data::Result opened = table.open(); !opened)
            return opened;
        Assistants &row = session.record<Assistants>();
        row.SHASIST = qint16(code);
        const data::Result read = table.fetch(Assistants::def().keyIndex("Po_ShAsist"));
        if (read)
            found = Assistant{row.SHASIST, row.NAZIV.trimmed(), row.LOZINKA, row.ADMIN == 1, row.READONLY == 1};
        table.close();
        return read || read.code() == data::RecordNotFound ? data::Result() : read;
    };
    t.storePassword = [](data::Session &session, int code, const QString &stored) {
        data::TableAccess &table = session.access<Assistants>();
        if (!table.open())
            return false;
        Assistants &row = session.record<Assistants>();
        row.SHASIST = qint16(code);
        bool written = false;
        if (table.fetch(Assistants::def().keyIndex("Po_ShAsist"))) {
            row.LOZINKA = stored;
            written = bool(table.update());
        }
        table.close();
        return written;
    };
    t.bufferedAssistant = [](data::Session &session) { return int(session.record<Assistants>().SHASIST); };
}

} // namespace detail

// `addMissingCheckRow`: the check file gets the program's row when it has none.
template<class Records>
ShellTables shellTables(const data::Dictionary &dictionary, int checkRow = 1, bool addMissingCheckRow = false)
{
    using CheckFile = typename Records::CheckFile;
    using Versions = typename Records::Versions;
    using Requests = typename Records::Requests;
    using BlockList = typename Records::BlockList;

    ShellTables t;
    t.dictionary = &dictionary;
    t.numberFileName = QString::fromLatin1(Records::NumberFile::def().label);
    t.checkFileName = QString::fromLatin1(CheckFile::def().label);
    detail::fillNumberAndLog<Records>(t);
    detail::fillSettings<Records>(t);
    detail::fillAssistants<Records>(t);

    t.versionDatabase = [&dictionary](const data::ConnectionSettings &settings) -> std::unique_ptr<VersionDatabase> {
        return std::make_unique<detail::VersionTables<Versions, Requests, BlockList>>(dictionary, settings);
    };
    t.registerVersion = [&dictionary](const data::ConnectionSettings &settings, const VersionRow &version) {
        data::Session session(dictionary, settings);
        data::TableAccess &table = session.access<Versions>();
        if (!table.open())
            return false;
        Versions &row = session.record<Versions>();
        table.clearBuffer();
        row.SH_PROG = version.program;
        row.VERZIJA = version.version;
        row.DATUM = version.date;
        const bool added = bool(table.insert());
        table.close();
        return added;
    };
    t.checkFile = [&dictionary, checkRow, addMissingCheckRow](const data::ConnectionSettings &settings)
        -> std::unique_ptr<VersionCheckFile> {
        return std::make_unique<detail::CheckFileTable<CheckFile>>(dictionary, settings, checkRow, addMissingCheckRow);
    };
    return t;
}

} // namespace common
