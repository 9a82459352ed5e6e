#pragma once
// The closed-lactation list (SpisakLaktacija) of a flock program over two
// closed lactations of each of its females, against the raw engine on the
// same SQLite file, for a program P that names its dictionary, its lactation
// list's tables (Tables), its KPROIZ, Ovce, VLASNICI and MESTA, the data
// folder, the number of females, their tattoos' letter, the listed breed and
// the other one, the lactations' milk, fat, protein and percentages, and a
// session:
// - listOpen<P>: the list opened on a year's period, one of four regional
//   organisations and a breed (its own declaration: the lactations joined
//   with the female, her present owner and his place, by owner code, tattoo,
//   ID and year) with its count of the rows by the database;
// - rawOpen<P>: the raw keyset page of the same joins and filter plus its
//   COUNT(*).
// Target: within 1.5 times the raw side.

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"
#include "families/flock/lactationlists/seasonclosedlist.h"
#include "platform/data/connection.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace benchsupport::milklists {

inline constexpr int kPage = 100;
inline constexpr qint32 kFrom = 80000;   // the period: a year of closings
inline constexpr qint32 kTo = kFrom + 364;

// The printf patterns are joined to the numbers by concatenation: they would
// read as place markers.
template<class P>
data::Session &bigSession()
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(P::dictionary(), P::folder(), &fresh);
    openTables(*session, {&P::KPROIZ::def(), &P::Ovce::def(), &P::VLASNICI::def(), &P::MESTA::def()});
    if (fresh) {
        data::Session &s = *session;
        const QString females = QString::number(P::kFemales);
        const QString tattoo = QLatin1String(P::tattooLetter);
        data::Transaction fill(s);
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n"));
        run(s, numbers(P::kFemales) + QStringLiteral(
                   "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA) "
                   "SELECT printf('RS%010d', i), printf('") + tattoo + QStringLiteral("%08d', i), printf('%04d', i % 5000), 'Ž', "
                   "CASE WHEN i % 5 = 0 THEN '") + P::otherBreed() + QStringLiteral("' ELSE '") + P::breed()
                   + QStringLiteral("' END FROM n"));
        // Two closed lactations a female, a year apart, closed over two years.
        run(s, numbers(2 * P::kFemales) + QStringLiteral(
                   "INSERT INTO {KPROIZ} (SH_VLASNIKA, TETOVIR, ID, GODINA, RBLAKT, DATUM, DATUMZ, DUZINA_LAK, "
                   "MLEKA_KG, MMKG, PROTKG, MM_PROC, PROT_PROC, STATUSL) "
                   "SELECT printf('%04d', (i % ") + females + QStringLiteral(") % 5000), printf('") + tattoo
                   + QStringLiteral("%08d', i % ") + females + QStringLiteral("), printf('RS%010d', i % ") + females
                   + QStringLiteral("), 2019 + i / ") + females + QStringLiteral(", 1 + i / ") + females
                   + QStringLiteral(", 79800 + (i / ") + females + QStringLiteral(") * 365 + i % 200, 79800 + (i / ")
                   + females + QStringLiteral(") * 365 + i % 200 + 150 + i % 60, 150 + i % 60, ")
                   + QLatin1String(P::yields) + QStringLiteral(", 'Z' FROM n"));
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

template<class P>
QString sqlName(const data::TableDef &def)
{
    return bigSession<P>().access(def).sqlName();
}

// The joins and the filter of the list, its order by the lactations' key by tattoo.
template<class P>
QString rawFrom()
{
    return QStringLiteral("FROM %1 t0 LEFT JOIN %2 t1 ON t1.ACS = t0.ID LEFT JOIN %3 t2 ON t2.SH_VLASNIKA = t1.SH_VLASNIKA "
                          "LEFT JOIN %4 t3 ON t3.SH_MESTA = t2.SH_MESTA WHERE t0.STATUSL = 'Z' AND t0.DATUMZ >= ? "
                          "AND t0.DATUMZ <= ? AND t3.SH_SLUZBE = ? AND t1.RASA = ?")
        .arg(sqlName<P>(P::KPROIZ::def()), sqlName<P>(P::Ovce::def()), sqlName<P>(P::VLASNICI::def()),
             sqlName<P>(P::MESTA::def()));
}

template<class P>
QString rawPage()
{
    QStringList columns;
    const data::TableDef *tables[] = {&P::KPROIZ::def(), &P::Ovce::def(), &P::VLASNICI::def(), &P::MESTA::def()};
    for (int t = 0; t < 4; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    return QStringLiteral("SELECT %1 %2 ORDER BY t0.SH_VLASNIKA COLLATE HB_SR, t0.TETOVIR COLLATE HB_SR, "
                          "t0.ID COLLATE HB_SR, t0.GODINA, t0.RBLAKT LIMIT %3")
        .arg(columns.join(QLatin1String(", ")), rawFrom<P>())
        .arg(kPage);
}

template<class P>
const QVariantList &rawValues()
{
    static const QVariantList values{kFrom, kTo, 1, P::breed()};
    return values;
}

template<class P>
void listOpen(benchmark::State &state)
{
    static const ui::ListDeclaration declaration =
        flock::lactation::seasonClosedList<typename P::Tables>(P::dictionary());
    for (auto _ : state) {
        auto list = std::make_unique<ui::RecordListView>(bigSession<P>(), declaration);
        if (!list->open() || list->rowCount() == 0 || list->total(QStringLiteral("UKZAK")).toLongLong() == 0)
            state.SkipWithError("open failed");
    }
}

template<class P>
void rawOpen(benchmark::State &state)
{
    const QString page = rawPage<P>();
    const QString count = QStringLiteral("SELECT COUNT(*) ") + rawFrom<P>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            benchsupport::rawRows(state, bigSession<P>().connection().query(), page, rawValues<P>()).size());
        benchmark::DoNotOptimize(
            benchsupport::rawRows(state, bigSession<P>().connection().query(), count, rawValues<P>()).size());
    }
}

// The program's run: the period of the list's year, office 1 and the listed
// breed, the file made before the first measure, the session let go at the end.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    ui::AppState state;
    ui::Period p = state.period();
    p.from = kFrom;
    p.to = kTo;
    p.regionalOffice = QStringLiteral("1");
    p.breed = P::breed();
    state.setPeriod(p);
    if (!listingOnly(argc, argv))
        bigSession<P>();
    return benchsupport::runBenchmarks(argc, argv, P::session);
}

} // namespace benchsupport::milklists
