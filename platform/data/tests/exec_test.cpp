// Statements in one call (exec, scalar) and work run in one transaction
// (Transaction::run), on every engine; bound values on the way in and out.

#include "datatestsupport.h"
#include "refusedcatalogue.h"

#include "platform/data/condition.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/sqlquery.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/PLACES.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlQuery>

#include <time.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace testdict;
using data::Result;
using namespace Qt::StringLiterals;

namespace {

class ExecTest : public datatest::EngineTest
{
protected:
    void SetUp() override
    {
        datatest::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<PLACES>().open());
        for (const char *code : {"1", "2", "3"})
            ASSERT_TRUE(data::exec(*session, QStringLiteral("INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES (:s, :n)"),
                                   {{QStringLiteral("s"), QString::fromLatin1(code)},
                                    {QStringLiteral("n"), QStringLiteral("Mesto ") + QString::fromLatin1(code)}}));
    }

    int places() { return data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES}")).toInt(); }
    Result insertPlace(const QString &code)
    {
        return data::exec(*session, QStringLiteral("INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES (:s, 'Novo')"),
                          {{QStringLiteral("s"), code}});
    }
};

TEST(StatementText, LikeOperatorsAreReplacedOutsideTextsAndNames)
{
    const QString like = QStringLiteral("~L"), notLike = QStringLiteral("~N");
    const std::pair<const char *, const char *> cases[] = {
        {"a LIKE 'x%'", "a ~L 'x%'"},
        {"a like :p OR b NOT LIKE 'LIKE'", "a ~L :p OR b ~N 'LIKE'"},
        {"UNLIKELY = 1 AND \"LIKE\" = 2 -- LIKE", "UNLIKELY = 1 AND \"LIKE\" = 2 -- LIKE"},
        {"COALESCE(x, '') LIKE 'B%'", "COALESCE(x, '') ~L 'B%'"},
        {"CREATE TABLE t (LIKE u)", "CREATE TABLE t (LIKE u)"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(data::Internal::replaceLike(QString::fromUtf8(in), like, notLike), QString::fromUtf8(out)) << in;
}

// A statement over tables nothing has opened yet (a review run on a fresh
// installation) finds them made as their managers would make them, empty;
// the central database's as well. A table that exists is read as it stands:
// the statement adds none of its missing columns (an upgrade step adds them).
TEST_P(ExecTest, AStatementOverTablesNeverOpenedMakesTheMissingOnesAndLeavesTheOthers)
{
    EXPECT_FALSE(session->connection().tableExists(QStringLiteral("VezaSQL"), QStringLiteral("OWNERS")));
    const QVariant none = data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {OWNERS} o JOIN {CENTRAL} c "
                                                                "ON c.IDG = o.IME WHERE o.SIFRA > :s"),
                                       {{QStringLiteral("s"), 0}});
    ASSERT_TRUE(none.isValid());
    EXPECT_EQ(none.toInt(), 0);
    EXPECT_TRUE(session->connection().tableExists(QStringLiteral("VezaSQL"), QStringLiteral("OWNERS")));
    EXPECT_TRUE(session->connection().tableExists(QStringLiteral("VezaCentralna"), QStringLiteral("CENTRALTAB")));
    EXPECT_TRUE(session->connection().columns(QStringLiteral("VezaSQL"), QStringLiteral("OWNERS")).contains(u"mesto"_s));

    exec(QStringLiteral("CREATE TABLE %1 (OOO SMALLINT)").arg(session->connection().tableName(QStringLiteral("VezaSQL"), QStringLiteral("NOTES"))));
    std::unique_ptr<data::Session> other = newSession();
    EXPECT_EQ(data::scalar(*other, QStringLiteral("SELECT COUNT(*) FROM {NOTES}")).toInt(), 0);
    EXPECT_EQ(other->connection().columns(QStringLiteral("VezaSQL"), QStringLiteral("NOTES")).size(), 1);
}

// On PostgreSQL a table's presence and columns are read from the catalogue
// itself: they must answer what the information schema answers, type names
// included (the upgrade steps compare them), for every kind of column, for a
// view, and not for what the information schema does not list.
TEST_P(ExecTest, TheCatalogueAnswersAsTheInformationSchemaDoes)
{
    if (!isPostgres())
        GTEST_SKIP() << "the information schema is PostgreSQL's";
    data::Connection &c = session->connection();
    const QString table = c.tableName(u"VezaSQL"_s, u"KINDS"_s);
    const QString schema = table.section(u'.', 0, 0).remove(u'"');
    exec(u"CREATE DOMAIN %1.short_name AS varchar(10)"_s.arg(schema));
    exec(u"CREATE TYPE %1.mood AS ENUM ('a', 'b')"_s.arg(schema));
    exec(u"CREATE TABLE %1 (a varchar(20) COLLATE public.hb_sr, b integer, c smallint, d numeric(10,2), "
         "e double precision, f char(3), g text, h date, i bytea, j boolean, k bigint, l timestamp, m integer[], "
         "n %2.short_name, o %2.mood, p real, q time, r timestamptz, gone integer)"_s.arg(table, schema));
    exec(u"ALTER TABLE %1 DROP COLUMN gone"_s.arg(table));
    exec(u"CREATE VIEW %1 AS SELECT a, b FROM %2"_s.arg(c.tableName(u"VezaSQL"_s, u"KINDVIEW"_s), table));
    exec(u"CREATE SEQUENCE %1"_s.arg(c.tableName(u"VezaSQL"_s, u"KINDSEQ"_s)));

    for (const char *name : {"KINDS", "KINDVIEW", "KINDSEQ", "NOSUCH"}) {
        QSqlQuery listed = c.query();
        ASSERT_TRUE(listed.exec(u"SELECT column_name, data_type FROM information_schema.columns "
                                "WHERE table_schema = '%1' AND table_name = '%2'"_s.arg(schema, QString::fromLatin1(name).toLower())));
        QHash<QString, QString> expected;
        while (listed.next())
            expected.insert(listed.value(0).toString(), listed.value(1).toString().toLower());
        QHash<QString, QString> read;
        ASSERT_TRUE(c.readColumns(u"VezaSQL"_s, QString::fromLatin1(name), &read)) << name;
        EXPECT_EQ(read, expected) << name;
        bool exists = true;
        ASSERT_TRUE(c.findTable(u"VezaSQL"_s, QString::fromLatin1(name), &exists)) << name;
        EXPECT_EQ(exists, !expected.isEmpty()) << name;
    }
    QHash<QString, QString> kinds;
    ASSERT_TRUE(c.readColumns(u"VezaSQL"_s, u"KINDS"_s, &kinds));
    EXPECT_EQ(kinds.size(), 18);
    EXPECT_EQ(kinds.value(u"a"_s), u"character varying"_s);
    EXPECT_EQ(kinds.value(u"m"_s), u"array"_s);
    EXPECT_EQ(kinds.value(u"n"_s), u"character varying"_s);
    EXPECT_EQ(kinds.value(u"o"_s), u"user-defined"_s);
}

