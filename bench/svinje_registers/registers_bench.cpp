// Svinje's registers against the raw engine on the same SQLite file:
// - BM_WalkClosing / BM_SetClosing / BM_RawClosing: a book's farrowings of
//   one livestock year (200,000 litters) numbered by the walk closing and by
//   the regional one statement, against the same numbering statement, the
//   highest number and the book's row sent raw in one transaction;
// - BM_MenuXml / BM_RawXml: the menu's farrowing file of 100,000 litters
//   (every book, the owner, place, organisation, sow and boar looked up),
//   against the same query read raw and the same bytes written.
// Targets: within 1.5 times the raw closing; within 2 times the raw query and write.
// The file is built once in the build folder (bench-data-svinje-registers/).

#include "svinje/registers/registerprofile.h"
#include "svinje/registers/registerxml.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
namespace br = common::birthregister;

constexpr int kLitters = 200000;
// A lower bound, not the exact count. Litter i is dated kYearFrom + i % 365, and 200,000 = 547 *
// 365 + 345, so each of the first 345 days has 548 litters; the 183 days up to kXmlTo give 183 *
// 548 = 100,284.
constexpr int kXmlLitters = 100000;
// The livestock year 2024 (1 October 2023 to 30 September 2024).
const qint32 kYearFrom = core::dayNumber(2023, 10, 1);
// The year has 366 days because of February 2024, while the fill uses offsets 0 to 364, so every
// litter lies inside the range and a closing must number all kLitters.
const qint32 kYearTo = core::dayNumber(2024, 9, 30);
// The menu's file: the first 100,000 of them by date.
const qint32 kXmlTo = kYearFrom + 182;

// Opened by the first bigSession() call and shared by all benchmarks; main drops it while the
// application object still lives.
std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), u"bench-data-svinje-registers"_s, &fresh);
    benchsupport::openTables(*session, {&svinje::SVINJE::def(), &svinje::VLASNICI::def(), &svinje::MESTA::def(),
                                        &svinje::Sluzbe::def(), &svinje::SPRAS::def(), &svinje::Knjige::def()});
    if (fresh) {
        using benchsupport::numbers;
        auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        data::Transaction tx(*session);
        run(numbers(9) + u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MESTO, IDROO) SELECT i, 'PSS ' || i, 'Mesto ' || i, i FROM n"_s);
        // All places point to service 5, so the chain from owner over place to service finds an
        // IDROO for each litter.
        run(numbers(50) + u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) SELECT printf('%05d', i), 'Mesto ' || i, 5 FROM n"_s);
        run(numbers(500) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SIFRA, SH_MESTA) "
                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%04d', i), printf('%05d', i % 50) FROM n"_s);
        run(numbers(20000) + u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, RASA, HB, RB) "
                             "SELECT printf('%04d', i % 500), printf('%04d', i % 500), printf('RS%08d', i), "
                             "printf('%d', 100000 + i), 'VELIKI JORKSIR', CASE WHEN i % 3 = 0 THEN '' ELSE 'HB' || i END, "
                             "'RB' || i FROM n"_s);
        // Litter i belongs to sow i % 20000 and boar i % 500, with owners that match the pigs' own
        // rows: i = 20501 gives sow 100501 and boar 100001, both of owner 0001. RECNO is i itself,
        // so the four key columns the raw numbering joins on are unique.
        run(numbers(kLitters) + u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, SH_VLAO, TETOVIRO, DATUM, RECNO, LEGLO, ZIVIH, "
                                "KNJIGA, GODINA, REDBR, VANREGISTRA) "
                                "SELECT printf('%04d', (i % 20000) % 500), printf('%d', 100000 + i % 20000), "
                                "printf('%04d', i % 500), printf('%d', 100000 + i % 500), "_s
                                + QString::number(kYearFrom) + u" + i % 365, printf('%d', i), 1 + i % 9, 10, "
                                "'RP05', 0, 0, 0 FROM n"_s);
        run(u"INSERT INTO {Knjige} (KNJIGA, NAZIV, DATUM, GODINA, REDBR) VALUES ('RP05', 'Mesto 5', 0, 0, 0)"_s);
        benchsupport::commitFill(tx);
        // After the commit, so that the planner's statistics describe the filled tables and not
        // empty ones.
        run(u"ANALYZE"_s);
    }
    return *session;
}

