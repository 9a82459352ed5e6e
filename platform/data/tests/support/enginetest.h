#pragma once
// Tests that run once on each engine: SQLite files in a temporary data folder
// always, PostgreSQL when HERDBOOK_PG_URL names a server (skipped, and said so,
// without one), in schemas no other test uses at the same time: fresh ones of
// the test's own dropped afterwards, or the test program's own, every table of
// the dictionary made once and emptied after each test (made anew after a
// test that changed what they are).

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace data {
struct Dictionary;
}

namespace datatest {

struct KeptSchemas;

// The databases of one test on one engine.
class TestDatabases
{
public:
    TestDatabases() = default;
    TestDatabases(const TestDatabases &) = delete;
    TestDatabases &operator=(const TestDatabases &) = delete;
    ~TestDatabases();

    // Prepares `engine` ("sqlite" or "postgres") for the connections of
    // `dictionary` over the data folder `folder`, in fresh schemas on
    // PostgreSQL. False when PostgreSQL was asked for and no server is named.
    bool prepare(const std::string &engine, const data::Dictionary &dictionary, const QString &folder);
    bool isPostgres() const { return !m_schemaBase.isEmpty(); }
    // PostgreSQL, after prepare: the schemas of organisation 1 and of the
    // shared connections become a set the test program keeps for the tests
    // whose sessions name their tables by `names` (the dictionary's and the
    // run-time names), one test at a time: its tables as `fill` opened them
    // on the settings it is given when the set was made, empty. A set that
    // cannot be made leaves the test on its fresh schemas.
    void keep(const QString &names, const std::function<data::Result(const data::ConnectionSettings &)> &fill);
    bool isKept() const { return m_kept != nullptr; }
    // The settings of organisation `number`: its own organisation database,
    // every other connection shared by all organisations of the test.
    data::ConnectionSettings settings(int organisation = 1) const;
    // Ends the test's use of the server: drops every schema of its own, and
    // gives a kept set back emptied (dropped, to be made anew, when the test
    // changed its tables, columns, indexes, triggers or functions).
    void drop();

private:
    QStringList m_connections;
    QString m_folder;
    QString m_schemaBase;
    KeptSchemas *m_kept = nullptr;
};

// What a test's PostgreSQL schemas are at its start. Both hold nothing another
// test left; a test that looks at what the program makes (the schemas, the
// tables as it creates them, an upgrade, the version check) takes fresh ones.
enum class Schemas {
    Kept,    // every table of the dictionary there, empty (the program's set, emptied)
    Fresh,   // no tables: each made as the test opens it
};

// Parameter: "sqlite" or "postgres". `session` is connected to organisation 1.
class DatabaseTest : public ::testing::TestWithParam<const char *>
{
protected:
    explicit DatabaseTest(const data::Dictionary &dictionary, Schemas schemas = Schemas::Kept)
        : m_dictionary(dictionary), m_schemas(schemas)
    {
    }
    void SetUp() override;
    void TearDown() override;

    bool isPostgres() const { return databases.isPostgres(); }
    // A test that creates the tables it looks at: on PostgreSQL, `session` on
    // fresh schemas in place of kept ones (any other session of the test gone
    // first), the settings with them. Nothing on SQLite, whose files are
    // always the test's own.
    void freshDatabases();
    // A new, unconnected session on the test's databases (a second workstation, say).
    virtual std::unique_ptr<data::Session> newSession();

    // Runs a statement with named values; fails the test when it fails.
    void exec(const QString &sql, const QVariantMap &values = {});
    // The rows of a query, each as its values joined with '|'.
    QStringList rows(const QString &sql, const QVariantMap &values = {});
    // Makes the database refuse `event` ("INSERT", "UPDATE" or "DELETE") on the
    // rows of the table `label` that `when` names (over NEW and OLD; empty: every
    // row) with `message`: a trigger (over a function on PostgreSQL) in the
    // table's schema, until allowStatements(label) or the end of the test.
    void refuseStatements(const QString &label, const QString &event, const QString &when = QString(),
                          const QString &message = QStringLiteral("refused"));
    // Lifts every refusal of the table `label`.
    void allowStatements(const QString &label);

    const data::Dictionary &dictionary() const { return m_dictionary; }

    TestDatabases databases;
    data::ConnectionSettings settings;
    std::unique_ptr<data::Session> session;
    QTemporaryDir folder;

private:
    // The table `label` as the session's statements name it (its schema, or
    // the attached database on SQLite, before a dot when it has one).
    QString tableName(const QString &label);

    // The names the tables of newSession() have, as the kept sets know them.
    QString tableNames();

    const data::Dictionary &m_dictionary;
    const Schemas m_schemas;
    QList<std::pair<QString, QString>> m_refusals;   // the table's label and the trigger's name
};

std::string engineName(const ::testing::TestParamInfo<const char *> &info);

// PostgreSQL: ends the server's session of `session` from `other` (as a
// restart or an administrator ends it) and waits until its backend is gone.
void endServerSession(data::Session &session, data::Session &other);

// Inserts one row of `Record` through its table manager (opened when needed):
// the session's record buffer blank, then `fill(record)`. A refused insert
// fails the test with the table and the reason, and answers false.
//
//     datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SIFRA = "21000"; m.NAZIV = "Novi Sad"; });
template<class Record, class Fill>
bool insertRow(data::Session &session, Fill &&fill)
{
    data::TableAccess &access = session.access<Record>();
    data::Result r = access.open();
    if (r) {
        Record &record = session.record<Record>();
        record = Record();
        std::forward<Fill>(fill)(record);
        r = access.insert();
    }
    EXPECT_TRUE(r) << Record::def().label << ": " << r.text().toStdString();
    return r.ok();
}
template<class Record> bool insertRow(data::Session &session)
{
    return insertRow<Record>(session, [](Record &) {});
}

} // namespace datatest

// INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES);
#define HB_ENGINES ::testing::Values("sqlite", "postgres"), datatest::engineName
