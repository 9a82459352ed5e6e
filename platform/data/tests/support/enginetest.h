#pragma once
// Tests that run once on each engine: SQLite files in a temporary data folder
// always, PostgreSQL when HERDBOOK_PG_URL names a server, in schemas of the
// test's own that are dropped afterwards (skipped, and said so, without one).

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace data {
struct Dictionary;
}

namespace datatest {

// The databases of one test on one engine.
class TestDatabases
{
public:
    // Prepares `engine` ("sqlite" or "postgres") for the connections of
    // `dictionary` over the data folder `folder`. False when PostgreSQL was
    // asked for and no server is named.
    bool prepare(const std::string &engine, const data::Dictionary &dictionary, const QString &folder);
    bool isPostgres() const { return !m_schemaBase.isEmpty(); }
    // The settings of organisation `number`: its own organisation database,
    // every other connection shared by all organisations of the test.
    data::ConnectionSettings settings(int organisation = 1) const;
    // Drops every schema the test's organisations had on the server.
    void drop() const;

private:
    QStringList m_connections;
    QString m_folder;
    QString m_schemaBase;
};

// Parameter: "sqlite" or "postgres". `session` is connected to organisation 1.
class DatabaseTest : public ::testing::TestWithParam<const char *>
{
protected:
    explicit DatabaseTest(const data::Dictionary &dictionary) : m_dictionary(dictionary) {}
    void SetUp() override;
    void TearDown() override;

    bool isPostgres() const { return databases.isPostgres(); }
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
    // SQLite: makes the file of the table `label` full for `event` on the rows
    // `when` names, as a disk with no room left would be: the write takes
    // pages the file may no longer grow by (a trigger adds a large row, and
    // the file is held to the pages it has on the connection of `writer`,
    // the test's session when none), until allowStatements(label).
    void fillFileAt(const QString &label, const QString &event, const QString &when = QString(),
                    data::Session *writer = nullptr);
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

    const data::Dictionary &m_dictionary;
    QList<std::pair<QString, QString>> m_refusals;   // the table's label and the trigger's name
    QList<std::pair<QString, data::Session *>> m_held;   // a table's label and a session held to its file's pages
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
