// Goveda's numbering of a 30,000-line show and its yearly e-report of
// 200,000 commission-record lines, against the same statements run directly
// on the engine, on the same SQLite file:
// - BM_Number / BM_RawNumber: the last numbers of the year per breed and kind
//   into the run's work table, then the holding fill, the reset, the kind of
//   lines without one, the lines read in ranking order, numbered per breed and
//   kind (fattening over all owners, the others per owner) and written back
//   into the register, in one transaction; the raw side runs the same reads
//   and writes as plain prepared queries.
// - BM_Send / BM_RawSend: the organisation's rows of the year deleted and the
//   year's lines inserted by one INSERT ... SELECT in one transaction.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-goveda-shows/).

#include "bench/support/centralsend.h"
#include "goveda/shows/ereport.h"
#include "goveda/shows/govedashows.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/EIKZKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/ereports/centralsend.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "bench/support/keptdata.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;

namespace sh = common::shows;
namespace er = common::ereports;

constexpr int kLines = 30000;       // the show numbered: 2025/1, organisation 1
constexpr int kYearLines = 200000;  // the year's lines of every show and organisation
const er::Organisation kOrganisation{QStringLiteral("PSS Kraljevo"), QStringLiteral("0812345")};
const er::Period kPeriod{2025, 0, 0};

std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-shows"), &fresh);
    sh::ShowEngine engine(*session, goveda::GovedaShows::profile());
    if (!engine.open() || !session->access<goveda::Sluzbe>().open() || !session->access<goveda::EIKZKRAVE>().open())
        qFatal("cannot open the benchmark tables");
    if (fresh) {
        data::Transaction tx(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ, NS_BG) "
                                         "SELECT i, 'Služba ' || i, 'M' || i, '' FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG) "
                                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                           "printf('B%07d', i) FROM n"));
        run(numbers(kYearLines) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, VRSTA, POL, DATUM, HID, OKVIR, FORMA, MUSKULOZ, VIME) "
                "SELECT printf('RS%010d', i), printf('%04d', i % 5000), CASE WHEN i % 2 = 0 THEN 'ANGUS' ELSE 'SIMENTALAC' END, "
                "CASE i % 3 WHEN 0 THEN 'Tovne' WHEN 1 THEN 'Dojilje' ELSE 'Autohtone' END, "
                "CASE WHEN i % 7 = 0 THEN 'M' ELSE 'Z' END, 75000 + i % 900, 'H' || (i % 5000), 6, 6, 6, 6 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) "
                                           "SELECT printf('%04d', i), 'H' || i, 'Put ' || i, 'Mesto' FROM n"));
        // The year's lines: the show 2025/1 of organisation 1 (30,000 lines, some
        // without a kind or a holding, scored and unscored), the rest other shows
        // and organisations.
        run(numbers(kYearLines) + QStringLiteral(
                "INSERT INTO {SMOTRAS} (GODINA, OZNAKA, REDBR, SH_SLUZBE, SH_MESTA, SH_VLASNIKA, IDG, ID4, RASA, VRSTA, DATUM, "
                "DATUMSMOTRE, OKVIR, FORMA, MUSKULOZ, VIME, PRAVARASA, HID) "
                "SELECT 2025, CASE WHEN i < 30000 THEN 1 ELSE i % 3 END, i % 900, CASE WHEN i < 30000 THEN 1 ELSE 2 + i % 18 END, "
                "printf('%05d', i % 300), printf('%04d', i % 5000), printf('RS%010d', i), printf('%04d', i % 10000), "
                "CASE WHEN i % 2 = 0 THEN 'ANGUS' ELSE 'SIMENTALAC' END, "
                "CASE i % 4 WHEN 0 THEN 'Tovne' WHEN 1 THEN 'Dojilje' WHEN 2 THEN 'Autohtone' ELSE '' END, "
                "75000 + i % 900, 81900, CASE WHEN i % 5 = 0 THEN 0 ELSE 7.5 END, CASE WHEN i % 5 = 0 THEN 0 ELSE 7 END, "
                "CASE WHEN i % 5 = 0 THEN 0 ELSE 6.5 END, CASE WHEN i % 5 = 0 THEN 0 ELSE 8 END, 'ANGUS', "
                "CASE WHEN i % 10 = 0 THEN '' ELSE 'H' || (i % 5000) END FROM n"));
        benchsupport::commitFill(tx);
    }
    return *session;
}

// The lines without a kind again, so that every run does the same work.
void resetKinds()
{
    run(QStringLiteral("UPDATE {SMOTRAS} SET VRSTA = '' WHERE GODINA = 2025 AND OZNAKA = 1 AND SH_SLUZBE = 1 "
                       "AND CAST(SUBSTR(IDG, 3) AS INTEGER) % 4 = 3"));
}

void BM_Number(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        resetKinds();
        state.ResumeTiming();
        const sh::StepResult r = goveda::numberShow(s, {2025, 1}, 1, {});
        if (!r.ok() || r.rows != kLines)
            state.SkipWithError(qPrintable(QStringLiteral("numbering failed: ") + r.message));
        benchmark::DoNotOptimize(r.rows);
    }
}