// Puts the litters back to the unnumbered state of the fill. The raw numbering takes only rows
// with REDBR = 0, so without this its second turn would find none. The book's row in Knjige is
// left as it stands. The first call also opens the session while the clock is stopped.
void resetNumbers(benchmark::State &state)
{
    state.PauseTiming();
    benchsupport::run(bigSession(), u"UPDATE {SPRAS} SET REDBR = 0, GODINA = 0"_s);
    state.ResumeTiming();
}

void BM_WalkClosing(benchmark::State &state)
{
    const svinje::NumberedRegister &reg = svinje::numberedRegister(svinje::Register::Farrowings);
    for (auto _ : state) {
        resetNumbers(state);
        const svinje::NumberingOutcome out = svinje::closeByWalk(
            bigSession(), svinje::registerProfile(), reg,
            {.book = u"RP05"_s, .from = kYearFrom, .to = kYearTo, .first = 1, .write = svinje::BookWrite::Always});
        // Fewer litters than kLitters would mean less work than the raw side does, so such a time
        // is rejected.
        if (!out.ok() || out.numbered != kLitters)
            state.SkipWithError("closing failed");
    }
}

void BM_SetClosing(benchmark::State &state)
{
    const svinje::NumberedRegister &reg = svinje::numberedRegister(svinje::Register::Farrowings);
    for (auto _ : state) {
        resetNumbers(state);
        // Differs from the walk in its start: fromTop is set instead of a fixed first number. With
        // all litters reset it must again number every one.
        const svinje::SetOutcome out = svinje::closeBySet(bigSession(), svinje::registerProfile(), reg,
                                                  {.book = u"RP05"_s, .from = kYearFrom, .to = kYearTo, .fromTop = true});
        if (out.refusal != svinje::SetRefusal::None || out.numbered != kLitters)
            state.SkipWithError("closing failed");
    }
}

void BM_RawClosing(benchmark::State &state)
{
    const QString litters = bigSession().access(svinje::SPRAS::def()).sqlName();
    const QString books = bigSession().access(svinje::Knjige::def()).sqlName();
    // ROW_NUMBER gives 1 to 200,000 by date, then owner, tattoo and RECNO, which makes the order
    // unambiguous. The outer UPDATE finds each litter again by those four columns and adds the
    // number to the bound base, here 0.
    const QString number = u"UPDATE %1 SET REDBR = ? + n.RN, GODINA = ? FROM (SELECT SH_VLAM AS K0, TETOVIRM AS K1, "
                           "DATUM AS K2, RECNO AS K3, ROW_NUMBER() OVER (ORDER BY DATUM, SH_VLAM, TETOVIRM, RECNO) AS RN "
                           "FROM %1 WHERE KNJIGA = ? AND DATUM >= ? AND DATUM <= ? AND REDBR = 0 AND VANREGISTRA = 0) n "
                           "WHERE %1.SH_VLAM = n.K0 AND %1.TETOVIRM = n.K1 AND %1.DATUM = n.K2 AND %1.RECNO = n.K3"_s.arg(litters);
    for (auto _ : state) {
        resetNumbers(state);
        QSqlQuery q = bigSession().connection().query();
        q.exec(u"BEGIN"_s);
        // Changes no value, but it is a write: SQLite's plain BEGIN takes no lock until a
        // statement needs one, so the transaction becomes a writer here, before the numbering.
        q.prepare(u"UPDATE %1 SET REDBR = REDBR WHERE KNJIGA = ?"_s.arg(books));
        q.addBindValue(u"RP05"_s);
        q.exec();
        q.prepare(number);
        // The order follows the placeholders: base number, GODINA, book, first day, last day.
        for (const QVariant &v : {QVariant(0), QVariant(2024), QVariant(u"RP05"_s), QVariant(kYearFrom), QVariant(kYearTo)})
            q.addBindValue(v);
        // SkipWithError does not leave the loop body, so the turn still reaches COMMIT and no
        // transaction stays open.
        if (!q.exec() || q.numRowsAffected() != kLitters)
            state.SkipWithError("raw closing failed");
        q.prepare(u"SELECT MAX(REDBR) FROM %1 WHERE KNJIGA = ? AND GODINA = ? AND VANREGISTRA = 0"_s.arg(litters));
        q.addBindValue(u"RP05"_s);
        q.addBindValue(2024);
        q.exec();
        // The result starts before its first row, so value(0) needs this step. MAX without GROUP
        // BY always returns one row.
        q.next();
        const int top = q.value(0).toInt();
        q.prepare(u"UPDATE %1 SET GODINA = ?, REDBR = ?, DATUM = ? WHERE KNJIGA = ?"_s.arg(books));
        // After a full closing the book's row holds year 2024, highest number 200,000 and the last
        // day of the range.
        for (const QVariant &v : {QVariant(2024), QVariant(top), QVariant(kYearTo), QVariant(u"RP05"_s)})
            q.addBindValue(v);
        q.exec();
        q.exec(u"COMMIT"_s);
    }
}

