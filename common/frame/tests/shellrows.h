#pragma once
// What a program's start tests read and write of the shell's tables in the
// data folder, on the embedded default: the settings rows, row 2 of the
// registration file, the start log and the version requests. Made for the
// program's shell record types (as for common::shellTables) and its
// registration file's record type.

#include "common/frame/services.h"

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

template<class Records, class RegistrationFile>
class ShellRows
{
public:
    using Settings = typename Records::Settings;
    using StartLog = typename Records::StartLog;
    using Requests = typename Records::Requests;

    explicit ShellRows(const data::Dictionary &dictionary) : m_dictionary(dictionary) {}

    // The organisation's embedded database in the data folder.
    static data::ConnectionSettings organisation(int number = 1)
    {
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.dataFolder = common::dataFolder();
        settings.setOrganisation(number);
        return settings;
    }

    std::unique_ptr<data::Session> session(int number = 1) const
    {
        return std::make_unique<data::Session>(m_dictionary, organisation(number));
    }

    // The value of a settings row that exists.
    void setSetting(int number, const QString &value) const
    {
        auto s = session();
        data::TableAccess &table = s->template access<Settings>();
        ASSERT_TRUE(table.open());
        s->template record<Settings>().RB = qint16(number);
        ASSERT_TRUE(table.fetch(Settings::Key::Po_RB));
        s->template record<Settings>().PODACI = value;
        ASSERT_TRUE(table.update());
    }

    // Every settings row: its number and caption.
    QList<std::pair<int, QString>> settingRows() const
    {
        auto s = session();
        data::TableAccess &table = s->template access<Settings>();
        EXPECT_TRUE(table.open());
        QList<std::pair<int, QString>> rows;
        for (data::Result r = table.first(Settings::Key::Po_RB); r; r = table.next())
            rows << std::pair{int(s->template record<Settings>().RB), s->template record<Settings>().OPIS};
        return rows;
    }

    // Row 2 of the registration file.
    void registerWith(qint32 number, const QString &name) const
    {
        ASSERT_TRUE(QDir().mkpath(common::dataFolder()));
        auto s = session();
        data::TableAccess &file = s->template access<RegistrationFile>();
        ASSERT_TRUE(file.open());
        RegistrationFile &row = s->template record<RegistrationFile>();
        row.RB = 2;
        const bool exists = bool(file.fetch(RegistrationFile::Key::PO_RB));
        row.RB = 2;
        row.IDOOO = number;
        row.NAZIVOOO = name;
        ASSERT_TRUE(exists ? file.update() : file.insert());
    }

    // The start log's rows: "organisation|program|version|time".
    QStringList startLog() const
    {
        auto s = session();
        data::TableAccess &log = s->template access<StartLog>();
        EXPECT_TRUE(log.open());
        QStringList rows;
        for (data::Result r = log.first(StartLog::Key::PO_ID); r; r = log.next()) {
            const StartLog &row = s->template record<StartLog>();
            rows << QStringLiteral("%1|%2|%3|%4").arg(row.IDOOO).arg(row.APLIKACIJA, row.VERZIJA, row.VREME);
        }
        return rows;
    }

    // The embedded version database of the data folder.
    static data::ConnectionSettings versions()
    {
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.dataFolder = common::dataFolder();
        settings.databases.clear();
        settings.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("VERZIJE"));
        settings.databases.insert(QStringLiteral("VezaVerzije"), QStringLiteral("VERZIJE"));
        return settings;
    }

    // The update requests: "computer|program|old version".
    QStringList updateRequests() const
    {
        data::Session s(m_dictionary, versions());
        data::TableAccess &table = s.template access<Requests>();
        EXPECT_TRUE(table.open());
        QStringList rows;
        for (data::Result r = table.first(Requests::Key::PO_COMP); r; r = table.next()) {
            const Requests &row = s.template record<Requests>();
            rows << QStringLiteral("%1|%2|%3").arg(row.COMP_NAME, row.SH_PROG, row.STARA);
        }
        return rows;
    }

private:
    const data::Dictionary &m_dictionary;
};