// The same statements as plain prepared queries: the last numbers, the holding
// fill, the reset and the kind, the ranking read, the numbers and the write-back.
void BM_RawNumber(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto sql = [&s](const QString &text) { return data::Statement(s, text).sql(); };
    const QString scope = QStringLiteral(" WHERE GODINA = 2025 AND OZNAKA = 1 AND SH_SLUZBE = 1");
    const QString last = sql(QStringLiteral("SELECT MIN(RASA), MIN(CASE WHEN VRSTA IS NULL OR VRSTA = '' THEN 'Tovne' ELSE VRSTA END), "
                                            "MAX(CASE WHEN OZNAKA = 1 THEN 0 ELSE REDBR END) FROM {SMOTRAS} "
                                            "WHERE GODINA = 2025 AND SH_SLUZBE = 1 GROUP BY UPPER(RASA), "
                                            "UPPER(CASE WHEN VRSTA IS NULL OR VRSTA = '' THEN 'Tovne' ELSE VRSTA END)"));
    const QString holding = QStringLiteral("FROM {GRLA} G JOIN {HIDOVI} H ON H.HID = G.HID AND H.SH_VLASNIKA = {SMOTRAS}.SH_VLASNIKA "
                                           "WHERE G.IDG = {SMOTRAS}.IDG");
    const QString fill = sql(QStringLiteral("UPDATE {SMOTRAS} SET HID = (SELECT H.HID %1), HIDADRESA = (SELECT H.HIDADRESA %1), "
                                            "HIDMESTO = (SELECT H.HIDMESTO %1)%2 AND EXISTS (SELECT 1 %1) "
                                            "AND (HID IS NULL OR HID = '')")
                                 .arg(holding, scope));
    const QString reset = sql(QStringLiteral("UPDATE {SMOTRAS} SET REDBR = 0") + scope);
    const QString kind = sql(QStringLiteral("UPDATE {SMOTRAS} SET VRSTA = 'Tovne'") + scope + QStringLiteral(" AND (VRSTA IS NULL OR VRSTA = '')"));
    const QString read = sql(QStringLiteral("SELECT SH_VLASNIKA, IDG, RASA, VRSTA, DATUMSMOTRE, OKVIR, FORMA, MUSKULOZ, VIME "
                                            "FROM {SMOTRAS}") + scope + QStringLiteral(" ORDER BY SH_VLASNIKA, DATUM, IDG"));
    const QString number = sql(QStringLiteral("UPDATE {SMOTRAS} SET REDBR = :n WHERE GODINA = 2025 AND OZNAKA = 1 "
                                              "AND SH_VLASNIKA = :o AND IDG = :i"));
    const QString scored = sql(QStringLiteral("UPDATE {GRLA} SET RBNASMOTRI = :n, DATUMSMOTRE = :d, DATUMOCENE = :d2, OKVIR = :a, "
                                              "FORMA = :b, MUSKULOZ = :c, VIME = :v, O1 = 0, O2 = 0 WHERE IDG = :i"));
    const QString unscored = sql(QStringLiteral("UPDATE {GRLA} SET RBNASMOTRI = :n, DATUMSMOTRE = :d WHERE IDG = :i"));
    for (auto _ : state) {
        state.PauseTiming();
        resetKinds();
        state.ResumeTiming();
        QSqlQuery q = s.connection().query();
        QHash<QString, int> lastOf;
        q.exec(last);
        while (q.next())
            lastOf.insert(q.value(0).toString().toUpper() + QLatin1Char('\n') + q.value(1).toString().toUpper(), q.value(2).toInt());
        (void)s.begin();
        q.exec(fill);
        q.exec(reset);
        q.exec(kind);
        q.exec(read);
        struct Line { QString owner, idg, group; bool one; QVariant day; double a, b, c, v; int n = 0; };
        QList<Line> lines;
        while (q.next()) {
            const QString k = q.value(3).toString().toUpper();
            lines.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString().toUpper() + QLatin1Char('\n') + k,
                          k == QStringLiteral("TOVNE"), q.value(4), q.value(5).toDouble(), q.value(6).toDouble(),
                          q.value(7).toDouble(), q.value(8).toDouble()});
        }
        QHash<QString, int> next;
        QSqlQuery n = s.connection().query();
        n.prepare(number);
        for (Line &l : lines) {
            const QString counter = l.one ? l.group : l.group + QLatin1Char('\n') + l.owner;
            if (!next.contains(counter))
                next.insert(counter, l.one ? lastOf.value(l.group) : 0);
            l.n = ++next[counter];
            n.bindValue(0, l.n);
            n.bindValue(1, l.owner);
            n.bindValue(2, l.idg);
            n.exec();
        }
        QSqlQuery w = s.connection().query();
        w.prepare(scored);
        QSqlQuery u = s.connection().query();
        u.prepare(unscored);
        for (const Line &l : lines) {
            if (l.a != 0 || l.b != 0 || l.c != 0 || l.v != 0) {
                w.bindValue(0, l.n);
                w.bindValue(1, l.day);
                w.bindValue(2, l.day);
                w.bindValue(3, l.a);
                w.bindValue(4, l.b);
                w.bindValue(5, l.c);
                w.bindValue(6, l.v);
                w.bindValue(7, l.idg);
                w.exec();
            } else {
                u.bindValue(0, l.n);
                u.bindValue(1, l.day);
                u.bindValue(2, l.idg);
                u.exec();
            }
        }
        (void)s.commit();
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_Send(benchmark::State &state)
{
    data::Session &s = bigSession();
    const er::CentralReport report = goveda::commissionEReport();
    benchsupport::central::send(state, s, report, kOrganisation, kPeriod);
}

// The values the two statements name, bound by name to the plain query.
void bindRaw(QSqlQuery &q, const QString &sql)
{
    const QVariantMap values{
        {QStringLiteral("org_name"), er::centralName(goveda::EIKZKRAVE::def(), kOrganisation.name)},
        {QStringLiteral("org_id"), kOrganisation.id},
        {QStringLiteral("e_god"), kPeriod.year},
    };
    benchsupport::central::bindNamed(q, sql, values);
}

void BM_RawSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    const er::CentralReport report = goveda::commissionEReport();
    benchsupport::central::rawSend(state, s, report, bindRaw, benchsupport::central::RawFailure::WithDriverText);
}

BENCHMARK(BM_Number)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawNumber)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Send)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
