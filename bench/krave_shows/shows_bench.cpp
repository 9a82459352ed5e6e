// The class determination over 500,000 animals of one place and the
// numbering of a 30,000-line show, against the same reads and writes done
// directly on the engine (the same statements, prepared once, bound and run
// row by row in one transaction) on the same SQLite file:
// - BM_Classes / BM_RawClasses: OcenjivanjeGrla's three reads and its class
//   writes (every animal's class cleared again between runs, untimed);
// - BM_Number / BM_RawNumber: the lines of an organisation read in ranking
//   order, numbered and written back into the register.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-shows/).

#include "bench/support/keptdata.h"
#include "families/cattle/shows/classdetermination.h"
#include "common/shows/showengine.h"
#include "krave/shows/kraveshowprofile.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

namespace sh = common::shows;

// The fill repeats this number as the literal 500000 in the expression for a dam's number, so the
// two have to change together; otherwise some dams would point at animals that do not exist or the
// wrap would fall short.
constexpr int kAnimals = 500000;
// The show takes each 16th animal (i * 16), so 30,000 lines reach about number 480,000 and stay
// within the 500,000 animals. Raising this or lowering kAnimals can leave lines without an animal
// in the register.
constexpr int kLines = 30000;
// Later than the dates the fill writes, the latest of which is 81900.
constexpr qint32 kDay = 82000;

std::unique_ptr<data::Session> session;

// Dereferences the shared session, so bigSession() must have been called first; clearClasses()
// depends on this too.
void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

using benchsupport::numbers;

// Opens the session on the first call and hands out the same one afterwards. The benchmarks call
// it before their timing loop, so opening and filling the file are not measured.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    // The fill below runs only when fresh comes back true. A changed fill statement therefore does
    // not reach a file that already exists.
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-shows"), &fresh);
    sh::ShowEngine engine(*session, krave::showProfile());
    if (!engine.open() || !session->access<krave::Podmlad>().open() || !session->access<krave::ZLaktac>().open())
        qFatal("cannot open the benchmark tables");
    if (fresh) {
        data::Transaction tx(*session);
        // Animals of one place: four in five with a closed lactation, the others
        // heifers with a dam of a class, a tenth of those with a young-stock row.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, SH_MESTA, RASA, DATUM, IDM, OTAC, STATUS, KLASA, ZADNJALAKT, RBR, JUNICA) "
                "SELECT printf('RS%010d', i), printf('%05d', i % 5000), 'P1', CASE WHEN i % 3 = 0 THEN 'SIM' ELSE 'HF' END, "
                "75000 + i % 900, printf('RS%010d', (i + 7) % 500000), 'HB' || (i % 700), 'Ž', '', "
                "CASE WHEN i % 5 = 0 THEN 0 ELSE 1 + i % 3 END, CASE WHEN i % 5 = 0 THEN 1 ELSE 1 + i % 4 END, "
                "CASE WHEN i % 5 = 0 THEN 1 ELSE 0 END FROM n"));
        // One lactation for each animal whose number is not a multiple of five, 400,000 rows. Its
        // number 1 + i % 3 equals the ZADNJALAKT written above: animal 7 has 2 in both places,
        // with LIT_S 3007 and KGMM_S 107.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {ZLaktac} (IDG, RBR, DATUM, LIT_S, KGMM_S) "
                "SELECT printf('RS%010d', i), 1 + i % 3, 80000 + i % 1000, 3000 + i % 5000, 100 + i % 150 FROM n WHERE i % 5 <> 0"));
        // A multiple of 50 is also a multiple of 5, so these 10,000 rows belong to heifers only.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {Podmlad} (IDG, DATUM, KNJIGA, GODREG, REGBR) "
                "SELECT printf('RS%010d', i), 81500 + i % 300, 'K1', 2024, i FROM n WHERE i % 50 = 0"));
        // A show of 30,000 lines in organisation 1, with scores and classes.
        run(numbers(kLines) + QStringLiteral(
                "INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_SLUZBE, SH_VLASNIKA, IDG, RASA, DATUM, DATUMSMOTRE, REDBR, "
                "OKVIR, FORMA, MUSKULOZ, VIME, KLASA) "
                "SELECT 2025, 0, 1, printf('%05d', i % 3000), printf('RS%010d', i * 16), "
                "CASE i % 4 WHEN 0 THEN 'HF' WHEN 1 THEN 'SIM' WHEN 2 THEN 'BRO' ELSE 'MEL' END, "
                "75000 + i % 900, 81900, 0, 7.5, 7, 6.5, 8, 'I' FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    return *session;
}

// Runs before each class run, not after it, because the kept file may still hold classes from an
// earlier run, including those the numbering copied from the show lines. Animals with a class are
// passed over by the raw filter.
void clearClasses()
{
    run(QStringLiteral("UPDATE {GRLA} SET KLASA = ''"));
}

// Stands in for a random draw by returning the low bound, so that repeated runs give the same
// result.
int fixedDraw(int low, int)
{
    return low;
}

void BM_Classes(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        clearClasses();
        state.ResumeTiming();
        const cattle::shows::ClassRunResult r = cattle::shows::determineClasses(s, QStringLiteral("P1"), kDay, &fixedDraw, krave::classRules(), krave::classTables());
        // A run that classes nobody counts as a failure, since its time would say nothing about
        // the writes.
        if (!r.result || r.classed == 0)
            state.SkipWithError("class determination failed");
        benchmark::DoNotOptimize(r.classed);
    }
}

