// Rudiv's foaling register against the raw engine on the same SQLite file of
// 1,000,000 foalings:
// - BM_CloseBook / BM_RawCloseBook: closing book 05-12 for the livestock year
//   2024 (100,000 foalings: the book's row held, its last number read, the
//   numbering by day, dam and foal's name, the year's highest number, the book
//   written, in one transaction) against the same statements run as plain
//   prepared queries in one transaction.
// - BM_PeriodListOpen / BM_RawPeriodListOpen: ZdrebljenjaSva's own
//   declaration (the foalings joined to their dam) opening the calendar year
//   2024, its first page; the raw side reads the same keyset page with the
//   same join, columns and order straight on the connection.
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-konji-registers/).

#include "konji/registers/closing.h"
#include "konji/registers/foalings.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/Knjige.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
namespace br = common::birthregister;

constexpr int kFoalings = 1000000;
constexpr int kPage = 100;
const qint32 kStart = core::dayNumber(2019, 10, 1);   // five livestock years from here
const qint32 kSpan = core::dayNumber(2024, 10, 1) - kStart;
const qint32 kYearFrom = core::dayNumber(2023, 10, 1);
const qint32 kYearTo = core::dayNumber(2024, 9, 30);
const qint32 kListFrom = core::dayNumber(2024, 1, 1);
const qint32 kListTo = core::dayNumber(2024, 12, 31);

std::unique_ptr<data::Session> session;
std::unique_ptr<ui::AppState> appState;

QString sqlOf(const QString &sql)
{
    return data::Statement(*session, sql).sql();
}

// Foaling i: day kStart + i * kSpan / kFoalings; every second one in book
// 05-12, the others in 07-03; every fiftieth left out of the register.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(rudiv::dictionary(), u"bench-data-konji-registers"_s, &fresh);
    benchsupport::openTables(*session, {&rudiv::ZDREBLJ::def(), &rudiv::KONJI::def(), &rudiv::Knjige::def()});
    if (fresh) {
        using benchsupport::numbers;
        using benchsupport::run;
        data::Transaction fill(*session);
        run(*session, u"INSERT INTO {Knjige} (KNJIGA, NAZIV, GODREG, REGBR, DATUM) VALUES "
                      "('05-12', '05 LIPICANER', 0, 0, 0), ('07-03', '07 NONIUS', 0, 0, 0)"_s);
        run(*session, numbers(300000) + u"INSERT INTO {KONJI} (MIKROCIP, IME_GRLA, POL, DATUM) "
                                        "SELECT printf('688%012d', i), 'Kobila ' || i, 'Ž', 60000 + i % 5000 FROM n"_s);
        run(*session, numbers(kFoalings)
                          + u"INSERT INTO {ZDREBLJ} (RECNO, MAJKA_CIP, MAJKA_IME, ZDREBE_IME, DATUM_R, KNJIGA, GODINA, "
                            "REGBR, IZBACI, OTAC_IME) "
                            "SELECT printf('%012d', i), printf('688%012d', i % 300000), 'Kobila ' || (i % 300000), "
                            "'Ždrebe ' || i, START + (i * SPAN) / TOTAL, CASE WHEN i % 2 = 0 THEN '05-12' ELSE '07-03' END, "
                            "0, 0, CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END, 'Pastuv ' || (i % 700) FROM n"_s
                                .replace(u"START"_s, QString::number(kStart))
                                .replace(u"SPAN"_s, QString::number(kSpan))
                                .replace(u"TOTAL"_s, QString::number(kFoalings)));
        benchsupport::commitFill(fill);
        run(*session, u"ANALYZE"_s);
    }
    return *session;
}

// The book's year back outside the register (not timed).
void reopenBook()
{
    benchsupport::run(*session, u"UPDATE {ZDREBLJ} SET GODINA = 0, REGBR = 0 WHERE KNJIGA = '05-12' AND DATUM_R >= %1 "
                                "AND DATUM_R <= %2"_s.arg(kYearFrom).arg(kYearTo));
    benchsupport::run(*session, u"UPDATE {Knjige} SET GODREG = 0, REGBR = 0, DATUM = 0 WHERE KNJIGA = '05-12'"_s);
}

void BM_CloseBook(benchmark::State &state)
{
    bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        reopenBook();
        state.ResumeTiming();
        const br::ClosingOutcome out = rudiv::closeFlaggedRegister(
            *session, rudiv::foalingRegisterProfile(), rudiv::foalingRegisterRules(),
            {.book = u"05-12"_s, .year = 0, .lastNumber = 0, .from = kYearFrom, .to = kYearTo});
        if (!out.ok() || out.numbered < 90000)
            state.SkipWithError("closing failed");
        state.counters["foalings"] = out.numbered;
    }
}

