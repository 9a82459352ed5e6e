// The calving register's closing and the reviews over 1,000,000 animals with
// 2,000,000 calvings and 1,000,000 inseminations, against the raw engine on
// the same SQLite file:
// - closing a book of 200,000 calvings of a livestock year (the engine's
//   transaction: the book's row taken, the year's highest number, the
//   numbering, the book written) against the same statements run as plain
//   prepared queries in one transaction;
// - the fertility review of the year (its eleven statements and the
//   percentages written back) against the same statements and the same
//   arithmetic done raw;
// - the quarterly list of inseminations (six statements into the work table)
//   against the same statements run raw.
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-registers/).

#include "bench/support/keptdata.h"
#include "common/birthregister/birthregister.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "krave/registers/calvingregisterprofile.h"
#include "krave/registers/reviewtables.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIOSEMEN_L.h"
#include "krave_dict/tables/GODOBR.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/PSPLOD.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include "../support/capi.h"

namespace {

namespace br = common::birthregister;
namespace rv = common::reviews;

// Calvings are exactly twice the animals. The fill relies on this: i % ANIMALS picks the animal
// and 1 + i / ANIMALS gives PARITET 1 or 2.
constexpr int kAnimals = 1000000;
constexpr int kCalvings = 2000000;
constexpr int kInseminations = 1000000;
// The fill adds 0 to 729 days to this start. Day 365 is kYearFrom, so half of the offsets fall in
// the year that is closed and reviewed, the last of them on 29 September 2024.
const qint32 kStart = core::dayNumber(2022, 10, 1);   // two livestock years from here
const qint32 kYearFrom = core::dayNumber(2023, 10, 1);
const qint32 kYearTo = core::dayNumber(2024, 9, 30);

// Empty until bigSession first runs, then shared by all benchmarks of this program.
std::unique_ptr<data::Session> session;

using benchsupport::run;

// The first call opens the kept file and, if it is new, fills it; later calls only return the
// session. Each benchmark calls it before its loop, so neither step is timed.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-registers"), &fresh);
    data::Session &s = *session;
    benchsupport::openTables(s, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(), &krave::Sluzbe::def(),
                                 &krave::Osemen::def(), &krave::Promene::def(), &krave::Knjige::def(), &krave::Rase::def(),
                                 &krave::BIKOVI::def(), &krave::PSPLOD::def()});
    if (fresh) {
        using benchsupport::numbers;
        // The whole fill is one transaction, committed after the last insert. A failed commit ends
        // the process, so no benchmark runs on tables whose fill was not stored.
        data::Transaction tx(s);
        run(s, numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ, MESTO) "
                                            "SELECT i, 'Sluzba ' || i, printf('%04d', i), 'Mesto' FROM n"));
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        // The place follows from the owner's number by the same formula that the animals use
        // below, so an animal and its owner agree: animal 12345 has owner 02345, and both have
        // place 00245.
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG, NEAKTIVAN) "
                                              "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                              "printf('%012d', i), 0 FROM n"));
        run(s, QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('HF', 1), ('SIM', 2)"));
        run(s, numbers(500) + QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA, KLJUC) SELECT 'HB' || i, 'Bik ' || i, i FROM n"));
        run(s, numbers(kAnimals) + QStringLiteral(
                   "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, SH_MESTA, RASA, DATUM, CS4, HB, STATUS, DATIM_IZLUCENJA, JUNICA) "
                   "SELECT printf('RS%010d', i), printf('%05d', i % 5000), printf('%05d', (i % 5000) % 300), "
                   "CASE WHEN i % 4 = 0 THEN 'SIM' ELSE 'HF' END, 75000 + i % 900, printf('%04d', i % 10000), '', "
                   "CASE WHEN i % 40 = 0 THEN 'I' ELSE 'Ž' END, CASE WHEN i % 40 = 0 THEN START + i % 730 ELSE 0 END, "
                   "CASE WHEN i % 9 = 0 THEN 1 ELSE 0 END FROM n").replace(QStringLiteral("START"), QString::number(kStart)));
        // Two calvings of every animal over the two years; every fifth assigned to book H01.
        run(s, numbers(kCalvings) + QStringLiteral(
                   "INSERT INTO {Promene} (RECID, IDG, SH_VLASNIKA, DATUM_T, PARITET, POL, TOK, STATUS_T, RASA, PREKNJIGA, "
                   "KNJIGA, GODREG, REGBR, REGISTAR2) "
                   "SELECT printf('R%08d', i), printf('RS%010d', i % ANIMALS), printf('%05d', (i % ANIMALS) % 5000), "
                   "START + (i * 7) % 730, 1 + i / ANIMALS, CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, "
                   "CASE WHEN i % 50 = 0 THEN 'P' ELSE '' END, CASE WHEN i % 30 = 0 THEN 'M' ELSE '' END, "
                   "CASE WHEN (i % ANIMALS) % 4 = 0 THEN 'SIM' ELSE 'HF' END, "
                   "CASE WHEN i % 5 = 0 THEN 'H01' ELSE '' END, '', 0, 0, '' FROM n")
                   .replace(QStringLiteral("ANIMALS"), QString::number(kAnimals))
                   .replace(QStringLiteral("START"), QString::number(kStart)));
        // Multiplying by 11 before the modulus spreads neighbouring animals over the 730 days
        // instead of giving them consecutive dates. A third of the rows have the finding '+', the
        // others '-'.
        run(s, numbers(kInseminations) + QStringLiteral(
                   "INSERT INTO {Osemen} (IDG, DATUM_O, DATUM_K, NALAZ, BIK_OS, BRPOTVRDE) "
                   "SELECT printf('RS%010d', i), START + (i * 11) % 730, 0, CASE i % 3 WHEN 0 THEN '+' ELSE '-' END, "
                   "'HB' || (i % 500), '' FROM n").replace(QStringLiteral("START"), QString::number(kStart)));
        // The book starts with year, number and date 0, the same state that reopenBook restores
        // before each closing.
        run(s, QStringLiteral("INSERT INTO {Knjige} (KNJIGA, NAZIV1, GODREG, REGBR, DATUM) VALUES ('H01', 'HF', 0, 0, 0)"));
        run(s, numbers(20) + QStringLiteral("INSERT INTO {PSPLOD} (GODINA, SH_SLUZBE, RASA, UKUPNO) SELECT 2024, i, 'HF', 1000 FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    return s;
}

// Krave's own roles of its calving register.
const br::RegisterProfile &profile()
{
    // Built at the first call and kept, so later closings reuse the same profile.
    static const br::RegisterProfile p = krave::calvingRegisterProfile();
    return p;
}

// The book and its calvings back outside the register (not timed).
void reopenBook(data::Session &s)
{
    // Closing takes only calvings whose GODREG and REGBR are 0, so without this reset a second
    // pass would number nothing. PREKNJIGA is left as it is, because it is what ties the calvings
    // to the book here and in the closing.
    run(s, QStringLiteral("UPDATE {Promene} SET KNJIGA = '', GODREG = 0, REGBR = 0 WHERE PREKNJIGA = 'H01'"));
    run(s, QStringLiteral("UPDATE {Knjige} SET GODREG = 0, REGBR = 0, DATUM = 0 WHERE KNJIGA = 'H01'"));
}

void BM_CloseBook(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        reopenBook(s);
        state.ResumeTiming();
        const br::ClosingOutcome out = br::closeRegister(s, profile(), {QStringLiteral("H01"), 2023, 0, kYearFrom, kYearTo});
        // Every fifth of 2,000,000 calvings belongs to H01, which is 400,000, and about half of
        // them, 200,000, fall in the year. Fewer than 150,000 means the closing did not do the
        // expected work, and its time would say nothing.
        if (!out.ok() || out.numbered < 150000) {
            qWarning("closing failed (refusal %d, %d numbered): %s", int(out.refusal), out.numbered,
                     qPrintable(out.result.text()));
            state.SkipWithError("closing failed");
            break;
        }
        benchmark::DoNotOptimize(out.numbered);
    }
}

// The same closing written by hand: the statements in one transaction.
void BM_RawCloseBook(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        reopenBook(s);
        state.ResumeTiming();
        QSqlQuery q = s.connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        // Sets REGBR to itself: the value does not change, but the book's row is written first, as
        // in the closing this is compared with.
        ok = ok && q.exec(QStringLiteral("UPDATE KNJIGE SET REGBR = REGBR WHERE KNJIGA = 'H01'"));
        // MAX without GROUP BY returns one row even when nothing matches. Its NULL reads as 0, so
        // after reopenBook the numbering starts at 1; with a highest number of 40 it would go on
        // at 41.
        ok = ok && q.exec(QStringLiteral("SELECT MAX(REGBR) FROM PROMENE WHERE GODREG = 2024 AND KNJIGA = 'H01'")) && q.next();
        const int base = q.value(0).toInt();
        // Ends the SELECT before the same query object is prepared for the update, so no open read
        // is left behind.
        q.finish();
        // ROW_NUMBER runs by date, and RECID settles the order within a day, so the same data
        // always gets the same numbers. The outer update joins on RECID, which must therefore be
        // unique. COALESCE lets calvings with NULL in REGISTAR2, GODREG or REGBR count as not yet
        // registered.
        ok = ok && q.prepare(QStringLiteral(
                       "UPDATE PROMENE SET KNJIGA = PREKNJIGA, GODREG = :year, REGBR = :base + r.RN FROM (SELECT RECID AS RID,"
                       " ROW_NUMBER() OVER (ORDER BY DATUM_T, RECID) AS RN FROM PROMENE WHERE PREKNJIGA = :book AND DATUM_T <> 0"
                       " AND DATUM_T >= :from AND DATUM_T <= :to AND COALESCE(REGISTAR2, '') = '' AND COALESCE(GODREG, 0) = 0"
                       " AND COALESCE(REGBR, 0) = 0) r WHERE PROMENE.RECID = r.RID"));
        q.bindValue(QStringLiteral(":year"), 2024);
        q.bindValue(QStringLiteral(":base"), base);
        q.bindValue(QStringLiteral(":book"), QStringLiteral("H01"));
        q.bindValue(QStringLiteral(":from"), kYearFrom);
        q.bindValue(QStringLiteral(":to"), kYearTo);
        ok = ok && q.exec();
        // Read before q runs its next statement, which would replace the count.
        const int numbered = q.numRowsAffected();
        // Asked again after the numbering, so the book receives the last number really given. If
        // no calving was numbered, this is the old highest number.
        ok = ok && q.exec(QStringLiteral("SELECT MAX(REGBR) FROM PROMENE WHERE GODREG = 2024 AND KNJIGA = 'H01'")) && q.next();
        const int highest = q.value(0).toInt();
        q.finish();
        ok = ok && q.prepare(QStringLiteral("UPDATE KNJIGE SET GODREG = 2024, REGBR = :n, DATUM = :d WHERE KNJIGA = 'H01'"));
        q.bindValue(QStringLiteral(":n"), highest);
        q.bindValue(QStringLiteral(":d"), kYearTo);
        ok = ok && q.exec();
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok || numbered < 150000)
            state.SkipWithError("raw closing failed");
        benchmark::DoNotOptimize(numbered);
    }
}

