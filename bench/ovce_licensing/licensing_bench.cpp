// OvnoviBezPotomstva (the rams older than two years without offspring) over
// 200,000 rams and 3,000,000 lambings, against the raw engine on the same
// SQLite file.
// - BM_WithoutOffspring: the window's preparation and opening: the offspring
//   counts made anew in the connection's work table (the living males, then
//   each one's young counted), the list's filter over the register joined to
//   its owner, place, office and counts, its first page and its count;
// - BM_RawWithoutOffspring: the same work table made with the same DDL, the
//   same two statements, the same page by the same order and one COUNT(*),
//   sent straight on the connection.
// Target: within 1.5 times the raw queries.
// The file is built once in the build folder (bench-data-ovce-licensing/).

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"
#include "common/shows/licencelists.h"
#include "ovce/licensing/procedures.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/TSQLVAR.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/data/view.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"

#include <QtSql/QSqlError>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRams = 200000;
constexpr int kLambings = 3000000;
constexpr int kPage = 100;   // what the list reads at a time
constexpr int kBorn = 70000; // every ram older than two years
// The living rams no lamb names: the last tenth, every twentieth culled.
constexpr int kWithout = kRams / 10 - kRams / 10 / 20;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(ovce::dictionary(), QStringLiteral("bench-data-ovce-licensing"), &fresh);
    openTables(*session, {&ovce::Ovce::def(), &ovce::PJAG::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(),
                          &ovce::Sluzbe::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE) SELECT i + 1 FROM n"));
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, SH_SLUZBE) SELECT printf('%05d', i), 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n"));
        // Every twentieth ram culled; the last tenth without young.
        run(s, numbers(kRams) + QStringLiteral(
                   "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, DATUMIZL, DATUM, RASA, HB, KLJUC) "
                   "SELECT printf('RS%010d', i), printf('T%08d', (i * 13) % ") + QString::number(kRams)
                   + QStringLiteral("), printf('%04d', i % 5000), 'M', CASE WHEN i % 20 = 0 THEN 80000 ELSE 0 END, ")
                   + QString::number(kBorn) + QStringLiteral(" + i % 900, 'RASA ' || (i % 6), 'HB' || i, i FROM n"));
        run(s, numbers(kLambings) + QStringLiteral(
                   "INSERT INTO {PJAG} (RECNO, TETOVIR, DATUM, SH_VLASNIKA, IDO, IDM, ACS) "
                   "SELECT printf('R%09d', i), printf('L%09d', i), 78000 + i % 3000, printf('%04d', i % 5000), "
                   "printf('RS%010d', (i * 7) % ") + QString::number(kRams * 9 / 10)
                   + QStringLiteral("), printf('RE%09d', i % 400000), printf('RL%09d', i) FROM n"));
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

qint32 today() { return core::Clock::current().today(); }