// The same closing written by hand: the statements in one transaction.
void BM_RawCloseBook(benchmark::State &state)
{
    bigSession();
    const QString last = sqlOf(u"SELECT GODINA, REGBR FROM {ZDREBLJ} WHERE KNJIGA = '05-12' AND COALESCE(IZBACI, 0) = 0 "
                               "ORDER BY GODINA DESC, REGBR DESC LIMIT 1"_s);
    const QString number = sqlOf(
        u"UPDATE {ZDREBLJ} SET GODINA = :year, REGBR = :base + r.RN FROM (SELECT MAJKA_CIP AS K0, DATUM_R AS K1, "
        "RECNO AS K2, ROW_NUMBER() OVER (ORDER BY DATUM_R, MAJKA_CIP, ZDREBE_IME, RECNO) AS RN FROM {ZDREBLJ} "
        "WHERE KNJIGA = :book AND DATUM_R >= :from AND DATUM_R <= :to AND REGBR = 0 AND COALESCE(IZBACI, 0) = 0) r "
        "WHERE {ZDREBLJ}.MAJKA_CIP = r.K0 AND {ZDREBLJ}.DATUM_R = r.K1 AND {ZDREBLJ}.RECNO = r.K2"_s);
    const QString highest = sqlOf(
        u"SELECT MAX(REGBR) FROM {ZDREBLJ} WHERE KNJIGA = '05-12' AND GODINA = 2024 AND COALESCE(IZBACI, 0) = 0"_s);
    for (auto _ : state) {
        state.PauseTiming();
        reopenBook();
        state.ResumeTiming();
        QSqlQuery q = session->connection().query();
        bool ok = q.exec(u"BEGIN IMMEDIATE"_s);
        ok = ok && q.exec(sqlOf(u"UPDATE {Knjige} SET REGBR = REGBR WHERE KNJIGA = '05-12'"_s));
        ok = ok && q.exec(last);
        const int base = q.next() && q.value(0).toInt() >= 2024 ? q.value(1).toInt() : 0;
        q.finish();
        ok = ok && q.prepare(number);
        q.bindValue(u":year"_s, 2024);
        q.bindValue(u":base"_s, base);
        q.bindValue(u":book"_s, u"05-12"_s);
        q.bindValue(u":from"_s, kYearFrom);
        q.bindValue(u":to"_s, kYearTo);
        ok = ok && q.exec();
        const int numbered = q.numRowsAffected();
        ok = ok && q.exec(highest) && q.next();
        const int top = q.value(0).toInt();
        q.finish();
        ok = ok && q.prepare(sqlOf(u"UPDATE {Knjige} SET GODREG = 2024, REGBR = :n, DATUM = :d WHERE KNJIGA = '05-12'"_s));
        q.bindValue(u":n"_s, top);
        q.bindValue(u":d"_s, kYearTo);
        ok = ok && q.exec();
        ok = ok && q.exec(u"COMMIT"_s);
        if (!ok || numbered < 90000)
            state.SkipWithError("raw closing failed");
        state.counters["foalings"] = numbered;
    }
}

void periodOfList()
{
    if (!appState)
        appState = std::make_unique<ui::AppState>();
    ui::Period p;
    p.from = kListFrom;
    p.to = kListTo;
    appState->setPeriod(p);
}

void BM_PeriodListOpen(benchmark::State &state)
{
    bigSession();
    periodOfList();
    static const ui::ListDeclaration declaration = rudiv::foalingListDeclaration(rudiv::FoalingList::OfPeriod);
    for (auto _ : state) {
        ui::RecordListView list(*session, declaration);
        if (!list.open() || list.rowCount() == 0)
            state.SkipWithError("open failed");
    }
}

// The same first page read raw: the foalings of the period joined to their dam, by date.
void BM_RawPeriodListOpen(benchmark::State &state)
{
    bigSession();
    const data::TableDef *tables[] = {&rudiv::ZDREBLJ::def(), &rudiv::KONJI::def()};
    QStringList columns;
    for (int t = 0; t < 2; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << u"t%1.\"%2\""_s.arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    const QString sql = sqlOf(u"SELECT "_s + columns.join(u", "_s)
                              + u" FROM {ZDREBLJ} t0 LEFT JOIN {KONJI} t1 ON t1.MIKROCIP = t0.MAJKA_CIP "
                                "WHERE t0.DATUM_R >= ? AND t0.DATUM_R <= ? "
                                "ORDER BY t0.DATUM_R, t0.MAJKA_CIP COLLATE HB_SR, t0.RECNO COLLATE HB_SR LIMIT %1"_s.arg(kPage));
    for (auto _ : state) {
        const std::vector<QVariantList> page =
            benchsupport::rawRows(state, session->connection().query(), sql, {kListFrom, kListTo});
        benchmark::DoNotOptimize(page.size());
        if (page.empty())
            state.SkipWithError("raw page failed");
    }
}

BENCHMARK(BM_CloseBook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCloseBook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeriodListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPeriodListOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session, appState);
}