// A look the engine refuses to prepare answers with the engine's words (what
// the user is told after what to do), not with the driver's later complaint
// about a statement it never had.
TEST_P(ExecTest, ATableLookTheEngineRefusesCarriesTheEnginesWords)
{
    if (isPostgres())
        GTEST_SKIP() << "a session's catalogue is refused on SQLite";
    datatest::RefusedCatalogue refused(*session, u"VezaSQL"_s);
    bool exists = true;
    const Result r = session->connection().findTable(u"VezaSQL"_s, u"PLACES"_s, &exists);
    EXPECT_FALSE(r);
    EXPECT_FALSE(exists);
    EXPECT_TRUE(r.text().contains(u"prohibited"_s)) << r.text().toStdString();
    EXPECT_GT(refused.refusals(), 0);
}

// A table a statement made inside a transaction that is then rolled back is
// gone again: a later statement of the session makes it anew, never takes it
// for there (the engine's "no such table").
TEST_P(ExecTest, ATableMadeInATransactionRolledBackIsMadeAgainByTheNextStatement)
{
    {
        data::Transaction tx(*session);
        Result read;
        EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {OWNERS}"), {}, &read).toInt(), 0)
            << read.text().toStdString();
        // A second statement in the same transaction finds the table made.
        EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {OWNERS}"), {}, &read).toInt(), 0)
            << read.text().toStdString();
        ASSERT_TRUE(tx.rollback());
    }
    EXPECT_FALSE(session->connection().tableExists(QStringLiteral("VezaSQL"), QStringLiteral("OWNERS")));
    Result read;
    const QVariant none = data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {OWNERS}"), {}, &read);
    ASSERT_TRUE(read) << read.text().toStdString();
    EXPECT_EQ(none.toInt(), 0);
    EXPECT_TRUE(session->connection().tableExists(QStringLiteral("VezaSQL"), QStringLiteral("OWNERS")));
}

TEST_P(ExecTest, ExecCountsChangedRowsAndScalarReadsOneValue)
{
    int changed = -1;
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {PLACES} SET NAZIV = :n WHERE SIFRA <> :s"),
                           {{QStringLiteral("n"), QStringLiteral("Šabac")}, {QStringLiteral("s"), QStringLiteral("2")}},
                           &changed));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = :s"),
                           {{QStringLiteral("s"), QStringLiteral("1")}}).toString().trimmed(),
              QStringLiteral("Šabac"));

    Result result;
    // Patterns match on both engines, also on a column of the case-insensitive
    // collation, ASCII letters without case; a colon inside quotes is no value.
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE NAZIV LIKE 'mesto%'"), {}, &result).toInt(), 1)
        << result.text().toStdString();
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE NAZIV NOT\n LIKE 'Mesto%'")).toInt(), 2);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE NAZIV LIKE '%:n%' OR SIFRA = :s"),
                           {{QStringLiteral("s"), QStringLiteral("2")}}).toInt(), 1);

    // No row: an invalid value, the statement itself succeeded.
    EXPECT_FALSE(data::scalar(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = 'x'"), {}, &result).isValid());
    EXPECT_TRUE(result);

    // A failed statement tells why, and changes nothing.
    changed = -1;
    EXPECT_FALSE(data::exec(*session, QStringLiteral("UPDATE {PLACES} SET NOSUCH = 1"), {}, &changed));
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(data::scalar(*session, QStringLiteral("SELECT NOSUCH FROM {PLACES}"), {}, &result).isValid());
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.text().isEmpty());
}

// A row the engine fails to give is the read's failure, whether it is the
// first row or one after it: no value, the engine's words in the result, never
// an empty value that passes for "no row". SQLite meets the failure at that
// row's step, PostgreSQL in the run itself; either way the caller is told.
TEST_P(ExecTest, ScalarTellsARowTheEngineFailedToRead)
{
    // The code `at` makes -2^63, whose absolute value no whole number of the engine holds.
    const QString sql = u"SELECT ABS(CAST(SIFRA AS bigint) - :at - 9223372036854775807 - 1) FROM {PLACES} "
                        u"WHERE SIFRA <= :last ORDER BY SIFRA"_s;
    struct Case
    {
        const char *what;
        int at;
        const char *last;
        bool whole;
    };
    const Case cases[] = {
        {"the only row fails", 1, "1", false},
        {"the first of three fails", 1, "3", false},
        {"a row after the first fails", 2, "3", false},
        {"the last row fails", 3, "3", false},
        {"every row is read", -1000, "3", true},
    };
    const QString overflow = GetParam() == std::string("sqlite") ? u"integer overflow"_s : u"out of range"_s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Result result;
        const QVariant value = data::scalar(*session, sql, {{u"at"_s, qint64(c.at)}, {u"last"_s, QString::fromLatin1(c.last)}},
                                            &result);
        EXPECT_EQ(bool(result), c.whole) << result.text().toStdString();
        EXPECT_EQ(value.isValid(), c.whole);
        if (c.whole)
            EXPECT_EQ(value.toLongLong(), 9223372036854775807LL - 1000) << "the first row's value";
        else
            EXPECT_TRUE(result.text().contains(overflow)) << result.text().toStdString();
    }
    EXPECT_EQ(places(), 3) << "the next statement reads again";
}

