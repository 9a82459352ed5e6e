// Goveda's extract 300 over 1,000,000 animals (half of them cows with a
// herd-book number, a tenth bulls), 1,500,000 calvings and 300,000 natural
// matings:
// - BM_Extract300: the work table "#zzz_izvod300" made anew and filled for a
//   year's period (the first part's 300 youngest, the second part's cows with
//   a male calf in the period);
// - BM_RawExtract300: the same statements, values bound, run straight on the
//   connection in one transaction.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-goveda-extracts/), 5,000 rows to a transaction.

#include "families/cattle/extracts/extract300.h"
#include "goveda/extracts/govedaextract300.h"
#include "goveda/extracts/govedaextractprofile.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "bench/support/keptdata.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using benchsupport::numbers;

constexpr int kAnimals = 1000000;
constexpr int kCalvings = 1500000;
constexpr int kMatings = 300000;
constexpr int kBatch = 5000;
constexpr qint32 kTo = 82000;
constexpr qint32 kFrom = kTo - 364;

std::shared_ptr<data::Session> session;

// INSERT ... SELECT over the numbers [0, count), a transaction per batch.
void insertNumbers(int count, const QString &insert)
{
    benchsupport::fillInBatches(*session, count, kBatch, insert);
}

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), u"bench-data-goveda-extracts"_s, &fresh);
    if (!session->connect())
        qFatal("cannot connect");
    benchsupport::openTables(*session, {&goveda::GRLA::def(), &goveda::VLASNICI::def(), &goveda::MESTA::def(),
                                        &goveda::BIKOVI::def(), &goveda::PRIPUST::def(), &goveda::Promene::def()});
    if (fresh) {
        insertNumbers(300, u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"_s);
        insertNumbers(20000, u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG) "
                             "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), printf('%06d', i) FROM n"_s);
        insertNumbers(2000, u"INSERT INTO {BIKOVI} (HB, IME_BIKA, ID) SELECT 'B' || i, 'Bik ' || i, printf('RSB%08d', i) FROM n"_s);
        // Half cows, a tenth bulls, the rest heifers; a third without a herd-book number, a fiftieth culled.
        insertNumbers(kAnimals, u"INSERT INTO {GRLA} (IDG, IME_GRLA, TETOVIR_GR, SH_VLASNIKA, RASA, JUNICA, POL, DATUM, HB, RB, "
                                "STATUS, FLAG2, OTAC, IDM, DEOGME, KNJIGA, GODREG, REGBR, HID) "
                                "SELECT printf('RS%010d', i), 'Grlo ' || i, printf('T%010d', i), printf('%05d', i % 20000), "
                                "'Šarole', CASE WHEN i % 10 < 6 THEN 0 ELSE 1 END, CASE WHEN i % 10 = 5 THEN 'M' ELSE 'Z' END, "
                                "70000 + (i * 7919) % 11000, CASE WHEN i % 3 = 0 THEN '' ELSE 'H' || i END, "
                                "CASE WHEN i % 7 = 0 THEN 'R' || i ELSE '' END, CASE WHEN i % 50 = 0 THEN 'I' ELSE '' END, "
                                "CASE WHEN i % 97 = 0 THEN 1 ELSE 0 END, 'B' || (i % 2000), printf('RS%010d', (i * 13) % 1000000), "
                                "'A', 'K' || (i % 9), 2010 + i % 15, i % 60000, 'H' || (i % 20000) FROM n"_s);
        // Cows' calvings: one to three each, the calf's sex, a dead calf or a mark now and then.
        insertNumbers(kCalvings, u"INSERT INTO {Promene} (RECID, IDG, DATUM_T, POL, PARITET, STATUS_T, OZNAKA, ID_TELETA) "
                                 "SELECT 'R' || i, printf('RS%010d', (i * 2) % 1000000 - ((i * 2) % 1000000) % 10 + (i % 5)), "
                                 "kTo - (i * 37) % 1500, CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Z' END, 1 + i % 6, "
                                 "CASE WHEN i % 40 = 0 THEN 'M' ELSE '' END, CASE WHEN i % 30 = 0 THEN 'U' ELSE '' END, "
                                 "printf('RT%010d', i) FROM n"_s.replace(u"kTo"_s, QString::number(kTo)));
        insertNumbers(kMatings, u"INSERT INTO {PRIPUST} (IDG, ID_KRAVE, DATUM) "
                                "SELECT printf('RS%010d', (i * 10) % 1000000 + 5), printf('RS%010d', i), 80000 + i % 2000 FROM n"_s);
    }
    return *session;
}

void BM_Extract300(benchmark::State &state)
{
    data::Session &s = bigSession();
    int rows = 0;
    for (auto _ : state)
        if (data::Result r = goveda::extracts::fillExtract300(s, kFrom, kTo, &rows); !r)
            state.SkipWithError(qPrintable(r.text()));
    state.counters["rows"] = rows;
}

void BM_RawExtract300(benchmark::State &state)
{
    data::Session &s = bigSession();
    if (!goveda::extracts::fillExtract300(s, kFrom, kTo))
        qFatal("cannot make the work table");
    QStringList statements;
    QVariantMap values;
    for (const QString &text : cattle::extracts::statements300(s, goveda::extracts::extractProfile(), {}, &values))
        statements << data::Statement(s, text).sql();
    values.insert(u"limit"_s, 300);
    values.insert(u"from"_s, kFrom);
    values.insert(u"to"_s, kTo);
    for (auto _ : state) {
        QSqlQuery begin = s.connection().query();
        begin.exec(u"BEGIN"_s);
        for (const QString &sql : std::as_const(statements)) {
            QSqlQuery q = s.connection().query();
            q.prepare(sql);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                if (sql.contains(QRegularExpression(u":"_s + it.key() + u"\\b"_s)))
                    q.bindValue(u":"_s + it.key(), it.value());
            if (!q.exec())
                state.SkipWithError(qPrintable(q.lastError().text()));
        }
        QSqlQuery commit = s.connection().query();
        commit.exec(u"COMMIT"_s);
        QSqlQuery count = s.connection().query();
        if (count.exec(data::Statement(s, u"SELECT COUNT(*) FROM {ZZIZVOD}"_s).sql()) && count.next())
            benchmark::DoNotOptimize(count.value(0));
    }
}

} // namespace

BENCHMARK(BM_Extract300)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawExtract300)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
