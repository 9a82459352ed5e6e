#pragma once
// A flock program's owner register over its owners against the raw engine on
// the same SQLite file, for a program P that names its dictionary, the
// register's window class (Register), its VLASNICI, Asist, Ugovori, MESTA,
// Trezor and Sluzbe (RegisterTables gives them from the program's owner
// tables), the number of owners, the data folder and a session:
// - listOpen<P> / rawOpen<P>: the register's own list (its declaration: five
//   tables joined, the owners' filter with "Samo aktivni", its columns through
//   their pictures, its row colours and its total "Aktivnih u GOO") opened on
//   the tab the benchmark's argument names, the total counted by the
//   database, against the raw keyset query that reads the same page (same
//   joins, columns, order and condition) into the same grid and the one COUNT
//   of the total;
// - listLocate<P> / rawLocate<P>: an owner located by code on the code tab,
//   against the raw page from the code on.
// Target: within 1.5 times the raw side. The file is built once in the build
// folder, in P::folder().

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawgrid.h"
#include "families/flock/owners/registrylink.h"
#include "families/flock/owners/flockowners.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace benchsupport::owners {

inline constexpr int kPlaces = 300;
inline constexpr int kPage = 100;   // what the list reads at a time
inline const QString kPlace = QStringLiteral("00007");

// The register's window and the tables its view joins, as the body names
// them, from the record types of a program's owner windows (its OwnerTables).
template<class Tables>
struct RegisterTables
{
    using Register = flock::FlockOwnerRegister<Tables>;
    using VLASNICI = typename Tables::Owners;
    using Asist = typename Tables::Assistants;
    using Ugovori = typename Tables::Contracts;
    using MESTA = typename Tables::Places;
    using Trezor = typename Tables::Districts;
    using Sluzbe = typename Tables::Offices;
};

// The view's tables in the order the register joins them.
template<class P>
const data::TableDef *const *viewTables()
{
    static const data::TableDef *const tables[] = {&P::VLASNICI::def(), &P::Asist::def(), &P::Ugovori::def(),
                                                   &P::MESTA::def(), &P::Trezor::def(), &P::Sluzbe::def()};
    return tables;
}

