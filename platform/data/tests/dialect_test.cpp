// The SQL each dialect produces: names across databases, temporary tables,
// DDL with the Serbian collation and optional keys, day numbers, limits,
// string functions and upsert. SQL Server is tested only at this level.

#include "platform/core/installationsettings.h"
#include "platform/data/dialect.h"
#include "platform/data/keyset.h"
#include "platform/data/tabledef.h"
#include "testdict_dict/dictionary.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/CENTRAL.h"
#include "testdict_dict/tables/LOCALNUM.h"
#include "testdict_dict/tables/MAJKE.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"
#include "testdict_dict/tables/TXT.h"
#include "testdict_dict/tables/WORK.h"
#include "testdict_dict/tables/WORK2.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using data::Dialect;
using data::Engine;

namespace {

// One table name as one engine should write it. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct NameCase
{
    const char *name;
    Engine engine;
    const char *database;
    const char *table;
    // True for a table of the organisation's own database. SQLite and SQL Server then leave the
    // database out of the name, while PostgreSQL writes it as the schema either way.
    bool organisation;
    const char *expected;
};

class DialectNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(DialectNames, QualifiesTablesByDatabase)
{
    const NameCase &c = GetParam();
    data::ConnectionSettings s;
    // Set for each case, to show that it touches GOO alone: DRVC_000 has no entry here and keeps
    // its three-part name on SQL Server.
    s.linkedServers.insert(QStringLiteral("GOO"), QStringLiteral("REGSRV"));
    auto d = Dialect::create(c.engine, s);
    EXPECT_EQ(d->tableName(QString::fromUtf8(c.database), QString::fromUtf8(c.table), c.organisation).toStdString(), c.expected);
}

// A leading # marks a temporary table. It is quoted with the # kept, and it loses its database on
// each of the three engines, because a temporary table belongs to the connection and not to a
// database or schema.
INSTANTIATE_TEST_SUITE_P(
    All, DialectNames,
    ::testing::Values(
        NameCase{"SqliteOrganisation", Engine::Sqlite, "DRVC_001", "GRLA", true, "\"GRLA\""},
        NameCase{"SqliteCentral", Engine::Sqlite, "DRVC_000", "EIZL", false, "\"DRVC_000\".\"EIZL\""},
        NameCase{"SqliteTemporary", Engine::Sqlite, "DRVC_001", "#tmp_mlist", true, "\"#tmp_mlist\""},
        NameCase{"PostgresOrganisation", Engine::Postgres, "DRVC_001", "GRLA", true, "\"drvc_001\".\"grla\""},
        NameCase{"PostgresCentral", Engine::Postgres, "DRVC_000", "KRAVE_HBBROJ", false, "\"drvc_000\".\"krave_hbbroj\""},
        NameCase{"PostgresTemporary", Engine::Postgres, "DRVC_001", "#zzz_ainc", true, "\"#zzz_ainc\""},
        NameCase{"SqlServerOrganisation", Engine::SqlServer, "DRVC_001", "GRLA", true, "[dbo].[GRLA]"},
        NameCase{"SqlServerCentral", Engine::SqlServer, "DRVC_000", "EIZL", false, "[DRVC_000].[dbo].[EIZL]"},
        NameCase{"SqlServerLinked", Engine::SqlServer, "GOO", "LINOC_ocene", false, "[REGSRV].[GOO].[dbo].[LINOC_ocene]"},
        NameCase{"SqlServerTemporary", Engine::SqlServer, "DRVC_001", "#tmp_x", true, "[#tmp_x]"}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST(SqlServerDialect, WritesTheSqlOfItsEngine)
{
    auto d = Dialect::create(Engine::SqlServer);
    // The dot is part of the column's name. Without the brackets SQL would read it as table Ovl,
    // column lice.
    EXPECT_EQ(d->quote(QStringLiteral("Ovl.lice")), QStringLiteral("[Ovl.lice]"));
    // Day 4 is 1801-01-01, so the offset comes off before the days are added: day 5 gives
    // 1801-01-02. The argument is put in parentheses so that an expression such as a + b is
    // shifted as a whole.
    EXPECT_EQ(d->dayToDate(QStringLiteral("DATUM")), QStringLiteral("DATEADD(day, (DATUM) - 4, '1801-01-01')"));
    // The inverse of dayToDate: 1801-01-02 is one day after the base date, and 1 + 4 gives day 5
    // again. Both must keep the same base and offset, or dates would drift on each round trip.
    EXPECT_EQ(d->dateToDay(QStringLiteral("d")), QStringLiteral("(DATEDIFF(day, '1801-01-01', d) + 4)"));
    // The caller passes the statement without its SELECT, because TOP has to stand between SELECT
    // and the column list, whereas LIMIT goes at the end.
    EXPECT_EQ(d->selectLimited(QStringLiteral("a FROM t ORDER BY a"), 50), QStringLiteral("SELECT TOP (50) a FROM t ORDER BY a"));
    EXPECT_EQ(d->concat({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("(a + b)"));
    EXPECT_EQ(d->length(QStringLiteral("x")), QStringLiteral("LEN(x)"));
    // The limit may also be a bound parameter. The parentheses are needed then, since TOP takes an
    // expression only inside them.
    EXPECT_EQ(d->selectLimited(QStringLiteral("a FROM t"), QStringLiteral(":n")), QStringLiteral("SELECT TOP (:n) a FROM t"));
    // A double negative: no character lies outside 0 to 9. So 123 passes and 12a does not, and an
    // empty string passes too, having no character to object to.
    EXPECT_EQ(d->digitsOnly(QStringLiteral("x")), QStringLiteral("x NOT LIKE '%[^0123456789]%'"));
    // The alias is updated, the table named after FROM, before the other tables.
    EXPECT_EQ(d->update(QStringLiteral("[dbo].[L]"), QStringLiteral("l"), QStringLiteral("A = g.A"), QStringLiteral("g.ID = l.ID"),
                        QStringLiteral("[dbo].[G] g")),
              QStringLiteral("UPDATE l SET A = g.A FROM [dbo].[L] AS l, [dbo].[G] g WHERE g.ID = l.ID"));
    // With an empty condition no WHERE is written, and the statement updates all rows of the
    // table.
    EXPECT_EQ(d->update(QStringLiteral("[dbo].[L]"), QStringLiteral("l"), QStringLiteral("A = 1"), QString()),
              QStringLiteral("UPDATE l SET A = 1 FROM [dbo].[L] AS l"));
    EXPECT_EQ(d->savepoint(QStringLiteral("s1")), QStringLiteral("SAVE TRANSACTION s1"));
    // The key column ID is matched on and left out of the UPDATE list, while the INSERT takes both
    // columns. A dot cannot stand in a parameter's name, so Ovl.lice is bound as :Ovl_lice;
    // whoever binds the values must use that form. The closing semicolon is required by MERGE.
    EXPECT_EQ(d->upsert(QStringLiteral("[dbo].[T]"), {QStringLiteral("ID"), QStringLiteral("Ovl.lice")}, {QStringLiteral("ID")}),
              QStringLiteral("MERGE INTO [dbo].[T] AS t USING (SELECT :ID AS [ID], :Ovl_lice AS [Ovl.lice]) AS s ON t.[ID] = s.[ID] "
                             "WHEN MATCHED THEN UPDATE SET t.[Ovl.lice] = s.[Ovl.lice] "
                             "WHEN NOT MATCHED THEN INSERT ([ID], [Ovl.lice]) VALUES (s.[ID], s.[Ovl.lice]);"));

    // The table's statement comes first, with the primary key inside it, and then one statement
    // for each other key, since an index needs its table to exist.
    const QStringList ddl = d->createTable(testdict::ANIMALS::def(), QStringLiteral("#tmp_animals"), QStringLiteral("DRVC_001"), true);
    ASSERT_EQ(ddl.size(), 3);
    EXPECT_TRUE(ddl[0].startsWith(QStringLiteral("CREATE TABLE [#tmp_animals] ([IDG] varchar(13) COLLATE Serbian_Latin_100_CI_AS, ")));
    EXPECT_TRUE(ddl[0].contains(QStringLiteral("[Ovl.lice] varchar(20)")));
    EXPECT_TRUE(ddl[0].contains(QStringLiteral("[CENA] decimal(9,2)")));
    EXPECT_TRUE(ddl[0].endsWith(QStringLiteral("PRIMARY KEY ([IDG]))")));
    // The index name is the table's name without its #, joined to the key's label without its
    // prefix: #tmp_animals and ANI:Po_Vlasniku give tmp_animals_Po_Vlasniku.
    EXPECT_EQ(ddl[1], QStringLiteral("CREATE INDEX [tmp_animals_Po_Vlasniku] ON [#tmp_animals] ([VLASNIK], [DATUM] DESC)"));
    // An optional key leaves out rows whose components are all blank.
    EXPECT_EQ(ddl[2], QStringLiteral("CREATE INDEX [tmp_animals_Po_Imenu] ON [#tmp_animals] ([IME]) "
                                     "WHERE ([IME] IS NOT NULL AND [IME] <> '')"));
}

// A keyset condition selects the rows beyond a given row in the sort order. When the columns all
// run the same way, one row comparison says this; otherwise it is spelled out column by column,
// and the values are repeated to match.
TEST(Keyset, RowValuesWhereTheEngineHasThemAndTheDirectionsAgree)
{
    using data::Internal::OrderColumn;
    // The flag marks a descending column.
    const QList<OrderColumn> up{{QStringLiteral("a"), false}, {QStringLiteral("b"), false}};
    const QList<OrderColumn> mixed{{QStringLiteral("a"), false}, {QStringLiteral("b"), true}};
    const QVariantList values{1, 2};
    // Checks the bound values itself and hands back the text for the caller to compare, so one
    // call covers both halves of the result.
    const auto sql = [&](Engine engine, const QList<OrderColumn> &columns, bool forward, bool inclusive,
                         QVariantList expected) {
        QVariantList params;
        const QString s = data::Internal::keysetCondition(*Dialect::create(engine), columns, values, forward, inclusive, &params);
        EXPECT_EQ(params, expected) << s.toStdString();
        return s;
    };
    for (Engine e : {Engine::Sqlite, Engine::Postgres}) {
        EXPECT_EQ(sql(e, up, true, false, {1, 2}), QStringLiteral("(a, b) > (?, ?)"));
        // Going backward turns the comparison round; the values and their order stay the same.
        EXPECT_EQ(sql(e, up, false, false, {1, 2}), QStringLiteral("(a, b) < (?, ?)"));
        EXPECT_EQ(sql(e, up, true, true, {1, 2}), QStringLiteral("(a, b) >= (?, ?)"));
        // Beyond the row a=1, b=2, with b descending: (1, 1) passes because b is below 2, (2, 9)
        // passes because a is above 1, and (1, 3) is refused. A single row comparison cannot
        // express this, as it would use the same direction for both columns. The leading a >= ?
        // follows from the rest and changes no result, but it bounds the first column by a plain
        // range. It is why the value 1 is bound three times.
        EXPECT_EQ(sql(e, mixed, true, false, {1, 1, 1, 2}), QStringLiteral("(a >= ? AND (a > ? OR (a = ? AND (b < ?))))"));
    }
    // SQL Server has no row values.
    EXPECT_EQ(sql(Engine::SqlServer, up, true, false, {1, 1, 1, 2}), QStringLiteral("(a >= ? AND (a > ? OR (a = ? AND (b > ?))))"));
    // An inclusive bound shows in the last column alone. On a the strict < must stay, because
    // equal values of a go on to be decided by b; with <= there, (1, 9) would wrongly count as
    // before (1, 2).
    EXPECT_EQ(sql(Engine::SqlServer, up, false, true, {1, 1, 1, 2}), QStringLiteral("(a <= ? AND (a < ? OR (a = ? AND (b <= ?))))"));
    // A single column needs no row comparison, even on an engine that has them.
    EXPECT_EQ(sql(Engine::Sqlite, up.mid(0, 1), true, false, {1}), QStringLiteral("a > ?"));
}

// A page statement's text is kept and bound anew with each row's values:
// the values alone, in the order the text's marks take them, for each form.
TEST(Keyset, ParamsAloneFollowTheMarksOfEachForm)
{
    using data::Internal::OrderColumn;
    // Three columns, so that there is a middle one: in the spelled-out form it is bound twice,
    // once for the strict comparison and once for equality, where the first column is bound three
    // times and the last once.
    const QList<OrderColumn> up{{QStringLiteral("a"), false}, {QStringLiteral("b"), false}, {QStringLiteral("c"), false}};
    const QList<OrderColumn> mixed{{QStringLiteral("a"), false}, {QStringLiteral("b"), true}, {QStringLiteral("c"), false}};
    const QVariantList values{1, 2, 3};
    struct Case
    {
        Engine engine;
        const QList<OrderColumn> *columns;
        // How many leading columns have a value. The condition then covers just those: two values
        // against three columns compare a and b and ignore c.
        qsizetype used;
        QVariantList expected;
    };
    // The spelled-out form of three columns takes 3 + 2 + 1 = 6 values, the row form takes 3. One
    // column takes one value on SQL Server too, and with no values there is nothing to bind.
    const Case cases[] = {
        {Engine::Postgres, &up, 3, {1, 2, 3}},
        {Engine::Sqlite, &up, 2, {1, 2}},
        {Engine::Postgres, &mixed, 3, {1, 1, 1, 2, 2, 3}},
        {Engine::SqlServer, &up, 3, {1, 1, 1, 2, 2, 3}},
        {Engine::SqlServer, &up, 1, {1}},
        {Engine::Sqlite, &up, 0, {}},
    };
    for (const Case &c : cases) {
        const auto dialect = Dialect::create(c.engine);
        const QVariantList used = values.mid(0, c.used);
        // The direction changes the comparison signs and must not change the values or their
        // order.
        for (const bool forward : {true, false}) {
            // The list for keysetParams starts with an entry already in it, to show that the
            // values are appended after earlier parameters and do not replace them.
            QVariantList withText, alone{QStringLiteral("before")};
            const QString sql = data::Internal::keysetCondition(*dialect, *c.columns, used, forward, false, &withText);
            data::Internal::keysetParams(*dialect, *c.columns, used, &alone);
            EXPECT_EQ(withText, c.expected) << sql.toStdString();
            EXPECT_EQ(alone, QVariantList{QStringLiteral("before")} + c.expected) << sql.toStdString();
            // One mark for each value. A surplus or a shortfall would shift the parameters that
            // follow in the same statement.
            EXPECT_EQ(sql.count(QLatin1Char('?')), c.expected.size()) << sql.toStdString();
        }
    }
}

TEST(SqliteDialect, AttachedDatabasesNameTheSchemaOnTheIndex)
{
    auto d = Dialect::create(Engine::Sqlite);
    const QStringList ddl = d->createTable(testdict::CENTRAL::def(), QStringLiteral("CENTRALTAB"), QStringLiteral("DRVC_000"), false);
    ASSERT_EQ(ddl.size(), 2);   // no primary key: the unique key becomes an index
    EXPECT_EQ(ddl[0], QStringLiteral("CREATE TABLE \"DRVC_000\".\"CENTRALTAB\" (\"OOO\" smallint, \"IDG\" varchar(13))"));
    // SQLite takes the schema on the index name and allows none on the table after ON; the table
    // is looked up in the index's own schema.
    EXPECT_EQ(ddl[1], QStringLiteral("CREATE UNIQUE INDEX \"DRVC_000\".\"CENTRALTAB_Po_ID\" ON \"CENTRALTAB\" (\"OOO\", \"IDG\")"));
    // TEMP puts the table in the connection's temporary schema, so DRVC_001 does not appear. The
    // text key is collated with HB_SR here, unlike the IDG column of the central table above.
    EXPECT_EQ(d->createTable(testdict::WORK::def(), QStringLiteral("#tmp_w"), QStringLiteral("DRVC_001"), true)[0],
              QStringLiteral("CREATE TEMP TABLE \"#tmp_w\" (\"REC_ID\" varchar(20) COLLATE HB_SR, \"R_LONG\" integer, PRIMARY KEY (\"REC_ID\"))"));
}

TEST(PostgresDialect, KeepsNamesInLowerCaseAndUsesTheSerbianCollation)
{
    auto d = Dialect::create(Engine::Postgres);
    // PostgreSQL compares quoted names exactly and folds unquoted ones to lower case. Quoting in
    // lower case lets both spellings reach the same column.
    EXPECT_EQ(d->quote(QStringLiteral("Ovl.lice")), QStringLiteral("\"ovl.lice\""));
    // Adding an integer to a date adds days in PostgreSQL, so no date function is needed. The base
    // date and the offset 4 are the same as on SQL Server, which keeps stored day numbers equal
    // across engines.
    EXPECT_EQ(d->dayToDate(QStringLiteral("n")), QStringLiteral("(DATE '1801-01-01' + ((n) - 4))"));
    EXPECT_EQ(d->selectLimited(QStringLiteral("a FROM t"), 1), QStringLiteral("SELECT a FROM t LIMIT 1"));
    // Here the table itself follows UPDATE and carries the alias, and FROM lists just the other
    // tables. Naming the target again in FROM would join it to itself as a second table.
    EXPECT_EQ(d->update(QStringLiteral("l"), QStringLiteral("x"), QStringLiteral("A = g.A"), QStringLiteral("g.ID = x.ID"),
                        QStringLiteral("g")),
              QStringLiteral("UPDATE l AS x SET A = g.A FROM g WHERE g.ID = x.ID"));
    // The folded text is compared by its bytes, under the C collation, so the result does not
    // depend on the language rules of the database.
    EXPECT_EQ(d->fold(QStringLiteral("x")), QStringLiteral("(public.hb_fold(x) COLLATE \"C\")"));
    // The collation is named with its schema, public, so that it is found whichever organisation's
    // schema is in use.
    EXPECT_TRUE(d->createTable(testdict::PLACES::def(), QStringLiteral("PLACES"), QStringLiteral("DRVC_001"), true)[0]
                    .contains(QStringLiteral("\"sifra\" varchar(5) COLLATE public.hb_sr")));
}

TEST(ConnectionSettings, TheServerEntryChoosesTheEngine)
{
    using S = data::ConnectionSettings;
    EXPECT_EQ(S::fromServerEntry(QStringLiteral("local")).engine, Engine::Sqlite);
    // An empty entry means the same as local.
    EXPECT_EQ(S::fromServerEntry(QString()).engine, Engine::Sqlite);
    const S pg = S::fromServerEntry(QStringLiteral("postgres://db.example:5433"));
    EXPECT_EQ(pg.engine, Engine::Postgres);
    EXPECT_EQ(pg.host, QStringLiteral("db.example"));
    EXPECT_EQ(pg.port, 5433);
    // The URL names no user, and none is filled in from elsewhere.
    EXPECT_TRUE(pg.user.isEmpty());
    // The text is neither local nor a postgres URL, so it is taken as a SQL Server name. The
    // instance after the backslash stays in the host.
    const S ms = S::fromServerEntry(QStringLiteral("SRV\\SQLEXPRESS"));
    EXPECT_EQ(ms.engine, Engine::SqlServer);
    EXPECT_EQ(ms.host, QStringLiteral("SRV\\SQLEXPRESS"));
    S org = S::fromServerEntry(QStringLiteral("local"));
    // Until an organisation is set the name holds XXX in place of the number, so setOrganisation
    // has to come before tables are opened.
    EXPECT_EQ(org.organisationDatabase(), QStringLiteral("DRVC_XXX"));
    org.setOrganisation(7);
    // The number is padded to three digits: 7 becomes 007.
    EXPECT_EQ(org.organisationDatabase(), QStringLiteral("DRVC_007"));
    // The central database keeps its number 000 whichever organisation is chosen.
    EXPECT_EQ(org.databaseOf(QStringLiteral("VezaCentralna")), QStringLiteral("DRVC_000"));
    EXPECT_EQ(org.databaseOf(QStringLiteral("VezaGOOTranzit")), QStringLiteral("GOO_Tranzit"));
}

TEST(ConnectionSettings, CentralDatabasesOnAnotherSqlServerAreReachedThroughALinkedServer)
{
    QTemporaryDir dir;
    core::InstallationSettings inst(dir.filePath(QStringLiteral("install.ini")));
    // The central database is on a server other than the one in the entry below, so its tables can
    // be reached only through a linked server.
    inst.setDatabase(core::InstallationSettings::Database::Central,
                     {QStringLiteral("CENTRAL\\SQL"), QStringLiteral("DRVC_000"), QStringLiteral("u"), QStringLiteral("p")});
    // Spelled in lower case on purpose: the entry below says ORGSRV, and the two must count as one
    // server.
    inst.setDatabase(core::InstallationSettings::Database::Version,
                     {QStringLiteral("orgsrv"), QStringLiteral("VERZIJE"), QStringLiteral("u"), QStringLiteral("p")});
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("ORGSRV"));
    s.setOrganisation(12);
    // Needs the host from the server entry, since a database is linked only when its server
    // differs from that host.
    s.applyInstallation(inst);
    EXPECT_EQ(s.linkedServers.value(QStringLiteral("DRVC_000")), QStringLiteral("CENTRAL\\SQL"));
    EXPECT_FALSE(s.linkedServers.contains(QStringLiteral("VERZIJE")));   // the same server
    auto d = Dialect::create(s.engine, s);
    // Four parts: server, database, schema and table. The backslash needs no escaping inside the
    // brackets.
    EXPECT_EQ(d->tableName(s.databaseOf(QStringLiteral("VezaCentralna")), QStringLiteral("DRVLOG"), false),
              QStringLiteral("[CENTRAL\\SQL].[DRVC_000].[dbo].[DRVLOG]"));
    // The database is on the connected server, so three parts are enough.
    EXPECT_EQ(d->tableName(s.databaseOf(QStringLiteral("VezaVerzije")), QStringLiteral("LVER"), false),
              QStringLiteral("[VERZIJE].[dbo].[LVER]"));
}

TEST(GeneratedDictionary, DescribesEveryTableAsDeclared)
{
    const data::Dictionary &dict = testdict::dictionary();
    EXPECT_STREQ(dict.name, "testdict");
    const data::TableDef &a = testdict::ANIMALS::def();
    // The lookup ignores case and returns the very object that def() returns, so definitions can
    // be compared by address.
    EXPECT_EQ(dict.table("animals"), &a);
    EXPECT_EQ(a.fieldCount, testdict::ANIMALS::fieldCount);
    EXPECT_STREQ(a.fields[testdict::ANIMALS::Field::OVL_LICE].column, "Ovl.lice");
    // An array takes consecutive field indexes, counted from 0, while its columns are numbered
    // from 1: OCENE + 2 is the third element, OCENE_3.
    EXPECT_STREQ(a.fields[testdict::ANIMALS::Field::OCENE + 2].column, "OCENE_3");
    EXPECT_EQ(a.fields[testdict::ANIMALS::Field::DATUM].meaning, data::FieldMeaning::DayNumber);
    EXPECT_EQ(a.fields[testdict::ANIMALS::Field::PIME].maxChars, 9);
    EXPECT_EQ(a.fields[testdict::ANIMALS::Field::IME].maxChars, 20);
    // Keys are looked up by the full label, prefix included, and the result is the position in
    // keys.
    EXPECT_EQ(a.keyIndex("ANI:Po_Imenu"), testdict::ANIMALS::Key::Po_Imenu);
    EXPECT_TRUE(a.keys[testdict::ANIMALS::Key::Po_Imenu].has(data::KeyOptional));
    // Components are counted from 0, so this is DATUM, the second column of the key, which the SQL
    // Server index above writes as DESC.
    EXPECT_TRUE(a.keys[testdict::ANIMALS::Key::Po_Vlasniku].components[1].descending);
    // The block's fields come last, in its order.
    EXPECT_EQ(a.fieldIndex("ANI:B2"), testdict::ANIMALS::Field::B2);

    // Relations point at the related table and key; the other end has none.
    const data::TableDef &o = testdict::OWNERS::def();
    // Stops the test here if the count is wrong, before the entries are read by position.
    ASSERT_EQ(o.relationCount, 2);
    // A relation names its table by index within the dictionary and its key by position within
    // that table.
    EXPECT_EQ(o.relations[0].relatedTable, a.index);
    EXPECT_EQ(o.relations[0].relatedKey, testdict::ANIMALS::Key::Po_Vlasniku);
    EXPECT_EQ(o.relations[0].onUpdate, data::RelationMode::Cascade);
    EXPECT_EQ(o.relations[0].onDelete, data::RelationMode::Restrict);
    EXPECT_TRUE(a.relations[2].isOtherEnd());
    ASSERT_EQ(o.lookupCount, 1);
    EXPECT_STREQ(o.lookups[0].fieldLabel, "OWN:Mesto");
    EXPECT_EQ(o.lookups[0].field, testdict::OWNERS::Field::MESTO);

    // The alias shares the table's SQL name, fields and keys under its own prefix.
    const data::TableDef &m = testdict::MAJKE::def();
    EXPECT_EQ(m.aliasOf, a.index);
    EXPECT_STREQ(m.sqlName, "ANIMALS");
    EXPECT_STREQ(m.keys[0].label, "MAJ:Po_IDG");
    EXPECT_EQ(m.fieldCount, a.fieldCount);

    // Work tables sharing a name variable, and files.
    EXPECT_EQ(testdict::WORK::def().nameVariable, testdict::names::WorkName.index);
    EXPECT_EQ(testdict::WORK2::def().nameVariable, testdict::names::WorkName.index);
    EXPECT_EQ(testdict::WORK2::def().openMode, data::OpenDenyWrite);
    EXPECT_TRUE(testdict::WORK::def().workTable);
    EXPECT_EQ(testdict::LOCALNUM::def().kind, data::TableKind::LocalFile);
    EXPECT_EQ(testdict::TXT::def().kind, data::TableKind::TextFile);
    // The options are kept as one string, unparsed.
    EXPECT_STREQ(testdict::PLACES::def().options, "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE");
}

} // namespace
