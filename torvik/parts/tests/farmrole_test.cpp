// The farm's own login on PostgreSQL as the README sets it up: it reads the
// organisation's tables, row level security keeps it to its owner's animals
// and their rows, and it cannot change what it reads.

#include "torviktest.h"

#include "krave_dict/tables/Promene.h"
#include "platform/data/connection.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace {

// Holds the name shared by the PostgreSQL role and the Qt connection that logs in as it, so that
// TearDown can remove both even when an assertion ends the test early.
class FarmRoleTest : public torviktest::TorvikTest
{
protected:
    void TearDown() override
    {
        // Still empty when the test was skipped before naming a role, so there is nothing to drop.
        if (!role.isEmpty()) {
            QSqlDatabase::removeDatabase(role);
            // PostgreSQL refuses to drop a role that grants or policies still mention; DROP OWNED
            // clears those first.
            exec(QStringLiteral("DROP OWNED BY %1").arg(role));
            exec(QStringLiteral("DROP ROLE %1").arg(role));
        }
        TorvikTest::TearDown();
    }

    QString role;
};

INSTANTIATE_TEST_SUITE_P(Engines, FarmRoleTest, KRAVE_ENGINES);

QString schemaOf(const QString &table)
{
    // Everything before the last dot: "a.grla" gives "a", and a name without a dot gives an empty
    // string.
    return table.section(QLatin1Char('.'), 0, -2);
}

TEST_P(FarmRoleTest, AFarmLoginSeesOnlyItsOwnersAnimalsAndChangesNothing)
{
    if (!isPostgres())
        GTEST_SKIP() << "a login with row level security is PostgreSQL's";
    herd.animal(QStringLiteral("RS0000001201"), QStringLiteral("0012"))
        .animal(QStringLiteral("RS0000009901"), QStringLiteral("0099"))
        .calving(QStringLiteral("RS0000001201"), core::dayNumber(2025, 3, 1), 1)
        .calving(QStringLiteral("RS0000009901"), core::dayNumber(2025, 3, 2), 1);
    const QString grla = session->access(krave::GRLA::def()).sqlName();
    const QString promene = session->access(krave::Promene::def()).sqlName();
    // Roles belong to the whole server, not to one schema, so the process id keeps test runs at
    // the same time apart. The name is lower case because unquoted SQL folds it so, while the
    // login below passes it as written.
    role = QStringLiteral("farma_0012_t%1").arg(QCoreApplication::applicationPid());
    // The farm login's statements of the users' guide, for this test's schema.
    for (const QString &sql : {
             QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'farma'"),
             QStringLiteral("GRANT USAGE ON SCHEMA %2 TO %1"),
             QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %2 TO %1"),
             QStringLiteral("ALTER TABLE %3 ENABLE ROW LEVEL SECURITY"),
             QStringLiteral("CREATE POLICY %1 ON %3 FOR SELECT TO %1 USING (sh_vlasnika = '0012')"),
             QStringLiteral("ALTER TABLE %4 ENABLE ROW LEVEL SECURITY"),
             QStringLiteral("CREATE POLICY %1 ON %4 FOR SELECT TO %1 USING (idg IN (SELECT idg FROM %3))"),
         })
    {
        QString text = sql;
        // Replaced by marker, not with arg(), which fills the lowest number present: "ALTER TABLE
        // %3" would then receive the role's name.
        text.replace(QStringLiteral("%1"), role).replace(QStringLiteral("%2"), schemaOf(grla));
        text.replace(QStringLiteral("%3"), grla).replace(QStringLiteral("%4"), promene);
        const data::Result r = session->connection().exec(text);
        ASSERT_TRUE(r) << text.toStdString() << ": " << r.text().toStdString();
    }

    const QUrl server(qEnvironmentVariable("HERDBOOK_PG_URL"));
    QSqlDatabase farm = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), role);
    farm.setHostName(server.host());
    farm.setPort(server.port(5432));
    farm.setDatabaseName(server.path().mid(1));
    farm.setUserName(role);
    farm.setPassword(QStringLiteral("farma"));
    ASSERT_TRUE(farm.open()) << farm.lastError().text().toStdString();
    {
        // The query lives in this block so that it is gone before its connection is closed.
        QSqlQuery q(farm);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT idg FROM %1 ORDER BY idg").arg(grla))) << q.lastError().text().toStdString();
        QStringList seen;
        while (q.next())
            seen << q.value(0).toString().trimmed();
        EXPECT_EQ(seen, QStringList{QStringLiteral("RS0000001201")});
        // The policy here names no owner: its subquery reads GRLA as the farm's role, so the
        // policy on GRLA has already narrowed it to 0012.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT idg FROM %1").arg(promene)));
        seen.clear();
        while (q.next())
            seen << q.value(0).toString().trimmed();
        EXPECT_EQ(seen, QStringList{QStringLiteral("RS0000001201")});
        // Only SELECT was granted, so the statement itself fails; row filtering alone would let it
        // succeed on the visible rows.
        EXPECT_FALSE(q.exec(QStringLiteral("UPDATE %1 SET ime_grla = 'X'").arg(grla)));
        EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM %1").arg(promene)));
    }
    farm.close();
    // Counted through the test's own session, which the policies do not bind: a role able to
    // enable them owns the table or is a superuser, and both are exempt.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {GRLA}")).value(0), QStringLiteral("2"));
}

} // namespace
