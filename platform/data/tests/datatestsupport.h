#pragma once
// Sessions over the test dictionary on each engine: SQLite in a temporary data
// folder always, PostgreSQL when HERDBOOK_PG_URL names a server (in schemas of
// their own, dropped afterwards).

#include "platform/data/session.h"
#include "testdict_dict/dictionary.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace datatest {

// "sqlite" or "postgres".
class EngineTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override;
    void TearDown() override;

    bool isPostgres() const;
    // A new session on the test's databases (a second workstation, say).
    std::unique_ptr<data::Session> newSession();
    data::ConnectionSettings settings;
    std::unique_ptr<data::Session> session;
    QTemporaryDir folder;
};

std::string engineName(const ::testing::TestParamInfo<const char *> &info);

} // namespace datatest

#define HB_ENGINES ::testing::Values("sqlite", "postgres"), datatest::engineName
