// Ovce's pedigree linking against the raw engine on the same SQLite file of
// 200,000 sheep of 500 owners, three in four with their lambing row:
// - BM_LinkFill / BM_RawLinkFill: the filling mode's 97 statements (with the
//   counts of the values left) against the 97 plain statements written out
//   by hand, as a user would send them through the SQL pass-through;
// - BM_LinkOverwrite / BM_RawLinkOverwrite: the same in the overwriting mode.
// Before each run the register is put back as it was filled (not timed).
// Target: within 2 times the raw statements. The file is built once in the
// build folder (bench-data-ovce-pedigree/).

#include "ovce/pedigree/pedigreelinks.h"

#include "common/registry/ancestorpositions.h"
#include "common/registry/pedigreelink.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include "bench/support/keptdata.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kSheep = 200000;
constexpr int kOwners = 500;

std::unique_ptr<data::Session> session;

data::Session &bigSession();

QString sqlName(const data::TableDef &t)
{
    return bigSession().access(t).sqlName();
}

// Every column of the register: the values given, a blank for the others.
QString sheepInsert(const QMap<QString, QString> &given)
{
    QStringList columns, values;
    const data::TableDef &t = ovce::Ovce::def();
    for (int i = 0; i < t.fieldCount; ++i) {
        const QString c = QString::fromLatin1(t.fields[i].column);
        columns << c;
        const bool text = t.fields[i].type == data::FieldType::CString || t.fields[i].type == data::FieldType::String;
        values << given.value(c, text ? u"''"_s : u"0"_s);
    }
    return u"INSERT INTO {Ovce} (%1) SELECT %2 FROM n"_s.arg(columns.join(u", "_s), values.join(u", "_s));
}

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), u"bench-data-ovce-pedigree"_s, &fresh);
    benchsupport::openTables(*session, {&ovce::Ovce::def(), &ovce::PJAG::def()});
    if (fresh) {
        using benchsupport::numbers;
        auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        data::Transaction tx(*session);
        // Sheep i of owner i % 500 carries the tattoo T<i / 500>; its sire is
        // one of the owner's sheep one to three generations before, its dam two.
        const QString generation = u"(i / %1)"_s.arg(kOwners);
        run(numbers(kSheep)
            + sheepInsert({{u"ACS"_s, u"printf('RS%08d', i)"_s},
                           {u"TETOVIR"_s, u"'T' || "_s + generation},
                           {u"SH_VLASNIKA"_s, u"printf('%04d', i % 500)"_s},
                           {u"TETOVIR_O"_s, u"CASE WHEN i >= 2000 THEN 'T' || (%1 - 1 - i % 3) ELSE '' END"_s.arg(generation)},
                           {u"TETOVIR_M"_s, u"CASE WHEN i >= 2000 THEN 'T' || (%1 - 2) ELSE '' END"_s.arg(generation)},
                           {u"POL"_s, u"CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END"_s},
                           {u"RASA"_s, u"'PRAMENKA'"_s},
                           {u"HB"_s, u"'HB' || i"_s},
                           {u"DATUM"_s, u"70000 + i / 100"_s},
                           {u"BROJPEDIGREA"_s, u"'P' || i"_s},
                           {u"KLASA"_s, u"CASE i % 3 WHEN 0 THEN 'E' WHEN 1 THEN 'I' ELSE 'II' END"_s},
                           {u"MASA"_s, u"50 + i % 40"_s},
                           {u"PLODN"_s, u"1 + (i % 10) / 10.0"_s},
                           {u"VUNA"_s, u"3 + (i % 5) / 2.0"_s},
                           {u"MLECNOST"_s, u"100 + i % 90"_s},
                           {u"PROTEINI"_s, u"5 + (i % 7) / 10.0"_s},
                           {u"MMAST"_s, u"6 + (i % 9) / 10.0"_s}}));
        run(numbers(kSheep - 2000, 2000)
            + u"INSERT INTO {PJAG} (RECNO, ACS, IDO, IDM, TETOVIR_M, SH_VLASNIKA, RASA, DATUM, MANA) "
              "SELECT printf('%09d', i), printf('RS%08d', i), printf('RS%08d', i - 500 * (1 + i % 3)), "
              "printf('RS%08d', i - 1000), 'T' || (i / 500 - 2), printf('%04d', i % 500), 'PRAMENKA', "
              "70000 + i / 100, '' FROM n WHERE i % 4 <> 0"_s);
        run(u"CREATE TABLE OVCE_POCETNO AS SELECT * FROM {Ovce}"_s);
        benchsupport::commitFill(tx);
        run(u"ANALYZE"_s);
    }
    return *session;
}

// The register as it was filled.
void reset()
{
    benchsupport::run(bigSession(), u"DELETE FROM {Ovce}"_s);
    benchsupport::run(bigSession(), u"INSERT INTO {Ovce} SELECT * FROM OVCE_POCETNO"_s);
}

// ---- the statements by hand ----

