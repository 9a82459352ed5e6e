// The bull service over 1,000,000 animals, 1,500,000 calvings and 1,500,000
// inseminations (and 500,000 closed lactations) against the raw engine on the
// same SQLite file: renumbering a bull in every record that names it, and
// building the bull check of every number in use. Each is compared with the
// same statements sent straight to the engine.
// Target: within 1.5 times the raw statements.
// The file is built once in the build folder (bench-data-bulls/).

#include "bench/support/keptdata.h"
#include "krave/bulls/cowbulls.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GBIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"

#include "families/cattle/bulls/bullservice.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// One session serves all four benchmarks. It stays empty until bigSession is first called, and
// main empties it again before returning.
std::unique_ptr<data::Session> session;

// qFatal ends the process, so a failed fill or a failed BEGIN or COMMIT cannot turn into a
// measured time.
void must(const data::Result &r)
{
    if (!r)
        qFatal("benchmark statement failed: %s", qPrintable(r.text()));
}

// The benchmarks call this before their loops, so opening the file and filling it stay out of the
// measured time. The first call does the work and later calls return the same session.
data::Session &bigSession()
{
    if (session)
        return *session;
    // The rows are inserted only when keptSession sets this flag; otherwise the tables are used
    // with the rows they already hold.
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-bulls"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::Promene::def(), &krave::Osemen::def(), &krave::ZLaktac::def(),
                                        &krave::BIKOVI::def(), &krave::GBIKOVI::def(), &krave::centralCopyTable(), &krave::bullCheckTable()});
    if (fresh) {
        data::Connection &c = session->connection();
        // All five fills share one transaction: a run stopped halfway leaves none of their rows,
        // and SQLite commits once instead of after each statement.
        must(c.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // The recursion starts at 0 and stops at 999999, giving exactly 1,000,000 rows. Animal
        // 4008 gets IDG RS0000004008 and OTAC B8, so each of B0 to B3999 is named by 250 animals.
        must(c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) "
                              "INSERT INTO GRLA (IDG, STATUS, OTAC) SELECT printf('RS%010d', i), "
                              "CASE WHEN i % 10 = 0 THEN 'I' ELSE 'Ž' END, 'B' || (i % 4000) FROM n")));
        // The modulus 4100 is wider than the 4000 used for GRLA, so B4000 to B4099 occur here but
        // in no OTAC of GRLA. Animals 0 to 499999 get two rows and the others one.
        must(c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1499999) "
                              "INSERT INTO PROMENE (RECID, IDG, DATUM_T, BIK_OS) SELECT 'R' || i, printf('RS%010d', i % 1000000), "
                              "80000 + i % 9000, 'B' || (i % 4100) FROM n")));
        must(c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1499999) "
                              "INSERT INTO OSEMEN (IDG, DATUM_O, BIK_OS) SELECT printf('RS%010d', i % 1000000), "
                              "70000 + i, 'B' || (i % 4200) FROM n")));
        // Both bull columns are filled, with different moduli. B4200 to B4299 occur only in this
        // BIK_OS, which leaves the last sources of the bull check something new to find.
        must(c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499999) "
                              "INSERT INTO ZLAKTAC (IDG, RBR, DATUM, BIK_OS, OTAC) SELECT printf('RS%010d', i), 1, "
                              "80000 + i % 9000, 'B' || (i % 4300), 'B' || (i % 3900) FROM n")));
        // Only even numbers B0 to B7998 are central bulls, so about half of the numbers in use
        // find a match and the rest do not.
        must(c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3999) "
                              "INSERT INTO BIKOVI_GOO (KLJUC, HB) SELECT i + 1, 'B' || (i * 2) FROM n")));
        must(c.exec(QStringLiteral("COMMIT")));
    }
    return *session;
}

// ZLAKTAC appears twice because it names bulls in two columns. Each statement uses the same two
// names, :to and :from, so one loop can bind them all.
const QString kRenumber[] = {
    QStringLiteral("UPDATE GRLA SET OTAC = :to WHERE OTAC = :from"),
    QStringLiteral("UPDATE OSEMEN SET BIK_OS = :to WHERE BIK_OS = :from"),
    QStringLiteral("UPDATE PROMENE SET BIK_OS = :to WHERE BIK_OS = :from"),
    QStringLiteral("UPDATE ZLAKTAC SET BIK_OS = :to WHERE BIK_OS = :from"),
    QStringLiteral("UPDATE ZLAKTAC SET OTAC = :to WHERE OTAC = :from"),
};

