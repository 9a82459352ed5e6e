#pragma once
// Where a start test's program keeps its databases: the embedded default, or
// schemas of the run's own on the PostgreSQL test server (HERDBOOK_PG_URL),
// the organisation's and the central ones, named by a stem of the program's
// and the process's id. A program's start fixture takes these members with
// its shell fixture, and keeps the installation settings it points.

#include "common/frame/connectionwindow.h"
#include "common/frame/services.h"

#include "platform/core/installationsettings.h"
#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <gtest/gtest.h>

#include <utility>

namespace shelltest {

class StartDatabases
{
protected:
    // The organisation's and the central databases on the test's server, in
    // schemas of this run's own (`stem` and the process id): written into
    // `installation`, with the organisation's number into the data folder.
    // Skips the test without HERDBOOK_PG_URL.
    void preparePostgresSchemas(core::InstallationSettings &installation, const QString &stem)
    {
        const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
        if (url.isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        const QUrl address(url);
        server = QStringLiteral("postgres://%1:%2%3").arg(address.host()).arg(address.port()).arg(address.path());
        login = address.userName(QUrl::FullyDecoded);
        password = address.password(QUrl::FullyDecoded);
        const qint64 pid = QCoreApplication::applicationPid();
        organisation = 100 + int(pid % 800);
        base = stem + QString::number(pid);
        using D = core::InstallationSettings::Database;
        installation.setDefaultServer(server);
        for (const auto &[which, suffix] : {std::pair{D::Central, "_cen"}, std::pair{D::Registry, "_goo"},
                                            std::pair{D::Transit, "_tr"}, std::pair{D::Version, "_ver"}})
            installation.setDatabase(which, {server, base + QLatin1String(suffix), login, password});
        ASSERT_TRUE(installation.save());
        ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), organisation));
    }

    // What every session of the program connects with (as the start makes it).
    data::ConnectionSettings startSettings(const core::InstallationSettings &installation) const
    {
        common::ConnectionEntry entry;
        entry.server = server;
        entry.login = login;
        entry.password = password;
        entry.organisation = organisation;
        return common::connectionSettings(entry, installation, common::dataFolder());
    }

    // Drops the run's schemas of `settings` through `session`, each that stays a failure.
    static void dropSchemas(data::Session &session, const data::ConnectionSettings &settings)
    {
        for (const QString &schema : settings.databases) {
            if (!session.connection().exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema.toLower())))
                ADD_FAILURE() << "schema " << schema.toStdString() << " stays";
        }
    }

    QString server = QStringLiteral("local");
    QString login, password;
    int organisation = 1;   // the embedded default's
    QString base;           // the PostgreSQL schemas' stem
};

} // namespace shelltest
