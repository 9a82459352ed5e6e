// The closed-lactation e-report of a period (200,000 closed lactations of
// 100,000 cows of 5,000 owners) sent to the central database against the raw
// engine on the same SQLite file: the send (its guards, its tables opened, its
// transaction, the organisation's rows of the period deleted and the source's
// rows inserted by one INSERT ... SELECT) against the same two statements run
// as plain prepared queries in one transaction. Target: within 1.5 times the
// raw run. The file is built once in the build folder (bench-data-ereports/).

#include "bench/support/centralsend.h"
#include "bench/support/keptdata.h"
#include "common/ereports/centralsend.h"
#include "krave/ereports/ereports.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/EIZL.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

namespace er = common::ereports;

constexpr int kCows = 100000;
constexpr qint32 kFrom = 80000;
constexpr qint32 kTo = kFrom + 364;

std::unique_ptr<data::Session> session;

const er::Organisation kOrganisation{QStringLiteral("Poljoprivredna stručna služba Šabac"), QStringLiteral("0812345")};
const er::Period kPeriod{2019, kFrom, kTo};

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-ereports"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(),
                                        &krave::Sluzbe::def(), &krave::ZLaktac::def(), &krave::EIZL::def()});
    if (fresh) {
        const auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        using benchsupport::numbers;
        data::Transaction tx(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ, NS_BG) "
                                         "SELECT i, 'Služba ' || i, 'M' || i, CASE WHEN i = 19 THEN 'BG' ELSE '' END FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG, GOVEDA) "
                                           "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                           "printf('B%07d', i), 1 FROM n"));
        run(numbers(kCows) + QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, DATUM, IDM, OTAC, IME_GRLA, STATUS) "
                                            "SELECT printf('RS%010d', i), printf('%05d', i % 5000), 'HF', 75000 + i % 900, "
                                            "printf('RM%010d', i), 'HB' || (i % 700), 'Krava ' || i, 'Ž' FROM n"));
        // Two closed lactations of each cow in the period, and one before it.
        run(numbers(kCows * 3) + QStringLiteral(
                "INSERT INTO {ZLaktac} (IDG, RBR, SH_VLASNIKA, SH_MESTA, TETOVIR_GR, RASA, BIK_OS, DATUM_T, DATUM, "
                "BRDANA, LIT, MM, KGMM, PRO_PROC, KGPRO, TRAJANJE, LIT_S, KGMM_S, KGPRO_S, POL, TEL_LAK) "
                "SELECT printf('RS%010d', i / 3), 1 + i % 3, printf('%05d', (i / 3) % 5000), printf('%05d', (i / 3) % 300), "
                "'T' || i, 'HF', 'HB' || (i % 500), 79000 + (i % 3) * 100, "
                "CASE i % 3 WHEN 0 THEN 79800 WHEN 1 THEN 80100 ELSE 80300 END, "
                "305, 7000 + i % 3000, 3.9, 270 + i % 50, 3.3, 230 + i % 40, 305, 7000, 270, 230, 'Ž', 1 FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    return *session;
}

void BM_Send(benchmark::State &state)
{
    data::Session &s = bigSession();
    const er::CentralReport report = krave::ereports::lactationReport();
    benchsupport::central::send(state, s, report, kOrganisation, kPeriod);
}

// The values the two statements name, bound by name to the plain query.
void bindRaw(QSqlQuery &q, const QString &sql)
{
    const QVariantMap values{
        {QStringLiteral("org_name"), er::centralName(krave::EIZL::def(), kOrganisation.name)},
        {QStringLiteral("org_id"), kOrganisation.id},
        {QStringLiteral("e_god"), kPeriod.year},
        {QStringLiteral("e_od"), kPeriod.from},
        {QStringLiteral("e_do"), kPeriod.to},
        {QStringLiteral("e_oddo"), er::periodText(kPeriod)},
    };
    benchsupport::central::bindNamed(q, sql, values);
}

// The same delete and INSERT ... SELECT, their table names resolved once,
// run as plain prepared queries in one transaction.
void BM_RawSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    const er::CentralReport report = krave::ereports::lactationReport();
    benchsupport::central::rawSend(state, s, report, bindRaw, benchsupport::central::RawFailure::Plain);
}

BENCHMARK(BM_Send)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