TEST_P(ExecTest, TransactionRunCommitsOnSuccessAndRollsBackEveryStepOnFailure)
{
    // Success: both rows stay.
    ASSERT_TRUE(data::Transaction::run(*session, [&]() -> Result {
        if (Result r = insertPlace(QStringLiteral("4")); !r)
            return r;
        return insertPlace(QStringLiteral("5"));
    }));
    EXPECT_EQ(places(), 5);
    EXPECT_FALSE(session->inTransaction());

    // The second step fails (a duplicate key): the first step's row goes too,
    // and the failure is what run answers.
    const Result failed = data::Transaction::run(*session, [&]() -> Result {
        if (Result r = insertPlace(QStringLiteral("6")); !r)
            return r;
        return insertPlace(QStringLiteral("1"));
    });
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.code(), data::DuplicateKey) << failed.text().toStdString();
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(places(), 5);

    // The work gives up on its own: the same.
    EXPECT_FALSE(data::Transaction::run(*session, [&]() -> Result {
        EXPECT_TRUE(insertPlace(QStringLiteral("7")));
        return data::Error(data::BackEndError, QStringLiteral("stopped"));
    }));
    EXPECT_EQ(places(), 5);

    // An exception leaves nothing behind either.
    EXPECT_THROW((void)data::Transaction::run(*session, [&]() -> Result {
                     EXPECT_TRUE(insertPlace(QStringLiteral("8")));
                     throw std::runtime_error("broken");
                 }),
                 std::runtime_error);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(places(), 5);
}

// A transaction whose purpose a refused write ends sends its writes without
// a savepoint of their own: once one is refused its commit keeps nothing and
// answers the refusal, on every engine alike. Nested in one that goes on, it
// takes only its own work with it; a transaction that goes on, nested in it,
// stays usable after a refusal as before.
TEST_P(ExecTest, ATransactionThatARefusedWriteEndsKeepsNothingOnceOneIsRefused)
{
    data::TableAccess &p = session->access<PLACES>();
    const auto add = [&](const char *code) {
        p.clearBuffer();
        session->record<PLACES>().SIFRA = QString::fromLatin1(code);
        return p.insert();
    };
    ASSERT_TRUE(session->begin(data::OnFailure::EndsIt));
    ASSERT_TRUE(add("4"));
    ASSERT_TRUE(add("5"));
    ASSERT_TRUE(session->commit());
    EXPECT_EQ(places(), 5);

    ASSERT_TRUE(session->begin(data::OnFailure::EndsIt));
    ASSERT_TRUE(add("6"));
    EXPECT_EQ(add("1").code(), data::DuplicateKey);
    const Result refused = session->commit();
    EXPECT_EQ(refused.code(), data::DuplicateKey) << refused.text().toStdString();
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(places(), 5);

    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(add("7"));
    {
        data::Transaction inner(*session, data::OnFailure::EndsIt);
        ASSERT_TRUE(inner.started());
        ASSERT_TRUE(add("8"));
        EXPECT_EQ(add("2").code(), data::DuplicateKey);
        EXPECT_EQ(inner.commit().code(), data::DuplicateKey);
    }
    EXPECT_TRUE(add("9")) << "the outer transaction goes on";
    ASSERT_TRUE(session->commit());
    EXPECT_EQ(places(), 7);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE SIFRA = '8'")).toInt(), 0);

    ASSERT_TRUE(session->begin(data::OnFailure::EndsIt));
    ASSERT_TRUE(session->begin());
    EXPECT_EQ(add("3").code(), data::DuplicateKey);
    EXPECT_TRUE(add("10")) << "a nested transaction that goes on";
    ASSERT_TRUE(session->commit());
    ASSERT_TRUE(session->commit());
    EXPECT_EQ(places(), 8);
}

// A transaction that goes on after a refusal (the default): a refused
// insert of the table manager in the middle of a long run of inserts undoes
// only itself, on PostgreSQL too, where a failed statement would end the
// transaction; the rows before it stay, the transaction reads and writes on
// and commits them.
TEST_P(ExecTest, ARefusedInsertInTheMiddleOfALongTransactionLeavesItUsable)
{
    data::TableAccess &p = session->access<PLACES>();
    const auto add = [&](const QString &code) {
        p.clearBuffer();
        session->record<PLACES>().SIFRA = code;
        return p.insert();
    };
    ASSERT_TRUE(session->begin());
    for (int i = 100; i < 150; ++i)
        ASSERT_TRUE(add(QString::number(i)));
    EXPECT_EQ(add(QStringLiteral("2")).code(), data::DuplicateKey);
    EXPECT_EQ(add(QStringLiteral("120")).code(), data::DuplicateKey);
    EXPECT_TRUE(session->inTransaction());
    EXPECT_EQ(places(), 53) << "the rows before the refusals, read inside the transaction";
    for (int i = 150; i < 160; ++i)
        ASSERT_TRUE(add(QString::number(i)));
    ASSERT_TRUE(insertPlace(QStringLiteral("160")));
    ASSERT_TRUE(session->commit());
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(places(), 64);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE SIFRA = '2' AND NAZIV = 'Mesto 2'")).toInt(), 1);
}

// The savepoint each write runs under is set up on the connection once, by the
// first write: a transaction rolled back after it, a refusal, or a write at
// another depth leave the next transactions' writes guarded all the same.
TEST_P(ExecTest, ARefusedInsertLeavesEachLaterTransactionUsableAtEveryDepth)
{
    data::TableAccess &p = session->access<PLACES>();
    const auto add = [&](const QString &code) {
        p.clearBuffer();
        session->record<PLACES>().SIFRA = code;
        return p.insert();
    };
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(add(QStringLiteral("70")));
    EXPECT_EQ(add(QStringLiteral("70")).code(), data::DuplicateKey);
    ASSERT_TRUE(session->rollback());
    EXPECT_EQ(places(), 3);
    for (int depth = 1; depth <= 3; ++depth) {
        SCOPED_TRACE(depth);
        for (int d = 0; d < depth; ++d)
            ASSERT_TRUE(session->begin());
        const QString code = QStringLiteral("8%1").arg(depth);
        EXPECT_EQ(add(QStringLiteral("2")).code(), data::DuplicateKey);
        ASSERT_TRUE(add(code));
        EXPECT_EQ(add(code).code(), data::DuplicateKey);
        ASSERT_TRUE(add(code + QLatin1Char('a')));
        for (int d = 0; d < depth; ++d)
            ASSERT_TRUE(session->commit());
        EXPECT_FALSE(session->inTransaction());
    }
    EXPECT_EQ(places(), 9);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE SIFRA = '70'")).toInt(), 0);
}