// Both XML benchmarks replace this same file. QSaveFile does not create folders, so the kept
// data's folder must exist already.
QString xmlPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(u"bench-data-svinje-registers/registar_prasenja.XML"_s);
}

void BM_MenuXml(benchmark::State &state)
{
    for (auto _ : state) {
        const svinje::RegisterXml xml = svinje::farrowingXml(
            bigSession(), {.variant = svinje::XmlVariant::AllBooks, .from = kYearFrom, .to = kXmlTo});
        QSaveFile file(xmlPath());
        const QByteArray bytes = svinje::registerXmlBytes(xml);
        // The tests run left to right, and commit() comes last: if an earlier one fails, QSaveFile
        // drops its temporary file and the previous XML stays.
        if (xml.records.size() < kXmlLitters || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit())
            state.SkipWithError("file failed");
    }
}

void BM_RawXml(benchmark::State &state)
{
    // Made once before the loop: the raw side is timed for reading the rows and writing finished
    // bytes, not for building the XML.
    const QByteArray bytes = svinje::registerXmlBytes(svinje::farrowingXml(
        bigSession(), {.variant = svinje::XmlVariant::AllBooks, .from = kYearFrom, .to = kXmlTo}));
    auto name = [](const data::TableDef &t) { return bigSession().access(t).sqlName(); };
    // LEFT JOINs keep a litter whose sow, boar or owner is not found. The sow is matched by
    // SH_VLASNIKA, the boar by SH_ODG.
    const QString sql = u"SELECT p.*, s.RASA, s.ID, s.HB, s.RB, b.HB, b.RB, v.SIFRA, l.IDROO FROM %1 p "
                        "LEFT JOIN %2 s ON s.SH_VLASNIKA = p.SH_VLAM AND s.TETOVIR = p.TETOVIRM "
                        "LEFT JOIN %2 b ON b.SH_ODG = p.SH_VLAO AND b.TETOVIR = p.TETOVIRO "
                        "LEFT JOIN %3 v ON v.SH_VLASNIKA = p.SH_VLAM LEFT JOIN %4 m ON m.SH_MESTA = v.SH_MESTA "
                        "LEFT JOIN %5 l ON l.SH_SLUZBE = m.SH_SLUZBE WHERE p.DATUM >= ? AND p.DATUM <= ? "
                        "ORDER BY p.DATUM, p.SH_VLAM, p.TETOVIRM, p.RECNO"_s
                            .arg(name(svinje::SPRAS::def()), name(svinje::SVINJE::def()), name(svinje::VLASNICI::def()),
                                 name(svinje::MESTA::def()), name(svinje::Sluzbe::def()));
    for (auto _ : state) {
        const auto rows = benchsupport::rawRows(state, bigSession().connection().query(), sql, {kYearFrom, kXmlTo});
        QSaveFile file(xmlPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("file failed");
        // Uses the rows' count so that the compiler cannot treat the read result as unneeded.
        benchmark::DoNotOptimize(rows.size());
    }
}

BENCHMARK(BM_WalkClosing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetClosing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawClosing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MenuXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawXml)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must precede QApplication, which chooses the platform plugin in its constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A static object is destroyed only after main has returned, when app is already gone, so the
    // connection is closed here by hand.
    session.reset();
    return 0;
}