// The same statements through the sqlite3 C API, prepared before the timed
// loop, each named value a position of its own in the order it first appears.
void BM_CApiCloseBook(benchmark::State &state)
{
    data::Session &s = bigSession();
    // This is the handle of the session's own connection, so reopenBook and the statements below
    // work on the same connection.
    sqlite3 *db = benchsupport::sqliteHandle(s.connection());
    using benchsupport::CStatement;
    CStatement begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT");
    CStatement hold(db, "UPDATE KNJIGE SET REGBR = REGBR WHERE KNJIGA = 'H01'");
    // Run twice in each pass: before the numbering for the base and after it for the number
    // written to the book.
    CStatement highest(db, "SELECT MAX(REGBR) FROM PROMENE WHERE GODREG = 2024 AND KNJIGA = 'H01'");
    CStatement number(db, "UPDATE PROMENE SET KNJIGA = PREKNJIGA, GODREG = :year, REGBR = :base + r.RN FROM (SELECT RECID AS RID,"
                          " ROW_NUMBER() OVER (ORDER BY DATUM_T, RECID) AS RN FROM PROMENE WHERE PREKNJIGA = :book AND DATUM_T <> 0"
                          " AND DATUM_T >= :from AND DATUM_T <= :to AND COALESCE(REGISTAR2, '') = '' AND COALESCE(GODREG, 0) = 0"
                          " AND COALESCE(REGBR, 0) = 0) r WHERE PROMENE.RECID = r.RID");
    CStatement book(db, "UPDATE KNJIGE SET GODREG = 2024, REGBR = :n, DATUM = :d WHERE KNJIGA = 'H01'");
    for (auto _ : state) {
        state.PauseTiming();
        reopenBook(s);
        state.ResumeTiming();
        begin.run();
        hold.run();
        const std::int64_t base = highest.scalar(state);
        // The values go by position in the order the names first appear in the text: year, base,
        // book, from, to. Moving a name within the SQL means moving its value here too.
        number.bindAll(2024, base, "H01", std::int64_t(kYearFrom), std::int64_t(kYearTo));
        number.run();
        // sqlite3_changes reports the latest finished insert, update or delete, so it must be read
        // before book.run(), after which it would count the KNJIGE row instead.
        const int numbered = sqlite3_changes(db);
        book.bindAll(highest.scalar(state), std::int64_t(kYearTo));
        book.run();
        commit.run();
        if (numbered < 150000)
            state.SkipWithError("C API closing failed");
        benchmark::DoNotOptimize(numbered);
    }
}