TEST_P(ExecTest, TransactionRunInsideATransactionUndoesOnlyItsOwnWork)
{
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(insertPlace(QStringLiteral("4")));
    EXPECT_FALSE(data::Transaction::run(*session, [&]() -> Result {
        EXPECT_TRUE(insertPlace(QStringLiteral("5")));
        return insertPlace(QStringLiteral("4"));
    }));
    EXPECT_TRUE(session->inTransaction());
    ASSERT_TRUE(session->commit());
    EXPECT_EQ(places(), 4);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE SIFRA = '5'")).toInt(), 0);
}

// A nested transaction undoes whatever ran since it began, however the
// statement went to the engine: prepared with values, a row of the table
// manager (under its own savepoint), a text run as it stands, a Qt query on
// the connection; one whose statement cannot even be prepared is undone alone.
// Nested transactions in which nothing ran, committed or undone, leave the
// outer one as it was; one committed keeps its row.
TEST_P(ExecTest, ANestedTransactionUndoesWhatRanSinceItBeganHoweverItWasSent)
{
    data::Connection &c = session->connection();
    const QString table = session->access<PLACES>().sqlName();
    const std::vector<std::pair<const char *, std::function<bool()>>> ways = {
        {"prepared", [&] { return bool(insertPlace(QStringLiteral("51"))); }},
        {"table manager",
         [&] {
             session->access<PLACES>().clearBuffer();
             session->record<PLACES>().SIFRA = QStringLiteral("52");
             return bool(session->access<PLACES>().insert());
         }},
        {"text", [&] { return bool(c.exec(u"INSERT INTO %1 (SIFRA, NAZIV) VALUES ('53', 'x')"_s.arg(table))); }},
        {"Qt query",
         [&] {
             QSqlQuery q = c.query();
             return q.exec(u"INSERT INTO %1 (SIFRA, NAZIV) VALUES ('54', 'x')"_s.arg(table));
         }},
    };
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(insertPlace(QStringLiteral("4")));
    for (const auto &[way, insert] : ways) {
        ASSERT_TRUE(session->begin()) << way;
        EXPECT_TRUE(insert()) << way;
        ASSERT_TRUE(session->rollback()) << way;
        EXPECT_EQ(places(), 4) << way;
    }
    // A statement the engine refuses to prepare fails the nested transaction alone.
    ASSERT_TRUE(session->begin());
    EXPECT_FALSE(data::exec(*session, QStringLiteral("UPDATE {PLACES} SET NO_SUCH_COLUMN = 1")));
    ASSERT_TRUE(session->rollback());
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(session->commit());
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(session->rollback());
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(session->begin());
    EXPECT_TRUE(insertPlace(QStringLiteral("6")));
    ASSERT_TRUE(session->commit());
    ASSERT_TRUE(session->commit());
    EXPECT_TRUE(session->inTransaction());
    ASSERT_TRUE(session->commit());
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE SIFRA IN ('4', '6')")).toInt(), 2);
    EXPECT_EQ(places(), 5);
}

// A batch booking under savepoints may write many megabytes inside one
// transaction: the journal of a savepoint outgrows what is kept in memory.
TEST_P(ExecTest, ASavepointWritingMoreThanItsJournalKeepsInMemorySucceeds)
{
    const Result filled = data::exec(*session, QStringLiteral(
        "INSERT INTO {PLACES} (SIFRA, NAZIV) WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 99999) SELECT CAST(i AS VARCHAR(5)), 'Mesto' FROM n"));
    ASSERT_TRUE(filled) << filled.text().toStdString();
    ASSERT_TRUE(session->begin());
    for (int pass = 0; pass < 3; ++pass) {
        Result r = data::Transaction::run(*session, [&]() -> Result {
            return data::exec(*session, QStringLiteral("UPDATE {PLACES} SET NAZIV = :n"),
                              {{QStringLiteral("n"), QString(30, QChar(u'A' + pass))}});
        });
        EXPECT_TRUE(r) << r.text().toStdString();
    }
    ASSERT_TRUE(session->commit());
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE NAZIV = :n"),
                           {{QStringLiteral("n"), QString(30, QChar(u'C'))}})
                  .toInt(),
              99993);
}

// Prepared once, run for each row with the values by name; a duplicate key is
// told at its run, and the next runs go on.
// The connection's prepared statements are found by the text a caller keeps
// and by an equal text made anew alike, each text its own statement; a text
// kept across the cache being let go (it holds 512) is prepared again, not
// taken for a statement that went or for another text.
TEST_P(ExecTest, PreparedStatementsAreFoundByTheirTextHoweverItWasMade)
{
    data::Connection &c = session->connection();
    const QString table = session->access<PLACES>().sqlName();
    const QString kept = u"SELECT NAZIV FROM %1 WHERE SIFRA = ?"_s.arg(table);
    const auto read = [&](const QString &sql, const char *code) {
        data::Error e;
        data::SqlQuery *q = c.prepared(sql, &e);
        EXPECT_TRUE(q) << e.text().toStdString();
        if (!q)
            return std::pair<data::SqlQuery *, QString>{};
        q->bindValue(0, QString::fromLatin1(code));
        EXPECT_TRUE(q->exec());
        const QString name = q->next() ? q->value(0).toString() : QString();
        q->finish();
        return std::pair{q, name};
    };
    const auto first = read(kept, "1");
    EXPECT_EQ(first.second, u"Mesto 1"_s);
    EXPECT_EQ(read(kept, "2"), std::pair(first.first, u"Mesto 2"_s));
    EXPECT_EQ(read(u"SELECT NAZIV FROM %1 WHERE SIFRA = ?"_s.arg(table), "3"), std::pair(first.first, u"Mesto 3"_s));
    const QString other = u"SELECT NAZIV || 'x' FROM %1 WHERE SIFRA = ?"_s.arg(table);
    const auto second = read(other, "1");
    EXPECT_NE(second.first, first.first);
    EXPECT_EQ(second.second, u"Mesto 1x"_s);
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(read(u"SELECT NAZIV FROM %1 WHERE SIFRA = ? AND %2 = %2"_s.arg(table).arg(i), "1").first);
    EXPECT_EQ(read(kept, "2").second, u"Mesto 2"_s);
    EXPECT_EQ(read(other, "3").second, u"Mesto 3x"_s);
}

