// The small ruminants' pedigree linking as a benchmark sees it (Ovce's and
// Koze's registers keep the same columns): a register of `count` animals of
// 500 owners over five generations of tattoos with three in four birth rows,
// its copy to put it back between runs, and the 97 statements of either mode
// written out by hand as a user would send them through the SQL pass-through.
#pragma once

#include "bench/support/keptdata.h"

#include "common/registry/pedigreelink.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include <functional>
#include <memory>
#include <utility>

#include <benchmark/benchmark.h>

namespace benchsupport {

using namespace Qt::StringLiterals;

// Every column of the register: the values given, a blank for the others.
inline QString flockInsert(const data::TableDef &t, const QMap<QString, QString> &given)
{
    QStringList columns, values;
    for (int i = 0; i < t.fieldCount; ++i) {
        const QString c = QString::fromLatin1(t.fields[i].column);
        columns << c;
        const bool text = t.fields[i].type == data::FieldType::CString || t.fields[i].type == data::FieldType::String;
        values << given.value(c, text ? u"''"_s : u"0"_s);
    }
    return u"INSERT INTO {%1} (%2) SELECT %3 FROM n"_s.arg(QLatin1String(t.label), columns.join(u", "_s),
                                                          values.join(u", "_s));
}

// Animal i of owner i % 500 carries the tattoo T<i / 500>; its sire is one of
// the owner's animals one to three generations before, its dam two. Birth
// rows are numbered from 2000 on, `birthNumbers` of them of which three in
// four are written (the young animal i, past `count` one the register does
// not hold). The copy the runs start from is kept in `kept`.
inline void fillFlock(data::Session &session, const data::TableDef &animals, const data::TableDef &births, int count,
                      int birthNumbers, const QString &breed, const QString &kept)
{
    data::Transaction tx(session);
    const QString generation = u"(i / 500)"_s;
    run(session, numbers(count)
                     + flockInsert(animals,
                                   {{u"ACS"_s, u"printf('RS%08d', i)"_s},
                                    {u"TETOVIR"_s, u"'T' || "_s + generation},
                                    {u"SH_VLASNIKA"_s, u"printf('%04d', i % 500)"_s},
                                    {u"TETOVIR_O"_s, u"CASE WHEN i >= 2000 THEN 'T' || ("_s + generation +
                                                         u" - 1 - i % 3) ELSE '' END"_s},
                                    {u"TETOVIR_M"_s, u"CASE WHEN i >= 2000 THEN 'T' || ("_s + generation +
                                                         u" - 2) ELSE '' END"_s},
                                    {u"POL"_s, u"CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END"_s},
                                    {u"RASA"_s, u"'"_s + breed + u"'"_s},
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
    run(session, numbers(birthNumbers, 2000)
                     + u"INSERT INTO {%1} (RECNO, ACS, IDO, IDM, TETOVIR_M, SH_VLASNIKA, RASA, DATUM, MANA) "
                       "SELECT printf('%09d', i), printf('RS%08d', i), printf('RS%08d', i - 500 * (1 + i % 3)), "
                       "printf('RS%08d', i - 1000), 'T' || (i / 500 - 2), printf('%04d', i % 500), '"_s
                           .replace(u"%1"_s, QLatin1String(births.label))
                     + breed + u"', 70000 + i / 100, '' FROM n WHERE i % 4 <> 0"_s);
    run(session, u"CREATE TABLE "_s + kept + u" AS SELECT * FROM {"_s + QLatin1String(animals.label) + u'}');
    commitFill(tx);
    run(session, u"ANALYZE"_s);
}

// The register as it was filled.
inline void resetFlock(data::Session &session, const data::TableDef &animals, const QString &kept)
{
    run(session, u"DELETE FROM {"_s + QLatin1String(animals.label) + u'}');
    run(session, u"INSERT INTO {"_s + QLatin1String(animals.label) + u"} SELECT * FROM "_s + kept);
}

// The 97 statements of the linking written out by hand over the register
// `t` and the birth register `births` (their SQL names).
inline QStringList rawFlockLinkStatements(const QString &t, const QString &births, bool fill)
{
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

// A benchmark of the raw statements, the register put back before each run.
inline void runRawFlockLinks(benchmark::State &state, data::Session &session, const QStringList &statements,
                             const std::function<void()> &reset)
{
    if (statements.size() != 97)
        state.SkipWithError("not 97 statements");
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        for (const QString &sql : statements) {
            QSqlQuery q = session.connection().query();
            if (!q.exec(sql))
                state.SkipWithError("raw statement failed");
        }
    }
}

// A benchmark of the engine's statements, the register put back before each run.
inline void runFlockLinks(benchmark::State &state, data::Session &session, const common::PedigreeLinkDeclaration &d,
                          common::LinkMode mode, const std::function<void()> &reset)
{
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        const auto statements = common::pedigreeLinkStatements(d, mode);
        const common::LinkOutcome out = common::runLinkStatements(session, statements, {}, {});
        if (out.failures > 0)
            state.SkipWithError("a statement failed");
        benchmark::DoNotOptimize(out.ambiguous);
    }
}

// A flock program's linking benchmarks, for a program P that names its
// register and birth records (Animals, Births), its dictionary, the data
// folder, the number of animals and of birth numbers, the breed, the name of
// the register's copy, its link declaration (links()) and a session.
namespace pedigree {

template<class P>
data::Session &bigSession()
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    bool fresh = false;
    session = keptSession(P::dictionary(), P::folder(), &fresh);
    openTables(*session, {&P::Animals::def(), &P::Births::def()});
    if (fresh)
        fillFlock(*session, P::Animals::def(), P::Births::def(), P::kAnimals, P::kBirthNumbers, P::breed(), P::copy());
    return *session;
}

template<class P>
void reset()
{
    resetFlock(bigSession<P>(), P::Animals::def(), P::copy());
}

template<class P>
QStringList rawStatements(bool fill)
{
    return rawFlockLinkStatements(bigSession<P>().access(P::Animals::def()).sqlName(),
                                  bigSession<P>().access(P::Births::def()).sqlName(), fill);
}

template<class P>
void linkFill(benchmark::State &state)
{
    runFlockLinks(state, bigSession<P>(), P::links(), common::LinkMode::Fill, reset<P>);
}

template<class P>
void rawLinkFill(benchmark::State &state)
{
    runRawFlockLinks(state, bigSession<P>(), rawStatements<P>(true), reset<P>);
}

template<class P>
void linkOverwrite(benchmark::State &state)
{
    runFlockLinks(state, bigSession<P>(), P::links(), common::LinkMode::Overwrite, reset<P>);
}

template<class P>
void rawLinkOverwrite(benchmark::State &state)
{
    runRawFlockLinks(state, bigSession<P>(), rawStatements<P>(false), reset<P>);
}

// The program's run: its four benchmarks BM_LinkFill, BM_RawLinkFill,
// BM_LinkOverwrite and BM_RawLinkOverwrite registered (one iteration each, in
// milliseconds) and run, the session let go at the end.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    using Benchmark = void (*)(benchmark::State &);
    const std::pair<const char *, Benchmark> all[] = {{"BM_LinkFill", &linkFill<P>},
                                                      {"BM_RawLinkFill", &rawLinkFill<P>},
                                                      {"BM_LinkOverwrite", &linkOverwrite<P>},
                                                      {"BM_RawLinkOverwrite", &rawLinkOverwrite<P>}};
    for (const auto &[name, run] : all)
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->Iterations(1);
    return benchsupport::runBenchmarks(argc, argv, P::session);
}

} // namespace pedigree

} // namespace benchsupport
