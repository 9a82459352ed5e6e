#pragma once
// Sessions over the Krave dictionary on each engine: SQLite in a temporary data
// folder always, PostgreSQL when HERDBOOK_PG_URL names a server (in schemas of
// the test's own, dropped afterwards).

#include "krave_dict/dictionary.h"
#include "platform/data/session.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kravetest {

// Parameter: "sqlite" or "postgres".
class EngineTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override;
    void TearDown() override;

    bool isPostgres() const { return settings.engine == data::Engine::Postgres; }
    // A new session on the test's databases, every run-time name set (see testName).
    std::unique_ptr<data::Session> newSession();
    // The name a test gives a table whose name is set at run time: a plain table
    // of the organisation's database, or a local file in the data folder.
    static QString testName(const data::TableDef &table);
    // Stores testName(table) in the table's name variable (shared variables follow).
    static void nameTable(data::Session &session, const data::TableDef &table);

    data::ConnectionSettings settings;
    std::unique_ptr<data::Session> session;
    QTemporaryDir folder;
};

std::string engineName(const ::testing::TestParamInfo<const char *> &info);

} // namespace kravetest

#define KRAVE_ENGINES ::testing::Values("sqlite", "postgres"), kravetest::engineName