// Two lists over one statement, each with its own copy of the words, share the
// statement prepared for the first; with the first list's text gone, the
// second's still finds it, and other words, wherever they now lie, get a
// statement of their own.
TEST_P(ExecTest, ASecondCallerOfAStatementFindsTheOnePreparedForTheFirst)
{
    data::Connection &c = session->connection();
    const QString table = session->access<PLACES>().sqlName();
    const auto words = [&](const char *column) { return u"SELECT %1 FROM %2 WHERE SIFRA = ?"_s.arg(QLatin1String(column), table); };
    const auto read = [&](const QString &sql) {
        data::Error e;
        data::SqlQuery *q = c.prepared(sql, &e);
        EXPECT_TRUE(q) << e.text().toStdString();
        if (!q)
            return std::pair<data::SqlQuery *, QString>{};
        q->bindValue(0, u"2"_s);
        EXPECT_TRUE(q->exec());
        const QString value = q->next() ? q->value(0).toString() : QString();
        q->finish();
        return std::pair{q, value};
    };
    auto first = std::make_unique<QString>(words("NAZIV"));
    const QString second = words("NAZIV");
    ASSERT_NE(first->constData(), second.constData());
    const auto prepared = read(*first);
    EXPECT_EQ(prepared.second, u"Mesto 2"_s);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read(second), prepared);
        EXPECT_EQ(read(*first), prepared);
    }
    first.reset();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(read(words("NAZIV || 'y'")).second, u"Mesto 2y"_s);
        EXPECT_EQ(read(words("SIFRA")).second, u"2"_s);
    }
    EXPECT_EQ(read(second), prepared);
    // Texts made anew at each call find it too, and hold nothing the cache lets go.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(read(words("NAZIV")), prepared);
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(read(u"SELECT NAZIV FROM %1 WHERE SIFRA = ? AND %2 = %2"_s.arg(table).arg(i)).first);
    EXPECT_EQ(read(second).second, u"Mesto 2"_s);
    EXPECT_EQ(read(words("SIFRA")).second, u"2"_s);
}

TEST_P(ExecTest, RepeatedStatementRunsOnePreparedStatementPerRow)
{
    data::RepeatedStatement insert(*session, QStringLiteral("INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES (:s, :n)"));
    EXPECT_TRUE(insert.exec({{QStringLiteral("s"), QStringLiteral("4")}, {QStringLiteral("n"), QStringLiteral("Niš")}}));
    EXPECT_TRUE(insert.exec({{QStringLiteral("n"), QStringLiteral("Sombor")}, {QStringLiteral("s"), QStringLiteral("5")}}));
    const Result duplicate = insert.exec({{QStringLiteral("s"), QStringLiteral("1")}, {QStringLiteral("n"), QStringLiteral("x")}});
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(insert.exec({{QStringLiteral("s"), QStringLiteral("6")}, {QStringLiteral("n"), QStringLiteral("Pirot")}}));
    EXPECT_EQ(insert.rowsAffected(), 1);
    EXPECT_EQ(places(), 6);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = '4'")).toString(),
              QStringLiteral("Niš"));
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = '5'")).toString(),
              QStringLiteral("Sombor"));

    data::RepeatedStatement broken(*session, QStringLiteral("UPDATE {PLACES} SET NEPOSTOJI = :n"));
    EXPECT_FALSE(broken.exec({{QStringLiteral("n"), 1}}));
    EXPECT_FALSE(broken.exec({{QStringLiteral("n"), 2}}));
}

// One prepared statement run row after row writes each text over the one
// before in its value's buffer: texts that start with or turn to letters past
// ASCII (two and three bytes of UTF-8, a character beyond the Basic
// Multilingual Plane), shorter, empty and longer ones each come back as given.
TEST_P(ExecTest, TextsWrittenOverOneAnotherInAPreparedStatementComeBackAsGiven)
{
    const QString texts[] = {QStringLiteral("Žabalj"),
                             QStringLiteral("Ub"),
                             QStringLiteral("Cena 5 € (Ниш)"),
                             QString(""),
                             QStringLiteral("Kraj ") + QString::fromUcs4(U"\U0001F404") + QStringLiteral(" x"),
                             QString(""),
                             QStringLiteral("Sremska Mitrovica i Ćuprija"),
                             QStringLiteral("Ada")};
    data::RepeatedStatement insert(*session, QStringLiteral("INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES (:s, :n)"));
    for (int i = 0; i < int(std::size(texts)); ++i)
        ASSERT_TRUE(insert.execInOrder({QStringLiteral("u%1").arg(i), texts[i]})) << i;
    for (int i = 0; i < int(std::size(texts)); ++i)
        EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = :s"),
                               {{QStringLiteral("s"), QStringLiteral("u%1").arg(i)}})
                      .toString(),
                  texts[i])
            << i;
}

