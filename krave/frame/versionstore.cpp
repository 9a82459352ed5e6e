#include "versionstore.h"

#include "kraveprogram.h"
#include "versioncheck.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/versions.h"
#include "krave_dict/worktables.h"

#include "platform/core/installationsettings.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtCore/QFileInfo>

namespace krave {

namespace {

// The version database is a connection of its own with a login of its own;
// embedded, its file is the connection's main file.
data::ConnectionSettings versionSettings(const core::InstallationSettings &installation,
                                         const QString &dataFolder)
{
    const core::DatabaseAddress address =
        installation.database(core::InstallationSettings::Database::Version);
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(address.server);
    if (!address.login.isEmpty())
        settings.user = address.login;
    if (!address.password.isEmpty())
        settings.password = address.password;
    settings.dataFolder = dataFolder;
    const QString database = address.database.isEmpty() ? QStringLiteral("VERZIJE") : address.database;
    settings.databases.clear();
    settings.databases.insert(QStringLiteral("VezaSQL"), database);
    settings.databases.insert(QStringLiteral("VezaVerzije"), database);
    return settings;
}

class DataVersionDatabase : public VersionDatabase
{
public:
    explicit DataVersionDatabase(data::ConnectionSettings settings)
        : m_session(dictionary(), std::move(settings))
    {
    }

    bool open() override { return bool(m_session.access<LVER>().open()); }

    void close() override
    {
        for (data::TableAccess *table : {&m_session.access<LVER>(), &m_session.access<LVERX>(),
                                         &m_session.access<BLLIST>()}) {
            while (table->isOpen())
                table->close();
        }
    }

    QList<VersionRow> versions(const QString &program) override
    {
        QList<VersionRow> rows;
        data::TableAccess &table = m_session.access<LVER>();
        LVER &row = m_session.record<LVER>();
        row.SH_PROG = program;
        row.VERZIJA.clear();
        for (data::Result r = table.first(LVER::Key::PO_PROGRAMU, 1); r; r = table.next())
            rows << VersionRow{row.SH_PROG, row.VERZIJA, row.DATUM, row.OPIS};
        return rows;
    }

    bool addRequest(const UpdateRequest &request) override
    {
        data::TableAccess &table = m_session.access<LVERX>();
        if (!table.isOpen() && !table.open())
            return false;
        LVERX &row = m_session.record<LVERX>();
        row.COMP_NAME = request.computer;
        row.SH_PROG = request.program;
        row.STARA = request.oldVersion;
        row.DATUM = request.date;
        row.VREME = request.clock;
        return bool(table.insert());
    }

    bool isBlocked(const QString &computer) override
    {
        data::TableAccess &table = m_session.access<BLLIST>();
        if (!table.isOpen() && !table.open())
            return false;
        m_session.record<BLLIST>().COMP_NAME = computer;
        return bool(table.fetch(BLLIST::Key::PO_COMP));
    }

private:
    data::Session m_session;
};

// Row 1 of CHKVER keeps the day; a file made here starts with the day 0.
class DataCheckFile : public VersionCheckFile
{
public:
    explicit DataCheckFile(const QString &dataFolder)
        : m_session(dictionary(), [&dataFolder] {
            data::ConnectionSettings settings;
            settings.dataFolder = dataFolder;
            return settings;
        }())
    {
        const bool existed = QFileInfo::exists(m_session.localFilePath(QStringLiteral("CHKVER")));
        data::TableAccess &file = m_session.access<CHKVER>();
        m_open = bool(file.open());
        if (m_open && !existed) {
            CHKVER &row = m_session.record<CHKVER>();
            file.clearBuffer();
            row.REDBR = 1;
            file.insert();
        }
    }

    ~DataCheckFile() override
    {
        if (m_open)
            m_session.access<CHKVER>().close();
    }

    std::optional<qint32> lastOffered() override
    {
        if (!m_open)
            return std::nullopt;
        CHKVER &row = m_session.record<CHKVER>();
        row.REDBR = 1;
        if (!m_session.access<CHKVER>().fetch(CHKVER::Key::PO_RB))
            return std::nullopt;
        return row.DATUMPROVERE;
    }

    void setLastOffered(qint32 day) override
    {
        if (!lastOffered())
            return;
        m_session.record<CHKVER>().DATUMPROVERE = day;
        m_session.access<CHKVER>().update();
    }

private:
    data::Session m_session;
    bool m_open = false;
};

} // namespace

std::unique_ptr<VersionDatabase> openVersionDatabase(const core::InstallationSettings &installation,
                                                     const QString &dataFolder)
{
    return std::make_unique<DataVersionDatabase>(versionSettings(installation, dataFolder));
}

bool registerCurrentVersion(const core::InstallationSettings &installation, const QString &dataFolder)
{
    data::Session session(dictionary(), versionSettings(installation, dataFolder));
    data::TableAccess &table = session.access<LVER>();
    if (!table.open())
        return false;
    LVER &row = session.record<LVER>();
    table.clearBuffer();
    row.SH_PROG = QString::fromLatin1(kProgramCode);
    row.VERZIJA = QString::fromLatin1(kVersion);
    row.DATUM = ui::AppState::instance().today();
    const bool added = bool(table.insert());
    table.close();
    return added;
}

std::unique_ptr<VersionCheckFile> openVersionCheckFile(const QString &dataFolder)
{
    return std::make_unique<DataCheckFile>(dataFolder);
}

} // namespace krave
