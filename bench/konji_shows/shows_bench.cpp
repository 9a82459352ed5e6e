// Rudiv's show-wide numbering of a regional organisation's 30,000 show rows
// with the write-back into the horse register, against the same statements
// run directly on the engine, on the same SQLite file:
// - BM_NumberShow / BM_RawNumberShow: the breeds' rows and last numbers read,
//   then per breed one numbering statement (the position by owner, sex, birth
//   and chip) and one write-back of number, show day and class, all in one
//   transaction; the raw side sends the same statements as plain queries.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-konji-shows/).

#include "konji/shows/rudivshowprofile.h"
#include "rudiv_dict/dictionary.h"

#include "konji/shows/ownerheads.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "bench/support/keptdata.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;
namespace sh = common::shows;

constexpr int kRows = 30000;   // the main show of 2025 in organisation 1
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
    session = benchsupport::keptSession(rudiv::dictionary(), QStringLiteral("bench-data-konji-shows"), &fresh);
    rudiv::OwnerHeads heads(*session, rudiv::showProfile());
    if (!heads.open())
        qFatal("cannot open the benchmark tables");
    if (fresh) {
        data::Transaction tx(*session);
        for (const char *breed : {"ARAPSKI", "LIPICANER", "NONIUS", "PUNOKRVNI ENGLESKI", "BALKANSKI MAGARAC"})
            run(QStringLiteral("INSERT INTO {RASE} (RASA, IDRASE, IZBORSMOTRE) VALUES ('%1', 0, '')").arg(QLatin1String(breed)));
        // 60,000 horses; the show's 30,000 rows in organisation 1 and 30,000 of other organisations.
        run(numbers(2 * kRows) + QStringLiteral(
                "INSERT INTO {KONJI} (MIKROCIP, SH_VLASNIKA, RASA, POL, DATUM, RB_SMOTRA, DATUM_SMOTRE, KLASA) "
                "SELECT printf('688%012d', i), printf('%04d', i % 3000), "
                "CASE i % 4 WHEN 0 THEN 'ARAPSKI' WHEN 1 THEN 'LIPICANER' WHEN 2 THEN 'NONIUS' ELSE 'BALKANSKI MAGARAC' END, "
                "CASE WHEN i % 3 = 0 THEN 'M' ELSE 'Ž' END, 70000 + i % 3000, 0, 0, '' FROM n"));
        run(numbers(2 * kRows) + QStringLiteral(
                "INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, RED_BR, SH_SLUZBE, RASA, MIKROCIP, POL, DATUM_R, "
                "DATUMSMOTRE, KLASA, RED_BR_O, UKLONISAPOJEDINACNOG) "
                "SELECT 2025, 0, printf('%04d', i % 3000), 0, CASE WHEN i < 30000 THEN 1 ELSE 2 + i % 9 END, "
                "CASE i % 4 WHEN 0 THEN 'ARAPSKI' WHEN 1 THEN 'LIPICANER' WHEN 2 THEN 'NONIUS' ELSE 'BALKANSKI MAGARAC' END, "
                "printf('688%012d', i), CASE WHEN i % 3 = 0 THEN 'M' ELSE 'Ž' END, 70000 + i % 3000, 81900 + i % 20, "
                "CASE i % 3 WHEN 0 THEN 'E' WHEN 1 THEN 'I' ELSE 'II' END, 0, 0 FROM n"));
        benchsupport::commitFill(tx);
    }
    return *session;
}

void BM_NumberShow(benchmark::State &state)
{
    data::Session &s = bigSession();
    rudiv::OwnerHeads heads(s, rudiv::showProfile());
    (void)heads.open();
    for (auto _ : state) {
        const QList<rudiv::BreedNumbers> starts = heads.startNumbers({2025, 0}, 1);
        const sh::StepResult r = heads.numberShow({2025, 0}, 1, starts);
        if (!r.ok() || r.rows != kRows)
            state.SkipWithError(qPrintable(QStringLiteral("numbering failed: ") + r.message));
        benchmark::DoNotOptimize(r.rows);
    }
}

// The same statements as plain queries: the breeds and their counts, then per
// breed the numbering and the write-back, in one transaction.
void BM_RawNumberShow(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto sql = [&s](const QString &text) { return data::Statement(s, text).sql(); };
    const QString breeds = sql(QStringLiteral("SELECT RASA FROM {RASE} ORDER BY RASA"));
    const QString counts = sql(QStringLiteral(
        "SELECT SUBSTR(RTRIM(RASA), 1, 20), SUM(CASE WHEN OZNAKA = 0 THEN 1 ELSE 0 END), "
        "MAX(CASE WHEN OZNAKA = 0 THEN 0 ELSE RED_BR END) FROM {SMOTRAS} WHERE GODINA = 2025 AND SH_SLUZBE = 1 "
        "GROUP BY SUBSTR(RTRIM(RASA), 1, 20)"));
    const QString scope = QStringLiteral("GODINA = 2025 AND OZNAKA = 0 AND SH_SLUZBE = 1 AND RASA = :breed");
    const QString number = sql(QStringLiteral(
        "UPDATE {SMOTRAS} AS R SET RED_BR = N.NRB FROM (SELECT SH_VLASNIKA AS NOW, MIKROCIP AS NID, "
        "ROW_NUMBER() OVER (ORDER BY SH_VLASNIKA, POL, DATUM_R, MIKROCIP) AS NRB FROM {SMOTRAS} WHERE %1) N "
        "WHERE R.GODINA = 2025 AND R.OZNAKA = 0 AND R.SH_SLUZBE = 1 AND R.RASA = :breed AND R.SH_VLASNIKA = N.NOW "
        "AND R.MIKROCIP = N.NID").arg(scope));
    const QString back = sql(QStringLiteral(
        "UPDATE {KONJI} AS G SET RB_SMOTRA = S.RED_BR, DATUM_SMOTRE = S.DATUMSMOTRE, KLASA = S.KLASA FROM {SMOTRAS} S "
        "WHERE S.GODINA = 2025 AND S.OZNAKA = 0 AND S.SH_SLUZBE = 1 AND S.RASA = :breed AND S.MIKROCIP = G.MIKROCIP"));
    for (auto _ : state) {
        QSqlQuery q = s.connection().query();
        QStringList list;
        q.exec(breeds);
        while (q.next())
            list << q.value(0).toString();
        QHash<QString, int> rows;
        q.exec(counts);
        while (q.next())
            rows.insert(q.value(0).toString().trimmed().toUpper(), q.value(1).toInt());
        (void)s.begin();
        QSqlQuery n = s.connection().query();
        n.prepare(number);
        QSqlQuery w = s.connection().query();
        w.prepare(back);
        int numbered = 0;
        for (const QString &breed : list) {
            if (rows.value(breed.left(20).trimmed().toUpper()) == 0)
                continue;
            n.bindValue(QStringLiteral(":breed"), breed);
            n.exec();
            numbered += n.numRowsAffected();
            w.bindValue(QStringLiteral(":breed"), breed);
            w.exec();
        }
        (void)s.commit();
        if (numbered != kRows)
            state.SkipWithError("raw numbering numbered another count");
        benchmark::DoNotOptimize(numbered);
    }
}

BENCHMARK(BM_NumberShow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawNumberShow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