// A repeated SELECT gives each run's rows, a run ended half-read included,
// and a name used twice takes its one value at both places.
TEST_P(ExecTest, RepeatedSelectReadsEachRunsRows)
{
    ASSERT_TRUE(insertPlace(QStringLiteral("12")));
    data::RepeatedStatement select(*session, QStringLiteral("SELECT SIFRA FROM {PLACES} WHERE SIFRA >= :s OR SIFRA = :s "
                                                            "ORDER BY SIFRA"));
    const auto read = [&](const QString &from) {
        QStringList got;
        EXPECT_TRUE(select.open({{QStringLiteral("s"), from}}));
        while (select.next())
            got << select.value(0).toString();
        return got;
    };
    EXPECT_EQ(read(QStringLiteral("2")), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    ASSERT_TRUE(select.open({{QStringLiteral("s"), QStringLiteral("1")}}));
    ASSERT_TRUE(select.next());   // left half-read: the next run starts afresh
    EXPECT_EQ(read(QStringLiteral("12")), (QStringList{QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(read(QStringLiteral("9")), QStringList());
    select.close();

    data::RepeatedStatement broken(*session, QStringLiteral("SELECT NEPOSTOJI FROM {PLACES} WHERE SIFRA = :s"));
    EXPECT_FALSE(broken.open({{QStringLiteral("s"), 1}}));
    EXPECT_FALSE(broken.next());
    EXPECT_FALSE(broken.value(0).isValid());
}

// The values by position go in the order their names first appear, a name
// used twice taking its one value at both places, a value not given bound as
// NULL; the typed reads give each kind as value() would convert it.
TEST_P(ExecTest, RepeatedStatementTakesValuesInOrderAndReadsTypedValues)
{
    data::RepeatedStatement insert(*session, QStringLiteral("INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES (:s, :n)"));
    EXPECT_TRUE(insert.execInOrder({QStringLiteral("7"), QStringLiteral("Šabac")}));
    EXPECT_EQ(insert.rowsAffected(), 1);
    EXPECT_FALSE(insert.execInOrder({QStringLiteral("7"), QStringLiteral("again")}));   // the key refuses it
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = '7'")).toString(),
              QStringLiteral("Šabac"));

    // :n comes first, :s second and again third: the list gives (n, s).
    data::RepeatedStatement select(*session, QStringLiteral("SELECT SIFRA, NAZIV, 12, 2.5, NULL, '', '40' FROM {PLACES} "
                                                            "WHERE NAZIV = :n OR SIFRA = :s OR SIFRA > :s ORDER BY SIFRA"));
    struct Case
    {
        QVariantList values;
        QStringList codes;
    };
    const Case cases[] = {
        {{QStringLiteral("Mesto 1"), QStringLiteral("2")}, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                           QStringLiteral("7")}},
        {{QStringLiteral("Nema"), QStringLiteral("3")}, {QStringLiteral("3"), QStringLiteral("7")}},
        {{QStringLiteral("Šabac")}, {QStringLiteral("7")}},   // :s not given: NULL, which matches nothing
        {{QStringLiteral("Nema"), QStringLiteral("9")}, {}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(select.openInOrder(c.values));
        QStringList got;
        while (select.next()) {
            got << QString::fromUtf8(select.utf8(0));
            EXPECT_EQ(QString::fromUtf8(select.utf8(1)), select.value(1).toString());
            EXPECT_EQ(select.integer(2), 12);
            EXPECT_EQ(select.real(2), 12.0);
            EXPECT_EQ(select.real(3), 2.5);
            EXPECT_EQ(select.integer(4), 0);           // NULL reads 0 and a null text
            EXPECT_EQ(select.real(4), 0.0);
            EXPECT_TRUE(select.utf8(4).isNull());
            EXPECT_FALSE(select.utf8(5).isNull());     // an empty text is empty, not null
            EXPECT_TRUE(select.utf8(5).isEmpty());
            EXPECT_EQ(select.integer(6), 40);          // a text of digits converts as value()'s would
        }
        EXPECT_EQ(got, c.codes) << c.values.value(0).toString().toStdString();
    }
    // The same runs with the values as they are at hand, and a null text
    // bound as NULL as it is in a QVariant.
    const auto codesWith = [&](std::initializer_list<data::BoundValue> values) {
        QStringList got;
        EXPECT_TRUE(select.openWith(values));
        while (select.next())
            got << QString::fromUtf8(select.utf8(0));
        return got;
    };
    for (const Case &c : cases) {
        const QString n = c.values.value(0).toString(), s = c.values.value(1).toString();
        EXPECT_EQ(c.values.size() == 2 ? codesWith({n, s}) : codesWith({n}), c.codes) << n.toStdString();
    }
    EXPECT_EQ(codesWith({QString(), QStringLiteral("3")}), (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
    EXPECT_EQ(codesWith({QString(), QString()}), QStringList());
    select.close();

    data::RepeatedStatement broken(*session, QStringLiteral("SELECT NEPOSTOJI FROM {PLACES} WHERE SIFRA = :s"));
    EXPECT_FALSE(broken.openInOrder({1}));
    EXPECT_FALSE(broken.next());
    EXPECT_EQ(broken.integer(0), 0);
    EXPECT_TRUE(broken.utf8(0).isNull());
}

TEST_P(ExecTest, TheDialectsTextFunctionsLimitsAndAliasedUpdatesGiveTheSameRowsOnEachEngine)
{
    const data::Dialect &d = session->dialect();
    ASSERT_TRUE(insertPlace(QStringLiteral("12a")));
    ASSERT_TRUE(insertPlace(QStringLiteral("0042")));
    // Digits only: "1", "2", "3", "0042"; an empty text passes too.
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE %1").arg(d.digitsOnly(QStringLiteral("SIFRA"))))
                  .toInt(), 4);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END FROM {PLACES} WHERE SIFRA = '1'")
                                         .arg(d.digitsOnly(QStringLiteral("''")))).toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT %1, %2 FROM {PLACES} WHERE SIFRA = '12a'")
                       .arg(d.concat({d.substring(QStringLiteral("SIFRA"), QStringLiteral("2"), QStringLiteral("2")),
                                      QStringLiteral("'-'")}),
                            d.length(QStringLiteral("NAZIV")))),
              QStringList{QStringLiteral("2a-|4")});
    // The first rows by a parameter.
    EXPECT_EQ(rows(d.selectLimited(QStringLiteral("SIFRA FROM {PLACES} ORDER BY SIFRA DESC"), QStringLiteral(":n")),
                   {{QStringLiteral("n"), 2}}),
              (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    // An aliased update with another table after FROM.
    int changed = -1;
    ASSERT_TRUE(data::exec(*session,
                           d.update(QStringLiteral("{PLACES}"), QStringLiteral("p"), QStringLiteral("NAZIV = o.NAZIV"),
                                    QStringLiteral("o.SIFRA = :from AND p.SIFRA IN ('1', '2')"),
                                    QStringLiteral("{PLACES} o")),
                           {{QStringLiteral("from"), QStringLiteral("3")}}, &changed));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRA, NAZIV FROM {PLACES} WHERE SIFRA IN ('1', '2', '3') ORDER BY SIFRA")),
              (QStringList{QStringLiteral("1|Mesto 3"), QStringLiteral("2|Mesto 3"), QStringLiteral("3|Mesto 3")}));
}

// A statement keeps its prepared form for the next run; the connection closed
// under it, it is prepared again on the new one, and a query of the data layer
// left on the old one is refused instead of running on a handle that is gone.
TEST_P(ExecTest, StatementsOutliveTheirConnectionBeingClosedAndOpenedAgain)
{
    data::Statement st(*session, QStringLiteral("SELECT NAZIV, SIFRA FROM {PLACES} WHERE SIFRA >= :s ORDER BY SIFRA"));
    const auto read = [&st](const QString &from) {
        QStringList rows;
        st.bind(QStringLiteral("s"), from);
        const Result r = st.exec();
        EXPECT_TRUE(r) << r.text().toStdString();
        while (st.next())
            rows << st.value(0).toString() + QLatin1Char('/') + st.value(QStringLiteral("sifra")).toString();
        return rows;
    };
    EXPECT_EQ(read(QStringLiteral("2")), QStringList({QStringLiteral("Mesto 2/2"), QStringLiteral("Mesto 3/3")}));
    EXPECT_EQ(read(QStringLiteral("3")), QStringList({QStringLiteral("Mesto 3/3")}));

    data::Connection &c = session->connection();
    std::unique_ptr<data::SqlQuery> kept = c.newQuery();
    ASSERT_TRUE(kept->prepare(QStringLiteral("SELECT COUNT(*) FROM ") + session->access<PLACES>().sqlName()));
    ASSERT_TRUE(kept->exec());
    ASSERT_TRUE(kept->next());
    EXPECT_EQ(kept->value(0).toInt(), 3);
    c.close();
    EXPECT_FALSE(kept->exec());
    EXPECT_FALSE(kept->next());

    EXPECT_EQ(read(QStringLiteral("1")),
              QStringList({QStringLiteral("Mesto 1/1"), QStringLiteral("Mesto 2/2"), QStringLiteral("Mesto 3/3")}));
    EXPECT_EQ(places(), 3);
}

// A query's values keep the types of the columns of the statement it runs:
// each run of one statement alike, and a statement prepared in its place
// with as many columns of other types gives its own.
TEST_P(ExecTest, AQueryPreparedAgainReadsTheNewColumnsTypes)
{
    const QString places = session->access<PLACES>().sqlName();
    std::unique_ptr<data::SqlQuery> q = session->connection().newQuery();
    const auto first = [&q]() -> QVariant {
        const Result r = q->exec();
        EXPECT_TRUE(r) << r.text().toStdString();
        const QVariant v = q->next() ? q->value(0) : QVariant();
        q->finish();
        return v;
    };
    ASSERT_TRUE(q->prepare(QStringLiteral("SELECT COUNT(*) FROM ") + places));
    for (int run = 0; run < 2; ++run) {
        const QVariant count = first();
        EXPECT_NE(count.typeId(), QMetaType::QString) << run;
        EXPECT_EQ(count.toLongLong(), 3) << run;
    }
    ASSERT_TRUE(q->prepare(QStringLiteral("SELECT NAZIV FROM %1 WHERE SIFRA = '2'").arg(places)));
    for (int run = 0; run < 2; ++run) {
        const QVariant name = first();
        EXPECT_EQ(name.typeId(), QMetaType::QString) << run;
        EXPECT_EQ(name.toString(), u"Mesto 2"_s) << run;
    }
    ASSERT_TRUE(q->prepare(QStringLiteral("SELECT COUNT(*) FROM ") + places));
    const QVariant count = first();
    EXPECT_NE(count.typeId(), QMetaType::QString);
    EXPECT_EQ(count.toLongLong(), 3);
}

// Values go in and come back as the engine keeps them: texts in any script,
// an empty text apart from NULL, whole numbers past 32 bits, fractions.
TEST_P(ExecTest, ValuesKeepTheirTypeTextAndNullnessOnTheWayInAndOut)
{
    const QString texts[] = {QStringLiteral("Čačak, Đurđevo, Žabalj"), QStringLiteral("Шабац"), QString(""),
                             QString(), QStringLiteral("x'; --")};
    for (int i = 0; i < int(std::size(texts)); ++i)
        ASSERT_TRUE(data::exec(*session, QStringLiteral("INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES (:s, :n)"),
                               {{QStringLiteral("s"), QStringLiteral("t%1").arg(i)}, {QStringLiteral("n"), texts[i]}}));
    for (int i = 0; i < int(std::size(texts)); ++i) {
        const QVariant v = data::scalar(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = :s"),
                                        {{QStringLiteral("s"), QStringLiteral("t%1").arg(i)}});
        EXPECT_EQ(v.isNull(), texts[i].isNull()) << i;
        EXPECT_EQ(v.toString(), texts[i]) << i;
    }
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE NAZIV IS NULL")).toInt(), 1);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE NAZIV = :n"),
                           {{QStringLiteral("n"), QStringLiteral("Шабац")}})
                  .toInt(),
              1);
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE :big > 4294967296 AND :f < 0.5"),
                           {{QStringLiteral("big"), qlonglong(1) << 40}, {QStringLiteral("f"), 0.25}})
                  .toInt(),
              8);
}

