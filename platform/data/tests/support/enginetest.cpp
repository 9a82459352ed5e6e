#include "enginetest.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace datatest {

namespace {
QAtomicInt counter;
const QString organisationConnection = QStringLiteral("VezaSQL");

// The connection that empties and drops the tests' schemas, one for the whole
// test program: a connection of its own for each test was a server process
// started, logged in and filled with the catalogue again for every test on
// PostgreSQL (a small test's whole time over again). It names no schema of
// its own, so opening it makes none; it goes with the application, and the
// schemas the program kept with it.
struct Server
{
    std::unique_ptr<data::Connection> connection;
    std::vector<std::unique_ptr<KeptSchemas>> kept;
    QSet<QString> unkeepable;   // the names of sets that could not be made
};
Server &server();
data::Connection *schemaDropper();

// A LIKE pattern of every schema of the stem `base`: its own underscore
// matched as itself, or a test with process 326 and counter 0 takes
// "t32680_1_org1" of a test running beside it (process numbers wrap to small ones).
QString schemasOf(const QString &base)
{
    return QString(base).replace(QLatin1Char('_'), QLatin1String("\\_")) + QLatin1String("\\_%");
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Drops every schema of the stem `base`; false when one stays.
bool dropSchemas(data::Connection &connection, const QString &base)
{
    QStringList schemas;
    {
        QSqlQuery list = connection.query();
        if (list.exec(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname LIKE '%1'").arg(schemasOf(base))))
            while (list.next())
                schemas << list.value(0).toString();
    }
    bool dropped = true;
    for (const QString &schema : std::as_const(schemas)) {
        const data::Result r = connection.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(quoted(schema)));
        EXPECT_TRUE(r) << "schema " << schema.toStdString() << " left on the server: " << r.text().toStdString();
        dropped = dropped && r.ok();
    }
    return dropped;
}

// What the schemas of `base` are, a line an object (kind, schema, name, then
// all that makes it what it is): two sets with the same lines hold the same
// tables, columns, defaults, keys, indexes, triggers, functions, types, views,
// rules, policies, sequences, comments and privileges. Empty when the
// catalogue could not be read.
QStringList catalogueOf(data::Connection &connection, const QString &base)
{
    static const QString sql = QStringLiteral(R"(
WITH ns AS (SELECT oid, nspname FROM pg_namespace WHERE nspname LIKE '%1'),
rel AS (SELECT c.oid, c.relname, c.relkind, ns.nspname FROM pg_class c JOIN ns ON ns.oid = c.relnamespace)
SELECT concat_ws(E'\t', 'schema', nspname, '', nspacl::text, pg_get_userbyid(n.nspowner))
  FROM pg_namespace n WHERE oid IN (SELECT oid FROM ns)
UNION ALL
SELECT concat_ws(E'\t', 'rel', r.nspname, r.relname, c.relkind, c.relpersistence, c.reloptions::text, c.relacl::text,
                 c.relrowsecurity, c.relforcerowsecurity, c.relreplident, c.relispartition, c.reltablespace,
                 pg_get_userbyid(c.relowner), c.relhassubclass)
  FROM rel r JOIN pg_class c ON c.oid = r.oid WHERE r.relkind NOT IN ('i', 'I')
UNION ALL
SELECT concat_ws(E'\t', 'col', r.nspname, r.relname, a.attnum, a.attname, format_type(a.atttypid, a.atttypmod),
                 a.attnotnull, a.attisdropped, a.attidentity, a.attgenerated, a.attcollation, a.attacl::text,
                 a.attoptions::text, a.attstattarget, pg_get_expr(d.adbin, d.adrelid))
  FROM rel r JOIN pg_attribute a ON a.attrelid = r.oid AND a.attnum > 0
  LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
UNION ALL
SELECT concat_ws(E'\t', 'idx', r.nspname, t.relname, r.relname, pg_get_indexdef(i.indexrelid), i.indisclustered,
                 i.indisvalid, i.indisreplident, c.reloptions::text)
  FROM rel r JOIN pg_index i ON i.indexrelid = r.oid JOIN pg_class c ON c.oid = r.oid JOIN pg_class t ON t.oid = i.indrelid
UNION ALL
SELECT concat_ws(E'\t', 'con', r.nspname, r.relname, k.conname, pg_get_constraintdef(k.oid), k.condeferrable,
                 k.condeferred, k.convalidated)
  FROM rel r JOIN pg_constraint k ON k.conrelid = r.oid
UNION ALL
SELECT concat_ws(E'\t', 'con', ns.nspname, '', k.conname, pg_get_constraintdef(k.oid))
  FROM ns JOIN pg_constraint k ON k.connamespace = ns.oid AND k.conrelid = 0
UNION ALL
SELECT concat_ws(E'\t', 'trg', r.nspname, r.relname, t.tgname, pg_get_triggerdef(t.oid), t.tgenabled)
  FROM rel r JOIN pg_trigger t ON t.tgrelid = r.oid AND NOT t.tgisinternal
UNION ALL
SELECT concat_ws(E'\t', 'rule', r.nspname, r.relname, w.rulename, pg_get_ruledef(w.oid), w.ev_enabled)
  FROM rel r JOIN pg_rewrite w ON w.ev_class = r.oid
UNION ALL
SELECT concat_ws(E'\t', 'pol', r.nspname, r.relname, p.polname, p.polcmd, p.polpermissive, p.polroles::text,
                 pg_get_expr(p.polqual, p.polrelid), pg_get_expr(p.polwithcheck, p.polrelid))
  FROM rel r JOIN pg_policy p ON p.polrelid = r.oid
UNION ALL
SELECT concat_ws(E'\t', 'seq', r.nspname, r.relname, s.seqtypid, s.seqstart, s.seqincrement, s.seqmax, s.seqmin,
                 s.seqcache, s.seqcycle)
  FROM rel r JOIN pg_sequence s ON s.seqrelid = r.oid
UNION ALL
SELECT concat_ws(E'\t', 'comment', r.nspname, r.relname, d.objsubid, d.description)
  FROM rel r JOIN pg_description d ON d.objoid = r.oid AND d.classoid = 'pg_class'::regclass
UNION ALL
SELECT concat_ws(E'\t', 'fn', ns.nspname, p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')',
                 p.prokind, p.prorettype::regtype::text, p.provolatile, p.prosecdef, p.proconfig::text,
                 p.proacl::text, md5(p.prosrc))
  FROM ns JOIN pg_proc p ON p.pronamespace = ns.oid
UNION ALL
SELECT concat_ws(E'\t', 'type', ns.nspname, t.typname, t.typtype, t.typrelid <> 0, t.typacl::text)
  FROM ns JOIN pg_type t ON t.typnamespace = ns.oid
UNION ALL
SELECT concat_ws(E'\t', 'other', ns.nspname, x.kind, x.name)
  FROM ns JOIN (SELECT 'collation' AS kind, collname::text AS name, collnamespace AS nsp FROM pg_collation
                UNION ALL SELECT 'operator', oprname::text, oprnamespace FROM pg_operator
                UNION ALL SELECT 'statistics', stxname::text, stxnamespace FROM pg_statistic_ext
                UNION ALL SELECT 'conversion', conname::text, connamespace FROM pg_conversion
                UNION ALL SELECT 'text search', cfgname::text, cfgnamespace FROM pg_ts_config) x ON x.nsp = ns.oid
)");
    QStringList lines;
    QSqlQuery q = connection.query();
    if (!q.exec(sql.arg(schemasOf(base))))
        return {};
    while (q.next())
        lines << q.value(0).toString();
    lines.sort();
    return lines;
}

// How a kept set the test changed is brought back to the set as made.
enum class Restored {
    Same,      // what the test added taken away: the set as made
    Refill,    // the tables the test changed dropped, to be made again by the next test's sessions
    Rebuild,   // changed otherwise: the set is dropped and made anew
};

// Brings the catalogue `now` of a kept set back to `made`: takes away what a
// test added beside the tables it was made with (tables, views, sequences,
// indexes, triggers, functions and types of its own, and the schemas of other
// organisations), then drops the tables it changed (their columns, keys,
// indexes, triggers, rules, policies or comments).
Restored restore(data::Connection &connection, const QStringList &made, QStringList now, const QString &base)
{
    const auto fields = [](const QString &line) { return line.split(QLatin1Char('\t')); };
    // The kinds of line that belong to a table (the table's name after the schema's).
    const auto ofTable = [](const QString &kind) {
        return kind == QLatin1String("rel") || kind == QLatin1String("col") || kind == QLatin1String("idx")
               || kind == QLatin1String("con") || kind == QLatin1String("trg") || kind == QLatin1String("rule")
               || kind == QLatin1String("pol") || kind == QLatin1String("comment") || kind == QLatin1String("seq");
    };
    QSet<QString> schemas, objects;   // of the set as made: "schema", "kind schema.name[.name]"
    for (const QString &line : made) {
        const QStringList f = fields(line);
        if (f.size() < 3)
            continue;
        schemas << f[1];
        objects << f[0] + QLatin1Char(' ') + f[1] + QLatin1Char('.') + f[2];
        if (f[0] == QLatin1String("trg") || f[0] == QLatin1String("idx"))
            objects << f[0] + QLatin1Char(' ') + f[1] + QLatin1Char('.') + f[2] + QLatin1Char('.') + f.value(3);
    }
    QStringList drops;
    for (const QString &line : std::as_const(now)) {
        const QStringList f = fields(line);
        if (f.size() < 4 || std::binary_search(made.begin(), made.end(), line))
            continue;
        const QString &kind = f[0];
        const QString schema = quoted(f[1]);
        const QString object = f[1] + QLatin1Char('.') + f[2];
        if (!schemas.contains(f[1])) {
            if (kind == QLatin1String("schema"))
                drops << QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema);
        } else if (kind == QLatin1String("rel") && !objects.contains(QStringLiteral("rel ") + object)) {
            const QChar relkind = f[3].isEmpty() ? QLatin1Char('r') : f[3].at(0);
            const char *what = relkind == QLatin1Char('v')   ? "VIEW"
                               : relkind == QLatin1Char('m') ? "MATERIALIZED VIEW"
                               : relkind == QLatin1Char('S') ? "SEQUENCE"
                               : relkind == QLatin1Char('f') ? "FOREIGN TABLE"
                               : relkind == QLatin1Char('c') ? "TYPE"
                                                             : "TABLE";
            drops << QStringLiteral("DROP %1 IF EXISTS %2.%3 CASCADE").arg(QLatin1String(what), schema, quoted(f[2]));
        } else if ((kind == QLatin1String("idx") || kind == QLatin1String("trg"))
                   && objects.contains(QStringLiteral("rel ") + object)
                   && !objects.contains(kind + QLatin1Char(' ') + object + QLatin1Char('.') + f[3])) {
            drops << (kind == QLatin1String("idx")
                          ? QStringLiteral("DROP INDEX IF EXISTS %1.%2").arg(schema, quoted(f[3]))
                          : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2.%3").arg(quoted(f[3]), schema, quoted(f[2])));
        } else if (kind == QLatin1String("fn") && !objects.contains(QStringLiteral("fn ") + object)) {
            const qsizetype paren = f[2].indexOf(QLatin1Char('('));
            drops << QStringLiteral("DROP ROUTINE IF EXISTS %1.%2%3 CASCADE")
                         .arg(schema, quoted(f[2].left(paren)), f[2].mid(paren));
        } else if (kind == QLatin1String("type") && !objects.contains(QStringLiteral("type ") + object)) {
            drops << QStringLiteral("DROP TYPE IF EXISTS %1.%2 CASCADE").arg(schema, quoted(f[2]));
        }
    }
    // Schemas first, then tables (their indexes, triggers and types go with
    // them). What cannot be dropped shows when the catalogue is read again.
    std::stable_sort(drops.begin(), drops.end(), [](const QString &a, const QString &b) {
        const auto rank = [](const QString &s) {
            return s.startsWith(QLatin1String("DROP SCHEMA")) ? 0 : s.startsWith(QLatin1String("DROP TYPE")) ? 2 : 1;
        };
        return rank(a) < rank(b);
    });
    for (const QString &drop : std::as_const(drops))
        (void)connection.exec(drop);
    if (!drops.isEmpty())
        now = catalogueOf(connection, base);
    if (now == made)
        return Restored::Same;

    // The tables whose lines differ; any other difference is the set's end.
    QSet<QString> changed;
    for (const bool left : {true, false}) {
        const QStringList *side = left ? &made : &now;
        const QStringList &other = left ? now : made;
        for (const QString &line : *side) {
            if (std::binary_search(other.begin(), other.end(), line))
                continue;
            const QStringList f = fields(line);
            if (f.size() < 3 || !ofTable(f[0]) || !objects.contains(QStringLiteral("rel ") + f[1] + QLatin1Char('.') + f[2]))
                return Restored::Rebuild;
            changed << f[1] + QLatin1Char('.') + f[2];
        }
    }
    for (const QString &table : std::as_const(changed)) {
        const QString schema = table.section(QLatin1Char('.'), 0, 0), name = table.section(QLatin1Char('.'), 1);
        if (!connection.exec(QStringLiteral("DROP TABLE IF EXISTS %1.%2 CASCADE").arg(quoted(schema), quoted(name))))
            return Restored::Rebuild;
    }
    // Now the set as made without those tables (their lines and row types).
    now = catalogueOf(connection, base);
    QStringList expected;
    for (const QString &line : made) {
        const QStringList f = fields(line);
        const QString table = f.value(1) + QLatin1Char('.') + f.value(2);
        const QString rowType = f.value(1) + QLatin1Char('.') + f.value(2).mid(f.value(2).startsWith(QLatin1Char('_')) ? 1 : 0);
        if ((ofTable(f.value(0)) && changed.contains(table)) || (f.value(0) == QLatin1String("type") && changed.contains(rowType)))
            continue;
        expected << line;
    }
    return now == expected ? Restored::Refill : Restored::Rebuild;
}

// Empties the tables of a kept set and sets its sequences back to their
// start, in two statements: only the tables that have been written (a table
// no row was ever written to has no page) are truncated. False when the
// set is not as it was made and could not be brought back (tables the test
// changed are dropped, and the set marked to have them made again).
bool emptied(data::Connection &connection, KeptSchemas &set);
}

struct KeptSchemas
{
    QString names;      // the tables' names of the sessions it is for
    QString base;       // its schemas' stem
    QStringList made;   // catalogueOf() as made
    bool inUse = false;
    bool refill = false;   // tables dropped: the next test's sessions make them again
};

namespace {
Server &server()
{
    static Server s;
    return s;
}

data::Connection *schemaDropper()
{
    Server &s = server();
    if (!s.connection) {
        data::ConnectionSettings settings = data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"));
        settings.databases.clear();
        s.connection = std::make_unique<data::Connection>(settings, QStringLiteral("drop_test_schemas"));
        qAddPostRoutine([] {
            Server &at = server();
            if (at.connection && at.connection->open())
                for (const auto &set : at.kept)
                    dropSchemas(*at.connection, set->base);
            at.kept.clear();
            at.connection.reset();
        });
        // Schemas of an earlier program with this process's number (ended
        // before it dropped them) would be taken for this program's own.
        if (s.connection->open())
            dropSchemas(*s.connection, QStringLiteral("t%1").arg(QCoreApplication::applicationPid()));
    }
    return s.connection->open() ? s.connection.get() : nullptr;
}

bool emptied(data::Connection &connection, KeptSchemas &set)
{
    const QStringList now = catalogueOf(connection, set.base);
    if (now.isEmpty())
        return false;
    if (now != set.made) {
        const Restored restored = restore(connection, set.made, now, set.base);
        if (restored == Restored::Rebuild)
            return false;
        set.refill = restored == Restored::Refill;
    }
    // A table analysed (or vacuumed) by the test is dropped and made again,
    // as new as the others: its statistics would plan the next test's
    // statements, and the server keeps them past a TRUNCATE. The counters of
    // the ones emptied start again, so that the server's own analysis does
    // not come to a table emptied of many rows later.
    QSqlQuery written = connection.query();
    if (!written.exec(QStringLiteral(R"(
WITH ns AS (SELECT oid FROM pg_namespace WHERE nspname LIKE '%1'),
restarted AS (SELECT setval(s.seqrelid, s.seqstart, false) FROM pg_sequence s JOIN pg_class c ON c.oid = s.seqrelid
              WHERE c.relnamespace IN (SELECT oid FROM ns) AND pg_sequence_last_value(s.seqrelid) IS NOT NULL),
tables AS (SELECT c.oid, format('%I.%I', n.nspname, c.relname) AS name, pg_relation_size(c.oid) > 0 AS written,
                  c.reltuples >= 0 OR pg_stat_get_last_analyze_time(c.oid) IS NOT NULL
                  OR pg_stat_get_last_autoanalyze_time(c.oid) IS NOT NULL OR pg_stat_get_last_vacuum_time(c.oid) IS NOT NULL
                  OR pg_stat_get_last_autovacuum_time(c.oid) IS NOT NULL AS analysed
             FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE c.relnamespace IN (SELECT oid FROM ns) AND c.relkind IN ('r', 'p', 'm')),
counted AS (SELECT pg_stat_reset_single_table_counters(oid) FROM tables
             WHERE written AND NOT analysed
               AND has_function_privilege('pg_stat_reset_single_table_counters(oid)', 'EXECUTE'))
SELECT (SELECT count(*) FROM restarted) + (SELECT count(*) FROM counted),
       (SELECT string_agg(name, ', ') FROM tables WHERE written AND NOT analysed),
       (SELECT string_agg(name, ', ') FROM tables WHERE analysed)
)").arg(schemasOf(set.base)))
        || !written.next())
        return false;
    const QString tables = written.value(1).toString();
    const QString analysed = written.value(2).toString();
    written.finish();
    if (!analysed.isEmpty()) {
        if (!connection.exec(QStringLiteral("DROP TABLE %1 CASCADE").arg(analysed)))
            return false;
        set.refill = true;
    }
    return tables.isEmpty() || connection.exec(QStringLiteral("TRUNCATE %1 RESTART IDENTITY").arg(tables)).ok();
}
}

std::string engineName(const ::testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

void endServerSession(data::Session &session, data::Session &other)
{
    const auto scalar = [](data::Session &on, const QString &sql, qint64 pid) -> qint64 {
        data::Statement s(on, sql);
        if (pid != 0)
            s.bind(QStringLiteral("p"), pid);
        const data::Result r = s.exec();
        EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
        return r && s.next() ? s.value(0).toLongLong() : -1;
    };
    const qint64 pid = scalar(session, QStringLiteral("SELECT pg_backend_pid()"), 0);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(scalar(other, QStringLiteral("SELECT CASE WHEN pg_terminate_backend(:p) THEN 1 ELSE 0 END"), pid), 1);
    while (scalar(other, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"), pid) != 0)
        QCoreApplication::processEvents();
}

bool TestDatabases::prepare(const std::string &engine, const data::Dictionary &dictionary, const QString &folder)
{
    m_folder = folder;
    m_connections.clear();
    m_schemaBase.clear();
    for (int i = 0; i < dictionary.tableCount; ++i) {
        const QString connection = QString::fromUtf8(dictionary.tables[i]->connection);
        if (!connection.isEmpty() && !m_connections.contains(connection))
            m_connections << connection;
    }
    if (engine != "postgres")
        return true;
    if (qEnvironmentVariable("HERDBOOK_PG_URL").isEmpty())
        return false;
    (void)schemaDropper();   // an earlier program's schemas of this process number gone first
    m_schemaBase = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
    return true;
}

TestDatabases::~TestDatabases()
{
    if (m_kept)
        drop();
}

void TestDatabases::keep(const QString &names, const std::function<data::Result(const data::ConnectionSettings &)> &fill)
{
    Server &at = server();
    if (!isPostgres() || m_kept || at.unkeepable.contains(names))
        return;
    data::Connection *connection = schemaDropper();
    if (!connection)
        return;
    for (auto it = at.kept.begin(); it != at.kept.end(); ++it) {
        KeptSchemas &set = **it;
        if (set.inUse || set.names != names)
            continue;
        if (set.refill) {
            // The tables the last test changed, made again as a session makes them.
            const QString fresh = std::exchange(m_schemaBase, set.base);
            const bool same = fill(settings(1)) && catalogueOf(*connection, set.base) == set.made;
            m_schemaBase = fresh;
            if (!same) {
                dropSchemas(*connection, set.base);
                at.kept.erase(it);
                break;
            }
            set.refill = false;
        }
        set.inUse = true;   // the fresh schemas prepare named were not made yet
        m_kept = &set;
        m_schemaBase = set.base;
        return;
    }
    auto set = std::make_unique<KeptSchemas>();
    set->names = names;
    set->base = m_schemaBase;
    const data::Result filled = fill(settings(1));
    if (filled)
        set->made = catalogueOf(*connection, set->base);
    if (set->made.isEmpty()) {
        // The test runs on fresh schemas, and so do the next ones of these names.
        at.unkeepable.insert(names);
        std::fprintf(stderr, "The tables could not all be made once for the test program (%s): its tests make "
                             "them each.\n", qPrintable(filled.text()));
        drop();
        m_schemaBase = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
        return;
    }
    set->inUse = true;
    m_kept = set.get();
    at.kept.push_back(std::move(set));
}

data::ConnectionSettings TestDatabases::settings(int organisation) const
{
    data::ConnectionSettings s;
    if (isPostgres()) {
        s = data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"));
        for (const QString &connection : m_connections)
            s.databases.insert(connection, m_schemaBase + QLatin1Char('_') + connection.toLower());
        s.databases.insert(organisationConnection, m_schemaBase + QStringLiteral("_org%1").arg(organisation));
    } else {
        s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        s.setOrganisation(organisation);
    }
    s.dataFolder = m_folder;
    s.busyTimeoutMs = 10000;
    return s;
}

void TestDatabases::drop()
{
    if (!isPostgres())
        return;
    data::Connection *connection = schemaDropper();
    KeptSchemas *set = std::exchange(m_kept, nullptr);
    if (set && connection && emptied(*connection, *set)) {
        set->inUse = false;
        return;
    }
    if (set) {
        // Made anew for the next test that asks.
        auto &kept = server().kept;
        kept.erase(std::find_if(kept.begin(), kept.end(), [set](const auto &k) { return k.get() == set; }));
    }
    if (connection)
        dropSchemas(*connection, m_schemaBase);
}

void DatabaseTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    if (!databases.prepare(GetParam(), m_dictionary, folder.path()))
        GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
    settings = databases.settings(1);
    // HERDBOOK_PG_FRESH=1: every test on fresh schemas (to compare, or to
    // see a test pass as on a database the program has only begun).
    static const bool allFresh = qEnvironmentVariableIntValue("HERDBOOK_PG_FRESH") != 0;
    if (isPostgres() && m_schemas == Schemas::Kept && !allFresh) {
        databases.keep(tableNames(), [this](const data::ConnectionSettings &on) -> data::Result {
            // Every table a session of the test reaches on the server, made as it makes it.
            settings = on;
            std::unique_ptr<data::Session> maker = newSession();
            data::Result r = maker->connect();
            // A name two tables of their own share (declared otherwise, as
            // like as not) is left to the one a test opens.
            QHash<QString, int> declarations;
            const auto where = [&maker](const data::TableDef &t) {
                return QString::fromUtf8(t.connection).toLower() + QLatin1Char('.') + maker->nameOf(t).toLower();
            };
            for (int i = 0; i < m_dictionary.tableCount; ++i)
                if (m_dictionary.tables[i]->aliasOf < 0)
                    ++declarations[where(*m_dictionary.tables[i])];
            for (int i = 0; r && i < m_dictionary.tableCount; ++i) {
                const data::TableDef &t = *m_dictionary.tables[i];
                const QString name = maker->nameOf(t);
                if (t.kind != data::TableKind::Sql || !*t.connection || name.isEmpty() || data::Dialect::isTemporary(name)
                    || declarations.value(where(t)) > 1)
                    continue;
                data::TableAccess &access = maker->access(t);
                r = access.open();
                access.close();
            }
            return r;
        });
        settings = databases.settings(1);
    }
    session = newSession();
    const data::Result connected = session->connect();
    ASSERT_TRUE(connected) << connected.text().toStdString();
}

void DatabaseTest::freshDatabases()
{
    if (!databases.isKept())
        return;
    session.reset();
    databases.drop();
    ASSERT_TRUE(databases.prepare(GetParam(), m_dictionary, folder.path()));
    settings = databases.settings(1);
    session = newSession();
    const data::Result connected = session->connect();
    ASSERT_TRUE(connected) << connected.text().toStdString();
}

QString DatabaseTest::tableNames()
{
    const std::unique_ptr<data::Session> probe = newSession();
    QString names = QString::number(quintptr(&m_dictionary), 16);
    for (int i = 0; i < m_dictionary.tableCount; ++i)
        names += QLatin1Char(' ') + probe->nameOf(*m_dictionary.tables[i]);
    return names;
}

void DatabaseTest::TearDown()
{
    session.reset();
    databases.drop();
}

std::unique_ptr<data::Session> DatabaseTest::newSession()
{
    return std::make_unique<data::Session>(m_dictionary, settings);
}

void DatabaseTest::exec(const QString &sql, const QVariantMap &values)
{
    // A table the test makes by hand in place of the program's is one the
    // program had not made yet (or its CREATE fails): a kept set's goes first.
    static const QRegularExpression createTable(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\{[^}]+\\})"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch created = createTable.match(sql); created.hasMatch() && databases.isKept()) {
        data::Statement drop(*session, QStringLiteral("DROP TABLE IF EXISTS ") + created.captured(1));
        const data::Result r = drop.exec();
        ASSERT_TRUE(r) << drop.sql().toStdString() << ": " << r.text().toStdString();
    }
    data::Statement s(*session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.bind(it.key(), it.value());
    const data::Result r = s.exec();
    ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
}

void DatabaseTest::refuseStatements(const QString &label, const QString &event, const QString &when,
                                    const QString &message)
{
    static QAtomicInt triggers;
    const QString name = QStringLiteral("hb_refuse_%1").arg(triggers.fetchAndAddRelaxed(1) + 1);
    const QString table = tableName(label);
    const bool inSchema = table.contains(QLatin1Char('.'));
    const QString schema = inSchema ? table.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') : QString();
    const QString text = QString(message).replace(QLatin1Char('\''), QStringLiteral("''"));
    if (isPostgres()) {
        exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1%2() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION '%3'; "
                            "END $$ LANGUAGE plpgsql")
                 .arg(schema, name, text));
        exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW%4 EXECUTE FUNCTION %5%1()")
                 .arg(name, event, table, when.isEmpty() ? QString() : QStringLiteral(" WHEN (%1)").arg(when), schema));
    } else {
        exec(QStringLiteral("CREATE TRIGGER %1%2 BEFORE %3 ON %4%5 BEGIN SELECT RAISE(ABORT, '%6'); END")
                 .arg(schema, name, event, inSchema ? table.section(QLatin1Char('.'), 1) : table,
                      when.isEmpty() ? QString() : QStringLiteral(" WHEN %1").arg(when), text));
    }
    m_refusals.append({label, name});
}

void DatabaseTest::allowStatements(const QString &label)
{
    const QString table = tableName(label);
    const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.')
                                                            : QString();
    for (qsizetype i = m_refusals.size() - 1; i >= 0; --i) {
        if (m_refusals[i].first != label)
            continue;
        const QString &name = m_refusals[i].second;
        exec(isPostgres() ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table)
                          : QStringLiteral("DROP TRIGGER %1%2").arg(schema, name));
        m_refusals.removeAt(i);
    }
}

QString DatabaseTest::tableName(const QString &label)
{
    const data::Statement probe(*session, QStringLiteral("SELECT 1 FROM {%1}").arg(label));
    return probe.sql().section(QStringLiteral(" FROM "), 1).trimmed();
}

QStringList DatabaseTest::rows(const QString &sql, const QVariantMap &values)
{
    data::Statement s(*session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.bind(it.key(), it.value());
    const data::Result r = s.exec();
    EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    QStringList out;
    while (s.next()) {
        QStringList row;
        for (int i = 0; i < s.columnCount(); ++i)
            row << s.value(i).toString();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace datatest