// The same three reads and the same writes straight on the connection.
void BM_RawClasses(benchmark::State &state)
{
    data::Session &s = bigSession();
    // Shared by the three reads, so each of them must call the register g. COALESCE lets a null
    // count as empty or zero; a bare comparison with null would drop the row.
    const QString filter = QStringLiteral("COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.DATIM_IZLUCENJA, 0) = 0 "
                                          "AND COALESCE(g.SH_MESTA, '') = 'P1' AND COALESCE(g.KLASA, '') = ''");
    // Only the SQL text is taken from the Statement, once and outside the timed loop. The LEFT
    // JOIN keeps animals whose dam is not in the register.
    const QString animals = data::Statement(s, QStringLiteral("SELECT g.IDG, g.RASA, g.IDM, g.OTAC, g.ZADNJALAKT, g.RBR, g.JUNICA, "
                                                              "m.IDG, m.KLASA FROM {GRLA} g LEFT JOIN {GRLA} m ON m.IDG = g.IDM "
                                                              "WHERE ") + filter + QStringLiteral(" ORDER BY g.IDG")).sql();
    const QString lactations = data::Statement(s, QStringLiteral("SELECT z.IDG, z.RBR, z.DATUM, z.LIT_S, z.KGMM_S FROM {ZLaktac} z "
                                                                 "JOIN {GRLA} g ON g.IDG = z.IDG WHERE ") + filter
                                                      + QStringLiteral(" ORDER BY z.IDG, z.RBR")).sql();
    const QString young = data::Statement(s, QStringLiteral("SELECT p.IDG, p.DATUM, p.KNJIGA, p.GODREG, p.REGBR FROM {Podmlad} p "
                                                            "JOIN {GRLA} g ON g.IDG = p.IDG WHERE ") + filter
                                                 + QStringLiteral(" ORDER BY p.IDG")).sql();
    // The placeholders are named but bound by position below: 0 is the class, 1 the day, 2 the
    // animal. Reordering them here means reordering the binds.
    const QString write = data::Statement(s, QStringLiteral("UPDATE {GRLA} SET KLASA = :k, DATUMSMOTRE = :d WHERE IDG = :i")).sql();
    const cattle::shows::ClassRules rules = krave::classRules();
    for (auto _ : state) {
        state.PauseTiming();
        clearClasses();
        state.ResumeTiming();
        QHash<QString, std::pair<int, int>> yield;
        QSqlQuery q = s.connection().query();
        q.exec(lactations);
        // Rows come ordered by lactation number and insert replaces, so an animal with several
        // lactations keeps the highest one.
        while (q.next())
            yield.insert(q.value(0).toString(), {q.value(3).toInt(), q.value(4).toInt()});
        q.exec(young);
        int youngRows = 0;
        while (q.next())
            ++youngRows;
        // Classes are collected first and written after the read ends. The read also takes the
        // dam's class from the same table, so writing on the way could change what later rows see:
        // heifer 499,995 has animal 2 as its dam.
        QList<std::pair<QString, QString>> classes;
        q.exec(animals);
        while (q.next()) {
            // Animal 7 has a lactation and is classed by breed and yield; animal 10 has none and
            // takes its class from its dam, number 17.
            const auto it = yield.constFind(q.value(0).toString());
            classes.append({q.value(0).toString(), it != yield.constEnd()
                                                       ? cattle::shows::yieldClass(rules, q.value(1).toString(), it->first, it->second)
                                                       : cattle::shows::classFromDam(q.value(8).toString())});
        }
        (void)s.begin();
        // Prepared once inside the transaction just begun; without that transaction SQLite would
        // commit each update separately.
        QSqlQuery u = s.connection().query();
        u.prepare(write);
        for (const auto &[idg, klasa] : classes) {
            u.bindValue(0, klasa);
            u.bindValue(1, kDay);
            u.bindValue(2, idg);
            u.exec();
        }
        (void)s.commit();
        benchmark::DoNotOptimize(youngRows);
    }
}

