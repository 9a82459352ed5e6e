// A logical database's name comes from the settings: on PostgreSQL its schema
// is looked for and made with the name bound and quoted, so a quote in it
// neither breaks the opening nor reaches the statement's text.

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

TEST(SchemaNames, ADatabaseNamedWithAQuoteOpensAndHasItsSchemaMade)
{
    const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
    if (url.isEmpty())
        GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
    data::ConnectionSettings settings = data::ConnectionSettings::fromPostgresUrl(url);
    const QString name = QStringLiteral("hb_org_%1' OR 'a'='a").arg(QCoreApplication::applicationPid());
    const QString schema = name.toLower();
    settings.databases.clear();
    settings.databases.insert(QStringLiteral("VezaSQL"), name);

    auto schemas = [&settings, &schema] {
        data::ConnectionSettings plain = settings;
        plain.databases.clear();
        data::Connection c(plain, QStringLiteral("hb_schemanames_probe"));
        EXPECT_TRUE(c.open());
        QSqlQuery q = c.query();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM pg_namespace WHERE nspname = ?"));
        q.addBindValue(schema);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    };
    auto drop = [&settings, &schema] {
        data::ConnectionSettings plain = settings;
        plain.databases.clear();
        data::Connection c(plain, QStringLiteral("hb_schemanames_drop"));
        if (c.open())
            (void)c.exec(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(QString(schema).replace(QStringLiteral("\""), QStringLiteral("\"\""))));
    };
    drop();
    ASSERT_EQ(schemas(), 0);
    {
        data::Connection c(settings, QStringLiteral("hb_schemanames"));
        const data::Result r = c.open();
        EXPECT_TRUE(r) << r.text().toStdString();
    }
    EXPECT_EQ(schemas(), 1);
    {   // opened again, the schema is found, not made twice
        data::Connection c(settings, QStringLiteral("hb_schemanames_again"));
        const data::Result r = c.open();
        EXPECT_TRUE(r) << r.text().toStdString();
    }
    EXPECT_EQ(schemas(), 1);
    drop();
}

} // namespace