void BM_WithoutOffspring(benchmark::State &state)
{
    data::Session &s = bigSession();
    const common::shows::LicenceListProfile &p = ovce::licenceListProfile();
    const QString filter = common::shows::licenceFilter(p, common::shows::LicenceList::WithoutOffspring, today(),
                                                        QStringLiteral("0"), QStringLiteral("0"));
    for (auto _ : state) {
        if (!common::shows::countOffspring(s, p).isEmpty()) {
            state.SkipWithError("the counts failed");
            break;
        }
        data::View view(s, *p.animals);
        view.join(*p.owners, data::View::Join::LeftOuter, {{p.animal.owner, p.ownerCode}});
        view.join(*p.places, data::View::Join::LeftOuter, {{p.ownerPlace, p.placeCode}}, 1);
        view.join(*p.offices, data::View::Join::LeftOuter, {{p.placeOffice, p.officeCode}}, 2);
        view.join(*p.offspring, data::View::Join::LeftOuter, {{p.animal.id, p.offspringAnimal}});
        view.orderByKey(p.byTattoo);
        report::ViewRowSource rows(view, kPage);
        QString error;
        if (!rows.open(&error) || !rows.applyFilter(filter, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        report::Row row;
        int read = 0;
        while (read < kPage && rows.next(row))
            ++read;
        const std::optional<qint64> counted = rows.count();
        if (read != kPage || !counted || *counted != kWithout) {
            state.SkipWithError("not the rams without offspring");
            break;
        }
        rows.close();
    }
}

void BM_RawWithoutOffspring(benchmark::State &state)
{
    data::Session &s = bigSession();
    const common::shows::LicenceListProfile &p = ovce::licenceListProfile();
    // The work table as the engine makes it, under a name of the raw side's own.
    (void)common::shows::countOffspring(s, p);
    const QString engineName = s.access(*p.offspring).sqlName().remove(QLatin1Char('"'));
    QStringList ddl;
    QSqlQuery master = s.connection().query();
    master.prepare(QStringLiteral("SELECT sql FROM sqlite_temp_master WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY type DESC"));
    master.addBindValue(engineName);
    if (!master.exec())
        state.SkipWithError("no work table");
    while (master.next())
        ddl << master.value(0)
                   .toString()
                   .replace(engineName, QStringLiteral("raw_potomstvo"))
                   .replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TEMP TABLE "));
    master.finish();
    benchsupport::run(s, QStringLiteral("DROP TABLE IF EXISTS main.raw_potomstvo"));
    if (ddl.isEmpty())
        state.SkipWithError("no work table");
    const QString ovceTable = s.access(ovce::Ovce::def()).sqlName(), lambs = s.access(ovce::PJAG::def()).sqlName(),
                  owners = s.access(ovce::VLASNICI::def()).sqlName(), places = s.access(ovce::MESTA::def()).sqlName(),
                  offices = s.access(ovce::Sluzbe::def()).sqlName();
    const QString from = QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SH_VLASNIKA = t0.SH_VLASNIKA "
                                        "LEFT JOIN %3 t2 ON t2.SH_MESTA = t1.SH_MESTA LEFT JOIN %4 t3 ON t3.SH_SLUZBE = t2.SH_SLUZBE "
                                        "LEFT JOIN temp.raw_potomstvo t4 ON t4.REC_ID = t0.ACS "
                                        "WHERE t0.POL = 'M' AND t0.DATUMIZL = 0 AND t4.R_SHORT = 0 AND t0.DATUM < ?")
                             .arg(ovceTable, owners, places, offices);
    QStringList columns;
    const data::TableDef *tables[] = {&ovce::Ovce::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(),
                                      &ovce::Sluzbe::def(), &ovce::TSQLVAR::def()};
    for (int t = 0; t < 5; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    const QString page = QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) + from
                         + QStringLiteral(" ORDER BY t0.TETOVIR COLLATE HB_SR, t0.ACS COLLATE HB_SR LIMIT %1").arg(kPage);
    const QString count = QStringLiteral("SELECT COUNT(*)") + from;
    const QString fill = QStringLiteral("INSERT INTO temp.raw_potomstvo (REC_ID, R_STR, R_LONG, R_SHORT, R_REAL) "
                                        "SELECT ACS, '', 0, 0, 0 FROM %1 WHERE POL = 'M' AND DATUMIZL = 0").arg(ovceTable);
    const QString counted = QStringLiteral("UPDATE temp.raw_potomstvo SET R_SHORT = (SELECT COUNT(*) FROM %1 B "
                                           "WHERE B.IDO = temp.raw_potomstvo.REC_ID)").arg(lambs);
    const QVariantList born{today() - 730};
    for (auto _ : state) {
        QStringList statements{QStringLiteral("DROP TABLE IF EXISTS temp.raw_potomstvo")};
        statements << ddl << fill << counted;
        for (const QString &sql : statements) {
            QSqlQuery q = s.connection().query();
            if (!q.exec(sql)) {
                state.SkipWithError(qPrintable(sql.left(60) + QLatin1Char(' ') + q.lastError().text()));
                return;
            }
        }
        const auto pageRows = benchsupport::rawRows(state, s.connection().query(), page, born);
        const auto countRows = benchsupport::rawRows(state, s.connection().query(), count, born);
        if (pageRows.size() != size_t(kPage) || countRows.empty() || countRows[0].value(0).toInt() != kWithout) {
            state.SkipWithError("not the rams without offspring");
            break;
        }
    }
}

BENCHMARK(BM_WithoutOffspring)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawWithoutOffspring)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    benchmark::Shutdown();
    return 0;
}