void BM_Number(benchmark::State &state)
{
    data::Session &s = bigSession();
    sh::ShowEngine engine(s, krave::showProfile());
    for (auto _ : state) {
        // Year 2025, mark 0 and organisation 1 are what the fill gave the lines. Nothing is reset
        // between runs, and each must number all 30,000 again.
        const sh::StepResult r = engine.number({2025, 0}, 1, {});
        if (!r.ok() || r.rows != kLines)
            state.SkipWithError("numbering failed");
        benchmark::DoNotOptimize(r.rows);
    }
}

void BM_RawNumber(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QString read = data::Statement(s, QStringLiteral("SELECT SH_VLASNIKA, IDG, RASA, REDBR, DATUMSMOTRE, OKVIR, FORMA, MUSKULOZ, "
                                                           "VIME, KLASA FROM {SMOTRAS} WHERE GODINA = 2025 AND OZNAKA = 0 "
                                                           "AND SH_SLUZBE = 1 ORDER BY SH_VLASNIKA, DATUM, IDG")).sql();
    const QString number = data::Statement(s, QStringLiteral("UPDATE {SMOTRAS} SET REDBR = :n WHERE GODINA = 2025 AND OZNAKA = 0 "
                                                             "AND SH_VLASNIKA = :o AND IDG = :i")).sql();
    // Animals with a nonzero OCENJENO are left unchanged. The nine placeholders are bound by
    // position, the day twice.
    const QString back = data::Statement(s, QStringLiteral("UPDATE {GRLA} SET RBNASMOTRI = :n, DATUMSMOTRE = :d, DATUMOCENE = :d2, "
                                                           "OKVIR = :a, FORMA = :b, MUSKULOZ = :c, VIME = :v, O1 = 0, O2 = 0, "
                                                           "KLASA = :k WHERE IDG = :i AND COALESCE(OCENJENO, 0) = 0")).sql();
    for (auto _ : state) {
        QSqlQuery q = s.connection().query();
        q.exec(read);
        // Scores, day and class stay QVariant, so a null is written back as null.
        struct Line { QString owner, idg; QVariant day, a, b, c, v, k; };
        QList<Line> lines;
        while (q.next())
            lines.append({q.value(0).toString(), q.value(1).toString(), q.value(4), q.value(5), q.value(6), q.value(7),
                          q.value(8), q.value(9)});
        (void)s.begin();
        QSqlQuery n = s.connection().query();
        n.prepare(number);
        QSqlQuery w = s.connection().query();
        w.prepare(back);
        int i = 0;
        for (const Line &l : lines) {
            n.bindValue(0, ++i);
            n.bindValue(1, l.owner);
            n.bindValue(2, l.idg);
            n.exec();
        }
        // Counting restarts over the same unchanged list, so each animal gets the number its show
        // line got.
        i = 0;
        for (const Line &l : lines) {
            w.bindValue(0, ++i);
            w.bindValue(1, l.day);
            w.bindValue(2, l.day);
            w.bindValue(3, l.a);
            w.bindValue(4, l.b);
            w.bindValue(5, l.c);
            w.bindValue(6, l.v);
            w.bindValue(7, l.k);
            w.bindValue(8, l.idg);
            w.exec();
        }
        (void)s.commit();
        benchmark::DoNotOptimize(i);
    }
}

// Iterations are fixed because the library otherwise picks them from the measured time, which
// leaves out the untimed clearing of 500,000 animals.
BENCHMARK(BM_Classes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawClasses)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Number)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawNumber)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Closes the session while the application object still exists; as a static it would otherwise
    // outlive main.
    session.reset();
    return 0;
}