template<class P>
data::Session &bigSession()
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(P::dictionary(), P::folder(), &fresh);
    for (int i = 0; i < 6; ++i)
        benchsupport::openTables(*session, {viewTables<P>()[i]});
    if (fresh) {
        using benchsupport::numbers;
        const auto run = [&](const QString &sql) { benchsupport::run(*session, sql); };
        data::Transaction fill(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        run(numbers(40) + QStringLiteral("INSERT INTO {Trezor} (SHTREZORA, NAZIV) SELECT i, 'Trezor ' || i FROM n"));
        run(numbers(50) + QStringLiteral("INSERT INTO {Asist} (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        run(numbers(kPlaces) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                              "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 40 FROM n"));
        // Every twentieth owner keeps no animals, every tenth is inactive, every fifth has no holding in the registry.
        run(numbers(P::kOwners) + QStringLiteral(
                "INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, OVCEKOZE, NEAKTIVAN, IDPO_O, SHASIST) "
                "SELECT printf('%05d', i), 'Vlasnik ' || ((i * 7919) % OWNERS), printf('%05d', i % 300), 'Ulica ' || i, "
                "CASE WHEN i % 20 = 0 THEN 0 ELSE 1 END, CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, "
                "CASE WHEN i % 5 = 0 THEN 0 ELSE 1000 + i END, i % 50 FROM n")
                .replace(QStringLiteral("OWNERS"), QString::number(P::kOwners)));
        benchsupport::commitFill(fill);
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// The register's declaration as its window makes it, its third tab on kPlace.
template<class P>
class RegisterProbe : public P::Register
{
    using Base = typename P::Register;

public:
    using Base::Base;
    ui::ListDeclaration declaration()
    {
        ui::ListDeclaration d;
        this->declare(d);
        for (auto &v : d.values)
            if (v.first == QStringLiteral("MESTO"))
                v.second = [] { return QVariant(kPlace); };
        return d;
    }
};

template<class P>
const ui::ListDeclaration &registerDeclaration()
{
    static const ui::ListDeclaration declaration = [] {
        ui::ProcedureCall call;
        call.name = QStringLiteral("BrowseVLASNICI");
        RegisterProbe<P> probe(call);
        return probe.declaration();
    }();
    return declaration;
}

// The raw keyset page of tab `tab` and the total's COUNT: the same joins,
// columns, condition and order as the register's view.
struct RawTab
{
    QString page;
    QString count;
};

template<class P>
RawTab rawTab(int tab, const QString &extra = QString())
{
    QStringList columns;
    QStringList t;
    for (int i = 0; i < 6; ++i) {
        const data::TableDef &def = *viewTables<P>()[i];
        t << bigSession<P>().access(def).sqlName();
        for (int f = 0; f < def.fieldCount; ++f)
            if (def.fields[f].type != data::FieldType::Memo && def.fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(i).arg(QString::fromLatin1(def.fields[f].column));
    }
    const QString from = QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SHASIST = t0.SHASIST "
                                        "LEFT JOIN %3 t2 ON t2.SH_UGOVORA = t0.SH_UGOVORA "
                                        "LEFT JOIN %4 t3 ON t3.SH_MESTA = t0.SH_MESTA "
                                        "LEFT JOIN %5 t4 ON t4.SHTREZORA = t3.SHTREZORA "
                                        "LEFT JOIN %6 t5 ON t5.SH_SLUZBE = t3.SH_SLUZBE ")
                             .arg(t[0], t[1], t[2], t[3], t[4], t[5]);
    QString where = QStringLiteral("WHERE t0.OVCEKOZE = 1 AND t0.NEAKTIVAN = 0 ");
    if (tab == 2)
        where += QStringLiteral("AND t0.SH_MESTA = '%1' ").arg(kPlace);
    where += extra;
    const QString order = tab == 0 ? QStringLiteral("t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR")
                          : tab == 1 ? QStringLiteral("t0.SH_VLASNIKA COLLATE HB_SR")
                                     : QStringLiteral("t0.SH_MESTA COLLATE HB_SR, t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR");
    return {QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) + from + where +
                QStringLiteral("ORDER BY %1 LIMIT %2").arg(order).arg(kPage),
            QStringLiteral("SELECT COUNT(*)") + from + where + QStringLiteral("AND t0.IDPO_O <> 0")};
}

template<class P>
void listOpen(benchmark::State &state)
{
    const int tab = int(state.range(0));
    for (auto _ : state) {
        ui::RecordListView list(bigSession<P>(), registerDeclaration<P>());
        list.setOrder(tab);
        if (!list.open() || list.rowCount() == 0 || !list.total(QStringLiteral("UKVLAGOO")).isValid())
            state.SkipWithError("open failed");
    }
}

// The same page into the same grid (the register's headers and widths), then the total's COUNT.
template<class P>
void rawOpen(benchmark::State &state)
{
    const RawTab raw = rawTab<P>(int(state.range(0)));
    const std::vector<benchsupport::RawGridColumn> columns = lists::gridColumns(registerDeclaration<P>());
    for (auto _ : state) {
        QSqlQuery q = bigSession<P>().connection().query();
        q.prepare(raw.page);
        benchsupport::rawGridOpen(state, columns, q);
        QSqlQuery count = bigSession<P>().connection().query();
        if (!count.exec(raw.count) || !count.next())
            state.SkipWithError("raw count failed");
        benchmark::DoNotOptimize(count.value(0).toLongLong());
    }
}

// A code typed on the code tab: the list moves to the first owner from it on.
template<class P>
QString codeAt(int i)
{
    return QStringLiteral("%1").arg((i * 7919) % P::kOwners + 1, 5, 10, QLatin1Char('0'));
}

template<class P>
void listLocate(benchmark::State &state)
{
    ui::RecordListView list(bigSession<P>(), registerDeclaration<P>());
    list.setOrder(1);
    if (!list.open())
        state.SkipWithError("open failed");
    int i = 0;
    for (auto _ : state)
        if (!list.locate(codeAt<P>(i++)))
            state.SkipWithError("locate found nothing");
}

// The page from the code on, into the same grid.
template<class P>
void rawLocate(benchmark::State &state)
{
    const RawTab raw = rawTab<P>(1, QStringLiteral("AND t0.SH_VLASNIKA COLLATE HB_SR >= ? "));
    const std::vector<benchsupport::RawGridColumn> columns = lists::gridColumns(registerDeclaration<P>());
    int i = 0;
    for (auto _ : state) {
        QSqlQuery q = bigSession<P>().connection().query();
        q.prepare(raw.page);
        q.addBindValue(codeAt<P>(i++));
        benchsupport::rawGridOpen(state, columns, q);
    }
}

// The program's run: the registry reachable, so that the rows are coloured as
// at a normal start; the session let go at the end.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    flock::setRegistryLink({.organisation = 1, .reachable = true});
    return benchsupport::runBenchmarks(argc, argv, P::session);
}

} // namespace benchsupport::owners