// Gives each pass an empty work table, so rows of an earlier pass cannot mix with the new ones.
// The name is set first because access finds the table through it. The result of the drop is
// ignored, since on the first pass there may be nothing to drop; a failed open ends the process.
void freshWorkTable(data::Session &s, const data::TableDef &table, const QString &name)
{
    s.setName(data::NameVar{table.nameVariable}, name);
    (void)s.access(table).drop();
    if (!s.access(table).open())
        qFatal("cannot make the work table");
}

// The statements as they are sent, run raw with their values bound.
bool runRaw(data::Session &s, const QList<rv::LabelledStatement> &statements)
{
    // Stops at the first statement that fails and returns false, so later ones never run on
    // incomplete rows.
    QSqlQuery q = s.connection().query();
    for (const rv::LabelledStatement &st : statements) {
        // data::Statement turns the text with table names in braces into the SQL for this session.
        // That work is inside the timed part, as is preparing.
        if (!q.prepare(data::Statement(s, st.sql).sql()))
            return false;
        // The value names are stored without the colon that the placeholders carry, so it is added
        // here.
        for (const auto &[name, value] : st.values)
            q.bindValue(QLatin1Char(':') + name, value);
        if (!q.exec())
            return false;
    }
    return true;
}

// Both fertility benchmarks take their statements from here, which keeps the two sides equal. The
// list is built inside the timed part on both.
QList<rv::LabelledStatement> fertilityStatements()
{
    return rv::fertilityReview(QStringLiteral("GODOBR"), {kYearFrom, kYearTo, 2024}, krave::registers::reviewTables());
}

