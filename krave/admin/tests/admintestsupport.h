#pragma once
// Sessions over the Krave dictionary on each engine (SQLite in a temporary
// data folder always, PostgreSQL when HERDBOOK_PG_URL names a server, in
// schemas of the test's own), and tables as an older program made them.

#include "krave_dict/dictionary.h"
#include "platform/data/session.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (const QString &s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}
QT_END_NAMESPACE

namespace admintest {

class EngineTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override;
    void TearDown() override;

    bool isPostgres() const { return settings.engine == data::Engine::Postgres; }
    std::unique_ptr<data::Session> newSession();
    // Creates the table with every declared column but `without` (no keys).
    void createOldTable(const char *label, const QStringList &without);
    // Opens the table (made whole when missing) and closes it again.
    void createTable(const char *label);
    // Runs a statement with named values; fails the test when it fails.
    void exec(const QString &sql, const QVariantMap &values = {});
    // The rows of a query, each as its values joined with '|'.
    QStringList rows(const QString &sql, const QVariantMap &values = {});

    data::ConnectionSettings settings;
    std::unique_ptr<data::Session> session;
    QTemporaryDir folder;
};

std::string engineName(const ::testing::TestParamInfo<const char *> &info);

} // namespace admintest

#define ADMIN_ENGINES ::testing::Values("sqlite", "postgres"), admintest::engineName
