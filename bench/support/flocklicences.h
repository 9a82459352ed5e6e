#pragma once
// The males older than two years without offspring (OvnoviBezPotomstva) of a
// flock program over 200,000 males and 3,000,000 births, against the raw
// engine on the same SQLite file, for a program P that names its dictionary,
// its licence list profile, its tables, the data folder and a session:
// - withoutOffspring<P>: the window's preparation and opening: the offspring
//   counts made anew in the connection's work table (the living males, then
//   each one's young counted), the list's filter over the register joined to
//   its owner, place, office and counts, its first page and its count;
// - rawWithoutOffspring<P>: the same work table made with the same DDL, the
//   same two statements, the same page by the same order and one COUNT(*),
//   sent straight on the connection.
// Target: within 1.5 times the raw queries.

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"
#include "common/shows/licencelists.h"
#include "platform/core/clock.h"
#include "platform/data/view.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"

#include <QtSql/QSqlError>

#include <benchmark/benchmark.h>

namespace benchsupport::licences {


inline constexpr int kMales = 200000;
inline constexpr int kBirths = 3000000;
inline constexpr int kPage = 100;   // what the list reads at a time
inline constexpr int kBorn = 70000; // every male older than two years
// The living males no young names: the last tenth, every twentieth culled.
inline constexpr int kWithout = kMales / 10 - kMales / 10 / 20;

template<class P>
data::Session &bigSession()
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(P::dictionary(), P::folder(), &fresh);
    openTables(*session, {&P::Ovce::def(), &P::PJAG::def(), &P::VLASNICI::def(), &P::MESTA::def(),
                          &P::Sluzbe::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE) SELECT i + 1 FROM n"));
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, SH_SLUZBE) SELECT printf('%05d', i), 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n"));
        // Every twentieth male culled; the last tenth without young.
        run(s, numbers(kMales) + QStringLiteral(
                   "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, DATUMIZL, DATUM, RASA, HB, KLJUC) "
                   "SELECT printf('RS%010d', i), printf('T%08d', (i * 13) % ") + QString::number(kMales)
                   + QStringLiteral("), printf('%04d', i % 5000), 'M', CASE WHEN i % 20 = 0 THEN 80000 ELSE 0 END, ")
                   + QString::number(kBorn) + QStringLiteral(" + i % 900, 'RASA ' || (i % 6), 'HB' || i, i FROM n"));
        run(s, numbers(kBirths) + QStringLiteral(
                   "INSERT INTO {PJAG} (RECNO, TETOVIR, DATUM, SH_VLASNIKA, IDO, IDM, ACS) "
                   "SELECT printf('R%09d', i), printf('L%09d', i), 78000 + i % 3000, printf('%04d', i % 5000), "
                   "printf('RS%010d', (i * 7) % ") + QString::number(kMales * 9 / 10)
                   + QStringLiteral("), printf('RE%09d', i % 400000), printf('RL%09d', i) FROM n"));
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

inline qint32 today() { return core::Clock::current().today(); }

template<class P>
void withoutOffspring(benchmark::State &state)
{
    data::Session &s = bigSession<P>();
    const common::shows::LicenceListProfile &p = P::profile();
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
            state.SkipWithError("not the males without offspring");
            break;
        }
        rows.close();
    }
}

template<class P>
void rawWithoutOffspring(benchmark::State &state)
{
    data::Session &s = bigSession<P>();
    const common::shows::LicenceListProfile &p = P::profile();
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
    const QString ovceTable = s.access(P::Ovce::def()).sqlName(), lambs = s.access(P::PJAG::def()).sqlName(),
                  owners = s.access(P::VLASNICI::def()).sqlName(), places = s.access(P::MESTA::def()).sqlName(),
                  offices = s.access(P::Sluzbe::def()).sqlName();
    const QString from = QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SH_VLASNIKA = t0.SH_VLASNIKA "
                                        "LEFT JOIN %3 t2 ON t2.SH_MESTA = t1.SH_MESTA LEFT JOIN %4 t3 ON t3.SH_SLUZBE = t2.SH_SLUZBE "
                                        "LEFT JOIN temp.raw_potomstvo t4 ON t4.REC_ID = t0.ACS "
                                        "WHERE t0.POL = 'M' AND t0.DATUMIZL = 0 AND t4.R_SHORT = 0 AND t0.DATUM < ?")
                             .arg(ovceTable, owners, places, offices);
    QStringList columns;
    const data::TableDef *tables[] = {&P::Ovce::def(), &P::VLASNICI::def(), &P::MESTA::def(),
                                      &P::Sluzbe::def(), &P::TSQLVAR::def()};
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
            state.SkipWithError("not the males without offspring");
            break;
        }
    }
}

} // namespace benchsupport::licences