// The machine's time zone for one test, put back as it was after it.
class LocalZone
{
public:
    explicit LocalZone(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

// A local date-time is the same wall-clock time on every engine, away from
// UTC too: a date-time column reads it back as written, a date column keeps
// its local day (half past midnight is the day before in UTC) and a text
// column holds the text SQLite stores.
TEST_P(ExecTest, ALocalDateTimeIsStoredAndReadBackAsTheSameWallClockTimeAwayFromUtc)
{
    const LocalZone belgrade("Europe/Belgrade");
    const QDateTime winter(QDate(2025, 3, 1), QTime(0, 30, 15, 250));   // UTC+1
    const QDateTime summer(QDate(2025, 7, 1), QTime(1, 45));            // UTC+2
    ASSERT_EQ(winter.offsetFromUtc(), 3600);
    ASSERT_EQ(summer.offsetFromUtc(), 7200);
    ASSERT_TRUE(session->access<ANIMALS>().open());
    const bool postgres = session->connection().engine() == data::Engine::Postgres;
    const QString stamp = postgres ? u"CAST(:t AS timestamp)"_s : u":t"_s;
    int row = 0;
    for (const QDateTime &t : {winter, summer}) {
        SCOPED_TRACE(t.toString(Qt::ISODate).toStdString());
        const QDateTime back = data::scalar(*session, u"SELECT "_s + stamp, {{u"t"_s, t}}).toDateTime();
        EXPECT_EQ(back, t);
        EXPECT_EQ(back.toLocalTime().time(), t.time());

        const QString id = u"dt%1"_s.arg(++row);
        ASSERT_TRUE(data::exec(*session, u"INSERT INTO {ANIMALS} (IDG, ROD) VALUES (:id, :t)"_s,
                               {{u"id"_s, id}, {u"t"_s, t}}));
        const QVariant day = data::scalar(*session, u"SELECT ROD FROM {ANIMALS} WHERE IDG = :id"_s, {{u"id"_s, id}});
        EXPECT_EQ(QDate::fromString(day.toString().left(10), Qt::ISODate), t.date());

        ASSERT_TRUE(data::exec(*session, u"INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES (:s, :t)"_s,
                               {{u"s"_s, id}, {u"t"_s, t}}));
        const QVariant text = data::scalar(*session, u"SELECT NAZIV FROM {PLACES} WHERE SIFRA = :s"_s, {{u"s"_s, id}});
        EXPECT_EQ(text.toString(), t.toString(Qt::ISODateWithMs));
    }
}

// A batch that makes a statement of a new text for each row and lets it go
// leaves the server no prepared statement for each of them: they are let go
// there too, a few at a time, and the connection works on.
TEST_P(ExecTest, StatementsLetGoLeaveNoPreparedStatementsBehind)
{
    data::Connection &c = session->connection();
    const QString table = session->access<PLACES>().sqlName();
    const auto serverStatements = [&c] {
        std::unique_ptr<data::SqlQuery> q = c.newQuery();
        EXPECT_TRUE(q->exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")));
        return q->next() ? q->value(0).toInt() : -1;
    };
    const bool postgres = c.engine() == data::Engine::Postgres;
    const int before = postgres ? serverStatements() : 0;
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<data::SqlQuery> q = c.newQuery();
        ASSERT_TRUE(q->prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SIFRA <> 'x%2' AND NAZIV <> ?").arg(table).arg(i)));
        q->bindValue(0, QStringLiteral("x"));
        ASSERT_TRUE(q->exec());
        ASSERT_TRUE(q->next());
        EXPECT_EQ(q->value(0).toInt(), 3);
    }
    if (postgres) {
        EXPECT_LT(serverStatements() - before, 100);
    }
    EXPECT_EQ(places(), 3);
}

// A row the engine fails to give ends a loop as the last row would; the
// read is told cut short after it, with the engine's words, and the next run
// of the same statement reads whole again. SQLite meets the failure at that
// row, after the rows before it were read; PostgreSQL, which takes the whole
// result in the run, fails the run itself.
TEST_P(ExecTest, AReadCutShortByTheEngineIsToldAfterTheLoopNeverTakenForItsEnd)
{
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {PLACES}"_s));
    for (int i = 100; i < 400; ++i) {
        ASSERT_TRUE(insertPlace(QString::number(i)));
    }
    // The code 250 makes -2^63, whose absolute value no whole number of the engine holds.
    const QString sql = u"SELECT SIFRA, ABS(CAST(SIFRA AS bigint) - :at - 9223372036854775807 - 1) FROM {PLACES} "
                        u"ORDER BY SIFRA"_s;
    const bool rowByRow = GetParam() == std::string("sqlite");
    struct Reader
    {
        const char *what;
        std::function<Result(qint64 at)> open;
        std::function<bool()> next;
        std::function<Result()> readResult;
    };
    data::Statement statement(*session, sql);
    data::RepeatedStatement repeated(*session, sql);
    const Reader readers[] = {
        {"a statement",
         [&](qint64 at) {
             statement.bind(u"at"_s, at);
             return statement.exec();
         },
         [&] { return statement.next(); }, [&] { return statement.readResult(); }},
        {"a repeated statement", [&](qint64 at) { return repeated.open({{u"at"_s, at}}); }, [&] { return repeated.next(); },
         [&] { return repeated.readResult(); }},
    };
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.what);
        const auto readAll = [&](qint64 at, int *rows) {
            *rows = 0;
            if (Result ran = reader.open(at); !ran)
                return ran;
            while (reader.next())
                ++*rows;
            return reader.readResult();
        };
        int rows = 0;
        const Result cut = readAll(250, &rows);
        ASSERT_FALSE(cut) << "a read of " << rows << " rows of 300 taken for the whole";
        EXPECT_TRUE(cut.text().contains(rowByRow ? u"integer overflow"_s : u"out of range"_s)) << cut.text().toStdString();
        if (rowByRow) {
            EXPECT_EQ(rows, 150) << "the rows before the failed one were read";
        }
        EXPECT_FALSE(reader.next()) << "a read cut short stays ended";
        EXPECT_FALSE(reader.readResult());

        EXPECT_TRUE(readAll(-1000, &rows)) << "the next run reads whole";
        EXPECT_EQ(rows, 300);
        EXPECT_TRUE(reader.readResult()) << "the end of the rows asked again";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ExecTest, HB_ENGINES);

} // namespace
