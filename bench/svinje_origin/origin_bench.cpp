// PoveziPoreklo over 500,000 pigs of one breeder: every pig but the first
// ones names a sire and a dam in the register, so every pig is completed,
// each in its own transaction (savepoints inside the run's transaction,
// rolled back untimed so that the next run finds the same file). The engine
// (svinje::linkOrigins) against a raw pass: the same rows read with one plain
// query, the same parents looked up in memory and the same UPDATE sent per
// pig inside its own savepoint. Target: within 2 times the raw pass.
// The SQLite file is built once in the build folder (bench-data-svinje-origin/).

#include "svinje/registry/originlink.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include "bench/support/keptdata.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPigs = 500000;

std::unique_ptr<data::Session> session;

data::Session &benchSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), QStringLiteral("bench-data-svinje-origin"), &fresh);
    benchsupport::openTables(*session, {&svinje::SVINJE::def()});
    if (fresh) {
        data::Transaction tx(*session);
        // Pig i: sire i / 2, dam i / 3 (tattoos), both of the breeder, the sire's breeder left empty.
        benchsupport::run(*session, benchsupport::numbers(kPigs, 1) + QStringLiteral(
                                        "INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, HB, RB, POL, "
                                        "OTAC, ODG_MAJKA, MAJKA) SELECT '0001', '0001', printf('RS%010d', i), "
                                        "CAST(i AS TEXT), CASE WHEN i % 4 = 0 THEN '' ELSE 'HB' || i END, 'R' || i, "
                                        "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, "
                                        "CASE WHEN i > 1 THEN CAST(i / 2 AS TEXT) ELSE '' END, '0001', "
                                        "CASE WHEN i > 2 THEN CAST(i / 3 AS TEXT) ELSE '' END FROM n"));
        benchsupport::commitFill(tx);
        benchsupport::run(*session, QStringLiteral("ANALYZE"));
    }
    return *session;
}

const char *const kLinked[] = {"HBOCA", "HBMAJKE", "ODG_OO", "OO", "ODG_OM", "OM", "ODG_MO", "MO", "ODG_MM",
                               "MM", "ODG_OOO", "OOO", "ODG_OOM", "OOM", "ODG_OMO", "OMO", "ODG_OMM", "OMM",
                               "ODG_MOO", "MOO", "ODG_MOM", "MOM", "ODG_MMO", "MMO", "ODG_MMM", "MMM"};

void EngineLink(benchmark::State &state)
{
    data::Session &s = benchSession();
    svinje::OriginLinks links;
    for (auto _ : state) {
        state.PauseTiming();
        if (!s.begin())
            state.SkipWithError("no transaction");
        state.ResumeTiming();
        links = svinje::linkOrigins(s);
        state.PauseTiming();
        (void)s.rollback();
        state.ResumeTiming();
    }
    state.counters["sires"] = links.sires;
    state.counters["dams"] = links.dams;
    state.SetItemsProcessed(state.iterations() * kPigs);
}

// The same read, the same look-ups in memory, the same UPDATE per pig in its savepoint.
void RawLink(benchmark::State &state)
{
    data::Session &s = benchSession();
    const QString table = s.access<svinje::SVINJE>().sqlName();
    QStringList sets;
    for (int i = 0; i < int(std::size(kLinked)); ++i)
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(kLinked[i]));
    int linked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        data::Connection &c = s.connection();
        if (!c.begin())
            state.SkipWithError("no transaction");
        state.ResumeTiming();
        QSqlQuery read = c.query();
        read.setForwardOnly(true);
        read.exec(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table));
        const QSqlRecord r = read.record();
        const int owner = r.indexOf(QStringLiteral("SH_VLASNIKA")), breeder = r.indexOf(QStringLiteral("SH_ODG")),
                  id = r.indexOf(QStringLiteral("ID")), tattoo = r.indexOf(QStringLiteral("TETOVIR")),
                  hb = r.indexOf(QStringLiteral("HB")), sireBreeder = r.indexOf(QStringLiteral("ODG_OTAC")),
                  sire = r.indexOf(QStringLiteral("OTAC")), damBreeder = r.indexOf(QStringLiteral("ODG_MAJKA")),
                  dam = r.indexOf(QStringLiteral("MAJKA"));
        QList<int> linkedColumns;
        for (const char *f : kLinked)
            linkedColumns << r.indexOf(QLatin1String(f));
        std::vector<QVariantList> pigs;
        while (read.next()) {
            QVariantList row;
            row.reserve(r.count());
            for (int i = 0; i < r.count(); ++i)
                row << read.value(i);
            pigs.push_back(std::move(row));
        }
        QHash<QString, int> byKey;
        for (int i = 0; i < int(pigs.size()); ++i)
            byKey.insert(pigs[i][breeder].toString().trimmed() + u'\x1f' + pigs[i][tattoo].toString().trimmed(), i);
        QSqlQuery update = c.query();
        update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE SH_VLASNIKA = ? AND ID = ?").arg(table, sets.join(u", ")));
        linked = 0;
        for (QVariantList &pig : pigs) {
            const QString sb = pig[sireBreeder].toString().trimmed();
            const auto parentOf = [&](const QString &b, const QVariant &t) -> const QVariantList * {
                const auto it = byKey.constFind(b + u'\x1f' + t.toString().trimmed());
                return t.toString().trimmed().isEmpty() || it == byKey.constEnd() ? nullptr : &pigs[*it];
            };
            const QVariantList *s1 = parentOf(sb.isEmpty() ? pig[owner].toString().trimmed() : sb, pig[sire]);
            const QVariantList *d1 = parentOf(pig[damBreeder].toString().trimmed(), pig[dam]);
            if (!s1 && !d1)
                continue;
            if (s1) {
                pig[linkedColumns[0]] = (*s1)[hb];
                pig[linkedColumns[2]] = (*s1)[sireBreeder], pig[linkedColumns[3]] = (*s1)[sire];
                pig[linkedColumns[4]] = (*s1)[damBreeder], pig[linkedColumns[5]] = (*s1)[dam];
            }
            if (d1) {
                pig[linkedColumns[1]] = (*d1)[hb];
                pig[linkedColumns[6]] = (*d1)[sireBreeder], pig[linkedColumns[7]] = (*d1)[sire];
                pig[linkedColumns[8]] = (*d1)[damBreeder], pig[linkedColumns[9]] = (*d1)[dam];
            }
            (void)c.exec(QStringLiteral("SAVEPOINT link"));
            for (int col : linkedColumns)
                update.addBindValue(pig[col]);
            update.addBindValue(pig[owner]);
            update.addBindValue(pig[id]);
            update.exec();
            (void)c.exec(QStringLiteral("RELEASE SAVEPOINT link"));
            ++linked;
        }
        state.PauseTiming();
        (void)c.rollback();
        state.ResumeTiming();
    }
    state.counters["linked"] = linked;
    state.SetItemsProcessed(state.iterations() * kPigs);
}

BENCHMARK(EngineLink)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RawLink)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();   // its connection goes before the application object does
    return 0;
}
