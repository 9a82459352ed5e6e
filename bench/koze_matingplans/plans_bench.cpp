// Koze's plans of quarter 1 of plan year 2024 (services of 1 October to 31
// December 2023) made from a kidding register of 2,000,000 rows over four
// years (500,000 does, 2,000 bucks of whom the register holds half, four
// litter types), against the raw engine on the same SQLite file:
// - BM_Creation: createFromBirths, its steps in one transaction;
// - BM_RawCreation: the same marked deletes, one line per doe and litter
//   type with her latest kidding's buck, and the plans of the bucks the
//   register holds, as hand-written statements in one transaction.
// Target: within 1.5 times the raw statements.

#include "bench/support/keptdata.h"
#include "families/flock/matingplans/plancreation.h"
#include "koze/mating-plans/matingplanprocedures.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Rows of the register. Their service days run evenly over 1,460 days, of which the quarter holds
// 92, so about 126,000 rows (2,000,000 / 1,460 * 92) take part in a creation.
constexpr int kKiddings = 2000000;
std::unique_ptr<data::Session> session;
// Both ends belong to the quarter. They must agree with the year 2024 and quarter 1 passed to
// createFromBirths and written into the raw statements, or the two sides would plan different
// services.
const qint32 kFrom = core::dayNumber(2023, 10, 1);
const qint32 kTo = core::dayNumber(2023, 12, 31);
const qint32 kFirst = core::dayNumber(2021, 10, 1);

data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(koze::dictionary(), QStringLiteral("bench-data-koze-plans"), &fresh);
    openTables(*session, {&koze::PJAG::def(), &koze::Ovce::def(), &koze::SPARN::def(), &koze::SPARS::def()});
    // A kept file is used with the rows it has, so a change to the formulas below does not reach
    // it.
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        // The register holds the even bucks.
        run(s, numbers(1000) + QStringLiteral("INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA) "
                                              "SELECT printf('RB%06d', 2 * i), printf('B%d', i), printf('%04d', i % 500),"
                                              " 'M', 'SANSKA' FROM n"));
        // Row i = 730 is served on kFirst + 730 (1 October 2023) and kids 150 days later; 730 % 4
        // = 2 picks type 'T', and its buck RB000730 is even, so registered. Row 731 gets type '4'
        // and buck RB000731, who has no row in {Ovce}.
        const QString kiddings =
            QStringLiteral("INSERT INTO {PJAG} (RECNO, SH_VLASNIKA, REGVLASNIK, TETOVIR, ACS, IDM, IDO, TETOVIR_M, TETOVIR_O,"
                           " DATUM_O, DATUM, TIP, POL, RASA)"
                           " SELECT printf('%015d', i), printf('%04d', i % 500), printf('%04d', i % 500), '',"
                           " printf('RK%010d', i), printf('RD%08d', i % 500000), printf('RB%06d', i % 2000),"
                           " printf('D%08d', i % 500000), 'B1', ")
            + QString::number(kFirst)
            + QStringLiteral(" + i % 1460, ") + QString::number(kFirst + 150)
            + QStringLiteral(" + i % 1460, substr('JBT4', 1 + i % 4, 1), 'Ž', 'SANSKA' FROM n");
        run(s, numbers(kKiddings) + kiddings);
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

// QSqlQuery does not know the {NAME} form of table names, so the text goes through data::Statement
// first.
QString sqlOf(const QString &sql)
{
    return data::Statement(bigSession(), sql).sql();
}

// Both benchmarks call this with the timing paused, so no pass meets the plans and lines of the
// one before.
void resetPlans()
{
    benchsupport::run(bigSession(), QStringLiteral("DELETE FROM {SPARS}"));
    benchsupport::run(bigSession(), QStringLiteral("DELETE FROM {SPARN}"));
}

void BM_Creation(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        resetPlans();
        state.ResumeTiming();
        const flock::matingplans::CreationOutcome out =
            flock::matingplans::createFromBirths(bigSession(), koze::matingPlanProfile(), 2024, 1);
        if (!out.ok())
            state.SkipWithError(out.failure.toUtf8().constData());
    }
}