// Renumbers bull B7 to B7X and back, in one transaction each way.
void BM_RenumberService(benchmark::State &state)
{
    data::Session &s = bigSession();
    // The flag swaps the direction after each pass, so a pass finds the rows the previous one
    // renamed. With a fixed direction the second pass would find nothing left to change.
    bool there = false;
    for (auto _ : state) {
        const QString from = there ? QStringLiteral("B7X") : QStringLiteral("B7");
        const QString to = there ? QStringLiteral("B7") : QStringLiteral("B7X");
        data::Result r = data::Transaction::run(s, [&] {
            return cattle::replaceBullNumber(s, krave::cowBulls(), from, to, cattle::NumberMatch::Whole);
        });
        if (!r)
            state.SkipWithError("renumbering failed");
        there = !there;
    }
}

void BM_RenumberRaw(benchmark::State &state)
{
    data::Connection &c = bigSession().connection();
    bool there = false;
    for (auto _ : state) {
        const QString from = there ? QStringLiteral("B7X") : QStringLiteral("B7");
        const QString to = there ? QStringLiteral("B7") : QStringLiteral("B7X");
        must(c.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // The query is made and prepared anew for each statement in each pass, so preparing counts
        // in the raw time.
        for (const QString &sql : kRenumber) {
            QSqlQuery q = c.query();
            q.prepare(sql);
            q.bindValue(QStringLiteral(":to"), to);
            q.bindValue(QStringLiteral(":from"), from);
            if (!q.exec())
                state.SkipWithError("raw renumbering failed");
        }
        must(c.exec(QStringLiteral("COMMIT")));
        there = !there;
    }
}

void BM_BullCheckService(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state)
        cattle::buildBullCheck(s, krave::cowBulls(), cattle::CheckScope::All, 90000,
                               [&](const QString &, const data::Result &) { state.SkipWithError("a step failed"); });
}

void BM_BullCheckRaw(benchmark::State &state)
{
    data::Session &s = bigSession();
    data::Connection &c = s.connection();
    const QString check = s.access(krave::bullCheckTable()).sqlName();
    const QString copy = s.access(krave::centralCopyTable()).sqlName();
    // Here %1 is the bull expression, %2 the source table and %3 the check table. A number already
    // entered by an earlier source is skipped, so its count covers only the first source that
    // names it: B8 gets 250 from GRLA, and its rows in PROMENE add nothing.
    const QString insert = QStringLiteral(
        "INSERT INTO %3 (UNETO, TREBA, BROJ_PONAVLJANJA, KLJUC) SELECT s.v, '', COUNT(*), 0 FROM "
        "(SELECT %1 AS v FROM %2) s WHERE NOT EXISTS (SELECT 1 FROM %3 x WHERE x.UNETO = s.v) GROUP BY s.v");
    // Takes the first 15 characters without trailing spaces. NULL becomes an empty text because
    // NULL equals nothing, and NOT EXISTS would then let it in again from the next source.
    const QString wide = QStringLiteral("COALESCE(RTRIM(SUBSTR(BIK_OS, 1, 15)), '')");
    // The order matters: the check table is emptied before the sources fill it, and the copy is
    // refilled before TREBA is looked up in it. SELECT * matches columns by position, so both
    // tables need the same column order. WHERE EXISTS keeps the empty TREBA of unmatched numbers,
    // which would otherwise become NULL.
    const QStringList statements{
        QStringLiteral("DELETE FROM ") + check,
        insert.arg(QStringLiteral("COALESCE(OTAC, '')"), QStringLiteral("GRLA"), check),
        insert.arg(wide, QStringLiteral("PROMENE"), check),
        insert.arg(wide, QStringLiteral("OSEMEN"), check),
        insert.arg(wide, QStringLiteral("ZLAKTAC"), check),
        insert.arg(QStringLiteral("COALESCE(OTAC, '')"), QStringLiteral("ZLAKTAC"), check),
        QStringLiteral("DELETE FROM ") + copy,
        QStringLiteral("INSERT INTO %1 SELECT * FROM drvc_000.BIKOVI_GOO").arg(copy),
        QStringLiteral("UPDATE %1 SET TREBA = (SELECT MIN(c.HB) FROM %2 c WHERE UNETO = c.HB) "
                       "WHERE EXISTS (SELECT 1 FROM %2 c WHERE UNETO = c.HB)").arg(check, copy),
    };
    for (auto _ : state)
        for (const QString &sql : statements)
            if (!c.exec(sql))
                state.SkipWithError("raw statement failed");
}

// MinTime lets the library repeat the short renumbering for about two seconds; the much longer
// bull check gets a fixed three passes.
BENCHMARK(BM_RenumberService)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RenumberRaw)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BullCheckService)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BullCheckRaw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Qt's SQL drivers need the application object, so it is made before any benchmark opens the
    // session.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();   // its connections go before the application does
    return 0;
}