void BM_FertilityReview(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        freshWorkTable(s, krave::GODOBR::def(), QStringLiteral("#tmp_go_plodnost"));
        state.ResumeTiming();
        const QStringList failures = rv::runEach(s, fertilityStatements());
        // The percentages are computed from the rows the statements have just written, so they
        // come second and are skipped if any statement failed.
        if (!failures.isEmpty() || !cattle::reviews::fertilityPercentages(s, QStringLiteral("GODOBR")))
            state.SkipWithError("review failed");
    }
}

// The same statements raw, and the same figures computed and written back.
void BM_RawFertilityReview(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        freshWorkTable(s, krave::GODOBR::def(), QStringLiteral("#tmp_go_plodnost"));
        state.ResumeTiming();
        bool ok = runRaw(s, fertilityStatements());
        QSqlQuery q = s.connection().query();
        ok = ok && q.exec(data::Statement(s, QStringLiteral("SELECT RASA, SH_SLUZBE, BROJKRAVA, TELADIM, TELADIZ, POBACILO,"
                                                            " MRTVO, OTELILO2, OTELILO3, DVATELENJA FROM {GODOBR}")).sql());
        // All rows are read into memory and the SELECT is finished before the first update, so the
        // table is not changed while it is being read. The columns keep their order in the SELECT:
        // r[0] and r[1] are the key, r[2] to r[9] the counts.
        QList<QVariantList> rows;
        while (ok && q.next()) {
            QVariantList row;
            for (int c = 0; c < 10; ++c)
                row << q.value(c);
            rows << row;
        }
        q.finish();
        QSqlQuery u = s.connection().query();
        // Prepared once and run for each row. Breed and service together pick the row to update,
        // so they come last among the placeholders.
        ok = ok && u.prepare(data::Statement(s, QStringLiteral("UPDATE {GODOBR} SET POBACILOPROC = ?, MRTVOPROC = ?,"
                                                               " TELADIPROC = ?, DVATELENJA = ?, OTELJENO = ?, NIJEOTELJENO = ?,"
                                                               " NIJEOTELJENOPROC = ?, OTELJENOPROC = ?"
                                                               " WHERE RASA = ? AND SH_SLUZBE = ?")).sql());
        for (const QVariantList &r : rows) {
            // With 100 cows, 50 and 45 calves, OTELILO2 3, OTELILO3 1 and DVATELENJA 10, calves is
            // 95, second is 10 - 3 - 1 = 6, calved is 95 - 3 - 2 - 6 = 84 and notCalved is 16.
            const qint64 cows = r[2].toLongLong(), calves = r[3].toLongLong() + r[4].toLongLong();
            // A zero base gives 0 instead of a division by zero, for example for a row without
            // cows.
            const auto pct = [](qint64 a, qint64 b) { return b == 0 ? 0.0 : double(a) * 100.0 / double(b); };
            // Never below 0: 5 - 3 - 4 gives 0, not -2. The result is written back over
            // DVATELENJA, the column it was computed from, so running this twice on the same rows
            // would subtract twice; the fresh table of each pass prevents that.
            const qint64 second = std::max<qint64>(0, r[9].toLongLong() - r[7].toLongLong() - r[8].toLongLong());
            const qint64 calved = calves - r[7].toLongLong() - 2 * r[8].toLongLong() - second;
            // Held at 0 when calvings outnumber cows. With 80 cows and 84 calvings it is 0, while
            // the share of calved cows still comes out as 105 percent.
            const qint64 notCalved = std::max<qint64>(0, cows - calved);
            // The order must match the question marks of the update: eight figures, then the two
            // key values. Stillbirths are measured against calves, the other percentages against
            // cows.
            const QVariantList values{pct(r[5].toLongLong(), cows), pct(r[6].toLongLong(), calves), pct(calves, cows), second,
                                      calved, notCalved, pct(notCalved, cows), pct(calved, cows), r[0], r[1]};
            for (int i = 0; i < values.size(); ++i)
                u.bindValue(i, values[i]);
            ok = ok && u.exec();
        }
        if (!ok)
            state.SkipWithError("raw review failed");
    }
}