void BM_RawCreation(benchmark::State &state)
{
    // Lines are deleted before plans: the second delete keeps a plan that still has a line from
    // that day, so marked lines left in place would hold their plans back.
    QStringList steps{
        sqlOf(QStringLiteral("DELETE FROM {SPARS} WHERE GODINA = 2024 AND KVARTAL = 1 AND ODDANA = :from AND NAPOMENA = '#'")),
        sqlOf(QStringLiteral("DELETE FROM {SPARN} WHERE GODINA = 2024 AND KVARTAL = 1 AND ODDANA = :from AND OPIS = '#'"
                             " AND NOT EXISTS (SELECT 1 FROM {SPARS} s WHERE s.ID = {SPARN}.ID AND s.GODINA = 2024"
                             " AND s.KVARTAL = 1 AND s.ODDANA = :from)")),
    };
    // The order of the types matters: a doe who has a line from that day is passed over, so with
    // kiddings of types J and T in the quarter she gets the J line. Within a type the inner NOT
    // EXISTS leaves her latest kidding and, on one day, the higher buck (RB000012 over RB000010).
    // Young of the same day and buck all remain, and GROUP BY makes one line of them.
    for (const char *type : {"J", "B", "T", "4"})
        steps << sqlOf(QStringLiteral(
                           "INSERT INTO {SPARS} (ID, GODINA, KVARTAL, ODDANA, ID_OVCE, SH_VLASNIKA, TETOVIR, NAPOMENA)"
                           " SELECT MAX(b.IDO), 2024, 1, :from, b.IDM, MAX(b.REGVLASNIK), MAX(b.TETOVIR_M), '#'"
                           " FROM {PJAG} b WHERE b.DATUM_O >= :from AND b.DATUM_O <= :to AND b.TIP = '%1'"
                           " AND b.IDO <> '' AND b.IDM <> ''"
                           " AND NOT EXISTS (SELECT 1 FROM {SPARS} s WHERE s.ID_OVCE = b.IDM AND s.ODDANA = :from)"
                           " AND NOT EXISTS (SELECT 1 FROM {PJAG} l WHERE l.IDM = b.IDM AND l.TIP = b.TIP AND l.IDO <> ''"
                           " AND l.DATUM_O >= :from AND l.DATUM_O <= :to AND (l.DATUM > b.DATUM"
                           " OR (l.DATUM = b.DATUM AND l.IDO > b.IDO))) GROUP BY b.IDM")
                           .arg(QLatin1String(type)));
    // Comes last because it reads the lines just written. The join drops bucks without a row in
    // {Ovce}, whose lines stay without a plan.
    steps << sqlOf(QStringLiteral("INSERT INTO {SPARN} (ID, GODINA, KVARTAL, ODDANA, DODANA, SH_VLASNIKA, OPIS, MESTO)"
                                  " SELECT s.ID, 2024, 1, :from, :to, a.SH_VLASNIKA, '#', '' FROM"
                                  " (SELECT DISTINCT ID FROM {SPARS} WHERE GODINA = 2024 AND KVARTAL = 1 AND ODDANA = :from"
                                  " AND NAPOMENA = '#') s JOIN {Ovce} a ON a.ACS = s.ID WHERE NOT EXISTS (SELECT 1 FROM"
                                  " {SPARN} n WHERE n.ID = s.ID AND n.GODINA = 2024 AND n.KVARTAL = 1 AND n.ODDANA = :from)"));
    for (auto _ : state) {
        state.PauseTiming();
        resetPlans();
        state.ResumeTiming();
        QSqlQuery q = bigSession().connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (const QString &sql : steps) {
            ok = ok && q.prepare(sql);
            if (sql.contains(QLatin1String(":from")))
                q.bindValue(QStringLiteral(":from"), kFrom);
            // The two deletes have no :to, so it is bound only where the text names it.
            if (sql.contains(QLatin1String(":to")))
                q.bindValue(QStringLiteral(":to"), kTo);
            ok = ok && q.exec();
        }
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok)
            state.SkipWithError("raw creation failed");
    }
}

BENCHMARK(BM_Creation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCreation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // Opened ahead of the benchmarks, so that filling a new file is not timed.
    if (!benchsupport::listingOnly(argc, argv))
        bigSession();
    return benchsupport::runBenchmarks(argc, argv, session);
}