QStringList rawStatements(bool fill)
{
    const QString t = sqlName(ovce::Ovce::def()), births = sqlName(ovce::PJAG::def());
    QStringList out;
    auto update = [&](const QString &set, const QString &from, const QString &on, const QString &where) {
        out << u"UPDATE %1 AS O SET %2 FROM %3 AS A WHERE %4%5"_s.arg(t, set, from, on,
                                                                       fill ? u" AND "_s + where : QString());
    };
    auto empty = [](const QString &c, bool text) { return u"O.%1 = %2"_s.arg(c, text ? u"''"_s : u"0"_s); };
    const QString sire = u"A.TETOVIR = O.TETOVIR_O AND A.SH_VLASNIKA = O.SH_VLASNIKA"_s;
    const QString dam = u"A.TETOVIR = O.TETOVIR_M AND A.SH_VLASNIKA = O.SH_VLASNIKA"_s;
    update(u"O_ID = A.IDO"_s, births, u"A.ACS = O.ACS"_s, empty(u"O_ID"_s, true));
    update(u"M_ID = A.IDM"_s, births, u"A.ACS = O.ACS"_s, empty(u"M_ID"_s, true));
    const QList<std::pair<const char *, const char *>> parentData = {
        {"ID", "ACS"}, {"HB", "HB"}, {"DATUM", "DATUM"}, {"PEDBR", "BROJPEDIGREA"}, {"KLASA", "KLASA"},
        {"MASA", "MASA"}, {"PLODNOST", "PLODN"}, {"VUNA", "VUNA"}, {"MLECNOST", "MLECNOST"},
        {"PROTEINI", "PROTEINI"}, {"MMAST", "MMAST"}};
    const QSet<QString> texts = {u"ID"_s, u"HB"_s, u"PEDBR"_s, u"KLASA"_s};
    for (const char side : {'O', 'M'})
        for (const auto &[suffix, own] : parentData) {
            const QString s = QLatin1String(suffix);
            if (side == 'O' && (s == u"MLECNOST"_s || s == u"PROTEINI"_s || s == u"MMAST"_s))
                continue;
            const QString target = QLatin1Char(side) + u"_"_s + s;
            update(target + u" = A."_s + QLatin1String(own), t, side == 'O' ? sire : dam, empty(target, texts.contains(s)));
        }
    const QStringList block = {u"TETOVIR_O"_s, u"TETOVIR_M"_s, u"OO"_s, u"OM"_s, u"MO"_s, u"MM"_s, u"OOO"_s,
                               u"OOM"_s, u"OMO"_s, u"OMM"_s, u"MOO"_s, u"MOM"_s, u"MMO"_s, u"MMM"_s};
    for (const char side : {'O', 'M'}) {
        QStringList set;
        for (const QString &p : block)
            set << QLatin1Char(side) + (p == u"TETOVIR_O"_s ? u"O"_s : p == u"TETOVIR_M"_s ? u"M"_s : p) + u" = A."_s + p;
        update(set.join(u", "_s), t, side == 'O' ? sire : dam,
               empty(QLatin1Char(side) + u"O"_s, true) + u" AND "_s + empty(QLatin1Char(side) + u"M"_s, true));
    }
    const QStringList two = {u"O"_s, u"M"_s, u"OO"_s, u"OM"_s, u"MO"_s, u"MM"_s};
    for (const char side : {'O', 'M'}) {
        QStringList set;
        for (const QString &p : two)
            set << QLatin1Char(side) + p + u"_ID = A."_s + p + u"_ID"_s;
        update(set.join(u", "_s), t, u"A.ACS = O.%1_ID"_s.arg(QLatin1Char(side)),
               empty(QLatin1Char(side) + u"O_ID"_s, true) + u" AND "_s + empty(QLatin1Char(side) + u"M_ID"_s, true));
    }
    const QStringList damFirst = {u"M"_s, u"O"_s, u"MM"_s, u"MO"_s, u"OM"_s, u"OO"_s};
    for (const char *x : {"_HB", "_DATUM", "_PEDBR", "_KLASA", "_MASA", "_PLODNOST"}) {
        const QString attribute = QLatin1String(x);
        const bool text = attribute == u"_HB"_s || attribute == u"_PEDBR"_s || attribute == u"_KLASA"_s;
        for (const char side : {'O', 'M'})
            for (const QString &p : side == 'O' ? two : damFirst) {
                const QString target = QLatin1Char(side) + p + attribute;
                update(target + u" = A."_s + p + attribute, t, u"A.ACS = O.%1_ID"_s.arg(QLatin1Char(side)),
                       empty(target, text));
            }
    }
    return out;
}

void runRaw(benchmark::State &state, bool fill)
{
    const QStringList statements = rawStatements(fill);
    if (statements.size() != 97)
        state.SkipWithError("not 97 statements");
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        for (const QString &sql : statements) {
            QSqlQuery q = bigSession().connection().query();
            if (!q.exec(sql))
                state.SkipWithError("raw statement failed");
        }
    }
}

void runEngine(benchmark::State &state, common::LinkMode mode)
{
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        const auto statements = common::pedigreeLinkStatements(ovce::sheepPedigreeLinks(), mode);
        const common::LinkOutcome out = common::runLinkStatements(bigSession(), statements, {}, {});
        if (out.failures > 0)
            state.SkipWithError("a statement failed");
        benchmark::DoNotOptimize(out.ambiguous);
    }
}

void BM_LinkFill(benchmark::State &state) { runEngine(state, common::LinkMode::Fill); }
void BM_RawLinkFill(benchmark::State &state) { runRaw(state, true); }
void BM_LinkOverwrite(benchmark::State &state) { runEngine(state, common::LinkMode::Overwrite); }
void BM_RawLinkOverwrite(benchmark::State &state) { runRaw(state, false); }

BENCHMARK(BM_LinkFill)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawLinkFill)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LinkOverwrite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawLinkOverwrite)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