// Shared by both list benchmarks, so they run the same statements with the same values.
// quarterPeriod fills in the two days, and the session supplies the dialect in which the
// statements are built.
QList<rv::LabelledStatement> listStatements(data::Session &s)
{
    qint32 from = 0, to = 0;
    cattle::reviews::quarterPeriod(2024, 4, &from, &to);
    return cattle::reviews::inseminationList(s.dialect(), QStringLiteral("EIOSEMEN_L"), {2024, 4, from, to},
                                QStringLiteral("0812345-2024-4-81234-3600001"), QStringLiteral("0812345"),
                                krave::registers::reviewTables());
}

void BM_QuarterlyList(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        freshWorkTable(s, krave::EIOSEMEN_L::def(), QStringLiteral("#zzz_spisosem"));
        state.ResumeTiming();
        // runEach returns the failures, so an empty list means that every statement went through.
        if (!rv::runEach(s, listStatements(s)).isEmpty())
            state.SkipWithError("list failed");
    }
}

void BM_RawQuarterlyList(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        freshWorkTable(s, krave::EIOSEMEN_L::def(), QStringLiteral("#zzz_spisosem"));
        state.ResumeTiming();
        if (!runRaw(s, listStatements(s)))
            state.SkipWithError("raw list failed");
    }
}

// The number of passes is fixed at two because each one also needs an untimed reset of the book or
// the work table. Since every pass resets its own data first, a benchmark does not depend on which
// one ran before it.
BENCHMARK(BM_CloseBook)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawCloseBook)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CApiCloseBook)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FertilityReview)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawFertilityReview)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_QuarterlyList)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawQuarterlyList)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // Made before the session is opened, because Qt's SQL drivers need the application object. The
    // session goes to runBenchmarks by reference and is still empty at this point.
    QCoreApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
