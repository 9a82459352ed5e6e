// Goveda's herd turnover review (`PregledBrojnoStanje`) over 1,000,000
// animals of 5,000 owners, 1,500,000 calvings and 500,000 inseminations:
// - BM_Turnover: the count per breed and office on the control year's last
//   day with the cows' turnover day by day and the feeding days, as the
//   window builds it into its two work tables;
// - BM_RawTurnover: the same statements, as they are sent, run straight on
//   the connection with their values bound; target 1.5.
// The file is built once in the build folder (bench-data-goveda-reviews/).

#include "bench/support/keptdata.h"
#include "goveda/reviews/reviewprocedures.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/herdcounts/herdcount.h"

#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

namespace hc = cattle::herdcounts;

constexpr int kAnimals = 1000000;
constexpr int kCalvings = 1500000;
constexpr int kInseminations = 500000;

std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

using benchsupport::numbers;

hc::ControlYear year()
{
    return hc::controlYear(QStringLiteral("2024"), 0);
}

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-reviews"), &fresh);
    benchsupport::openTables(*session, {&goveda::GRLA::def(), &goveda::Promene::def(), &goveda::Osemen::def(),
                                        &goveda::VLASNICI::def(), &goveda::MESTA::def()});
    if (fresh) {
        // The day numbers go in as text: the SQL's printf patterns would take .arg()'s place markers.
        const QString from = QString::number(year().from);
        data::Transaction tx(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                         "SELECT printf('P%02d', i), 'Mesto ' || i, 1 + i % 5 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) "
                                           "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('P%02d', i % 20), "
                                           "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n"));
        // A quarter heifers, every tenth culled (half of them within the year),
        // every fiftieth a bull; three breeds.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, POL, DATUM, JUNICA, STATUS, DATIM_IZLUCENJA) "
                "SELECT printf('RS%010d', i), printf('%05d', i % 5000), "
                "CASE i % 3 WHEN 0 THEN 'SIMENTALAC' WHEN 1 THEN 'ANGUS' ELSE 'HEREFORD' END, "
                "CASE WHEN i % 50 = 0 THEN 'M' ELSE 'Ž' END, FROM_DAY - 300 - i % 2000, "
                "CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 10 = 0 THEN 'I' ELSE 'A' END, "
                "CASE WHEN i % 10 = 0 THEN FROM_DAY - 180 + i % 360 ELSE 0 END FROM n").replace(QStringLiteral("FROM_DAY"), from));
        run(numbers(kCalvings) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, POL, STATUS_T, TOK, OZNAKA) "
                "SELECT 'R' || i, printf('RS%010d', (i * 7) % 1000000), FROM_DAY - 700 + i % 1065, 1 + i % 5, "
                "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Z' END, CASE WHEN i % 40 = 0 THEN 'M' ELSE '' END, "
                "CASE WHEN i % 60 = 0 THEN 'P' ELSE '' END, CASE WHEN i % 70 = 0 THEN 'U' ELSE '' END FROM n").replace(QStringLiteral("FROM_DAY"), from));
        run(numbers(kInseminations) + QStringLiteral(
                "INSERT INTO {Osemen} (IDG, DATUM_O, BIK_OS, NALAZ) "
                "SELECT printf('RS%010d', (i * 13) % 1000000), FROM_DAY - 200 + i % 500, 'HB' || (i % 800), "
                "CASE WHEN i % 3 = 0 THEN '+' ELSE '-' END FROM n").replace(QStringLiteral("FROM_DAY"), from));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    // The calendar of the year, as the first count adds it.
    if (data::Result r = hc::HerdCount(*session, goveda::herdCountProfile()).ensureCalendar(year().from, year().to); !r)
        qFatal("cannot fill the calendar: %s", qPrintable(r.text()));
    return *session;
}

// Both sides start without the work tables; the raw side has them made
// empty before its clock runs, as the count makes them when it starts.
void dropWorkTables(data::Session &s)
{
    hc::HerdCount(s, goveda::herdCountProfile()).dropWorkTables(false);
}

void makeWorkTables(data::Session &s)
{
    const hc::HerdCountProfile profile = goveda::herdCountProfile();
    const std::pair<const char *, QString> tables[] = {{"GODOBR", profile.officeTable}, {"OBRTD", profile.turnoverTable}};
    for (const auto &[label, name] : tables) {
        const data::TableDef &t = *s.dictionary().table(label);
        s.setName(data::NameVar{t.nameVariable}, name);
        if (!s.access(t).open())
            qFatal("cannot make %s", label);
    }
}

void BM_Turnover(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        dropWorkTables(s);
        state.ResumeTiming();
        hc::HerdCount count(s, goveda::herdCountProfile());
        if (!count.countByOffice(year()))
            state.SkipWithError(qPrintable(count.errors().join(u'\n')));
    }
    dropWorkTables(s);   // after the timed loop
}

// The same statements as they are sent, with their values bound.
void BM_RawTurnover(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        dropWorkTables(s);
        makeWorkTables(s);
        QStringList sql;
        QList<QVariantMap> values;
        for (const hc::CountStatement &st : hc::HerdCount(s, goveda::herdCountProfile()).officeCountStatements(year())) {
            sql << data::Statement(s, st.sql).sql();
            values << st.values;
        }
        state.ResumeTiming();
        QSqlQuery q = s.connection().query();
        for (int i = 0; i < sql.size(); ++i) {
            if (!q.prepare(sql.at(i)))
                state.SkipWithError(qPrintable(q.lastError().text()));
            for (auto v = values.at(i).cbegin(); v != values.at(i).cend(); ++v)
                q.bindValue(QLatin1Char(':') + v.key(), v.value());
            if (!q.exec())
                state.SkipWithError(qPrintable(q.lastError().text()));
        }
    }
    dropWorkTables(s);   // after the timed loop
}

BENCHMARK(BM_Turnover)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawTurnover)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
