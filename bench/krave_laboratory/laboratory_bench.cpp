// The import of a laboratory result file of 100,000 lines (10,000 cows with a
// year of earlier test days, ten samples each, the tenth closing the
// lactation) against the raw engine on the same SQLite file: the same keyed
// reads and writes as prepared statements in transactions of 500 samples, the
// same check and closing computed. Target: within 2 times the raw run; the
// C API side (BM_CApi) runs the raw side's statements through the sqlite3 C API.
// The file is built once in the build folder (bench-data-laboratory/).

#include "common/laboratory/laboratoryimport.h"
#include "common/lactation/lactationstore.h"
#include "krave/laboratory/laboratoryprofile.h"
#include "krave/lactations/lactationprofile.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/FMAST.h"
#include "krave_dict/tables/FMLEKO.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/clock.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include "../support/capi.h"

namespace {

namespace lab = common::laboratory;
namespace lac = common::lactation;

constexpr int kCows = 10000;
constexpr int kSamples = 10;
constexpr qint32 kCalving = 80000;

std::unique_ptr<data::Session> session;
QStringList resultLines;

void benchRun(data::Connection &c, const QString &sql)
{
    if (data::Result r = c.exec(sql); !r)
        qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
}

data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-laboratory"));
    QDir().mkpath(folder);
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(krave::dictionary(), s);
    for (const data::TableDef *t : {&krave::GRLA::def(), &krave::Promene::def(), &krave::ZLaktac::def(),
                                    &krave::UPARENO::def(), &krave::VLASNICI::def(), &krave::FMLEKO::def(),
                                    &krave::FMAST::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    data::Connection &c = session->connection();
    const QString cows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                             .arg(kCows - 1);   // the only marker: the statements below carry printf's own %

    if (!exists) {
        benchRun(c, QStringLiteral("BEGIN IMMEDIATE"));
        benchRun(c, QStringLiteral("INSERT INTO FMLEKO (DINTERVAL, JF, JK, VF, VK) VALUES (9, 1.9, -0.04, 1.9, -0.04), "
                                   "(11, 2.0, -0.05, 2.0, -0.05), (13, 2.1, -0.05, 2.1, -0.05)"));
        benchRun(c, QStringLiteral("INSERT INTO FMAST (DINTERVAL, F) VALUES (9, 1.0), (11, 1.05), (13, 1.1)"));
        benchRun(c, cows + QStringLiteral("INSERT INTO VLASNICI (SH_VLASNIKA, IME, INTERVAL) "
                                          "SELECT printf('%04d', i), 'V', 12 FROM n WHERE i < 1000"));
        benchRun(c, cows + QStringLiteral("INSERT INTO GRLA (IDG, SH_VLASNIKA, RASA, DATUM, DATUM_T, RBR, STATUS, TETOVIR_GR) "
                                          "SELECT printf('RS%010d', i), printf('%04d', i % 1000), 'HF', %1, %2, 1, 'Ž', "
                                          "printf('T%d', i) FROM n").replace(QStringLiteral("%1"), QString::number(kCalving - 1000))
                                  .replace(QStringLiteral("%2"), QString::number(kCalving)));
        benchRun(c, cows + QStringLiteral("INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, DATUM_L) "
                                          "SELECT printf('C%010d', i), printf('RS%010d', i), CALVING, 1, 0 FROM n")
                                  .replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        benchRun(c, cows + QStringLiteral(", d(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM d WHERE k < 11) "
                                          "INSERT INTO PROMENE (RECID, IDG, DATUM_L, RBR, JUTRO, VECE, MM, MMKOR, PROTEINI, "
                                          "STATUS_L, DATUM_T, JV) SELECT printf('T%010d%02d', i, k), printf('RS%010d', i), "
                                          "CALVING + 10 + k * 25, 1, 12, 11, 4.0, 4.1, 3.2, 'A', 0, "
                                          "CASE WHEN k % 2 = 0 THEN 'Jutro' ELSE 'Veče' END FROM n, d")
                                  .replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        benchRun(c, cows + QStringLiteral(", d(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM d WHERE k < LAST) "
                                          "INSERT INTO UPARENO (BCODE, IDG, DATUM, MLEKO, JV, STATUS_L, SH_VLASNIKA, RB) "
                                          "SELECT printf('B%07d%02d', i, k), printf('RS%010d', i), CALVING + 310 + k * 3, 15, "
                                          "CASE WHEN k % 2 = 0 THEN 'Jutro' ELSE 'Veče' END, "
                                          "CASE WHEN k = LAST THEN 'Z' ELSE 'A' END, printf('%04d', i % 1000), i * 10 + k "
                                          "FROM n, d")
                                  .replace(QStringLiteral("LAST"), QString::number(kSamples - 1))
                                  .replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        benchRun(c, QStringLiteral("COMMIT"));
    }
    resultLines << QStringLiteral("BARCODE;IDG;NAPOMENA;PROT;X;MM;Y;");
    for (int i = 0; i < kCows; ++i)
        for (int k = 0; k < kSamples; ++k)
            resultLines << QStringLiteral("B%1%2;RS%3;;3.20;0;4.10;0;")
                               .arg(i, 7, 10, QLatin1Char('0'))
                               .arg(k, 2, 10, QLatin1Char('0'))
                               .arg(i, 10, 10, QLatin1Char('0'));
    return *session;
}

// Puts the data back as it was before an import.
void resetBooked(data::Session &s)
{
    data::Connection &c = s.connection();
    benchRun(c, QStringLiteral("BEGIN IMMEDIATE"));
    benchRun(c, QStringLiteral("DELETE FROM PROMENE WHERE BCODE <> ''"));
    benchRun(c, QStringLiteral("DELETE FROM ZLAKTAC"));
    benchRun(c, QStringLiteral("UPDATE UPARENO SET MM = 0, PROTEINI = 0, PREUZET = 0, UKNJIZEN = 0"));
    benchRun(c, QStringLiteral("UPDATE GRLA SET ZADNJAKONTROLA = 0, ZADNJALAKT = 0, JUTRO = 0, VECE = 0"));
    benchRun(c, QStringLiteral("UPDATE VLASNICI SET POSLEDNJAKONTROLA = 0"));
    benchRun(c, QStringLiteral("COMMIT"));
}

void BM_Import(benchmark::State &state)
{
    data::Session &s = bigSession();
    core::Clock &clock = core::Clock::current();
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked(s);
        state.ResumeTiming();
        lab::ImportRun run(s, clock, krave::laboratoryProfile());
        if (!run.run(resultLines, {}) || run.booked() != kCows * kSamples)
            qFatal("the import did not book every sample: %lld", run.booked());
    }
}

// The raw engine: the same reads and writes, prepared once, committed every
// 500 samples; through Qt SQL (BM_Raw) or the sqlite3 C API (BM_CApi).
template<class Access>
void rawImport(benchmark::State &state)
{
    using Query = typename Access::Query;
    const auto prepare = &Access::prepare;
    const auto integer = &Access::integer;
    const auto real = &Access::real;
    const auto text = &Access::text;
    data::Session &s = bigSession();
    data::Connection &c = s.connection();
    core::Clock &clock = core::Clock::current();
    const lac::LactationStore store(s, krave::lactationProfile());
    QList<lac::FactorRow> milk, fat;
    (void)store.milkFactors(&milk);
    (void)store.fatFactors(&fat);
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked(s);
        state.ResumeTiming();
        Query pairing = prepare(c, QStringLiteral("SELECT IDG, BCODE, DATUM, MLEKO, JV, STATUS_L FROM UPARENO WHERE BCODE = ?"));
        Query animal = prepare(c, QStringLiteral("SELECT RBR, DATUM_T, ZADNJAKONTROLA, ZADNJALAKT, SH_VLASNIKA, SH_MESTA, "
                                                     "TETOVIR_GR, DATUM FROM GRLA WHERE IDG = ?"));
        Query owner = prepare(c, QStringLiteral("SELECT INTERVAL, POSLEDNJAMUZA, POSLEDNJAKONTROLA FROM VLASNICI "
                                                    "WHERE SH_VLASNIKA = ?"));
        Query booked = prepare(c, QStringLiteral("SELECT RECID FROM PROMENE WHERE IDG = ? AND BCODE = ? AND DATUM_L = ?"));
        Query closedRow = prepare(c, QStringLiteral("SELECT 1 FROM ZLAKTAC WHERE IDG = ? AND RBR = ?"));
        Query setAnimal = prepare(c, QStringLiteral("UPDATE GRLA SET ZADNJAKONTROLA = ?, JUTRO = ?, VECE = ?, "
                                                        "ZADNJALAKT = ? WHERE IDG = ?"));
        Query setOwner = prepare(c, QStringLiteral("UPDATE VLASNICI SET POSLEDNJAKONTROLA = ? WHERE SH_VLASNIKA = ?"));
        Query setPairing = prepare(c, QStringLiteral("UPDATE UPARENO SET PROTEINI = ?, MM = ?, PREUZET = 1, UKNJIZEN = 1 "
                                                         "WHERE BCODE = ?"));
        Query addDay = prepare(c, QStringLiteral("INSERT INTO PROMENE (RECID, IDG, TETOVIR_GR, DATUM_L, RBR, MM, PROTEINI, "
                                                     "STATUS_L, NALOG, BCODE, UKDANA, JV, FAKTOR, KOVARIJANSA, JUTRO, VECE, "
                                                     "FAKTORMAST, MMKOR, MLEKAKG24, MMKG24, GPR1, SH_VLASNIKA, SH_MESTA) "
                                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'LAKT', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        Query addClosed = prepare(c, QStringLiteral("INSERT INTO ZLAKTAC (IDG, RBR, SH_VLASNIKA, LIT, KGMM, KGPRO, LIT_S, "
                                                        "DATUM, BRDANA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        (void)c.begin();
        for (int i = 1; i < resultLines.size(); ++i) {
            const lab::ResultLine r = lab::parseResultLine(resultLines.at(i));
            pairing.addBindValue(r.barcode);
            pairing.exec();
            if (!pairing.next())
                qFatal("no pairing");
            lab::CheckInput in;
            in.animal = text(pairing, 0);
            const QString code = text(pairing, 1);
            in.date = int(integer(pairing, 2));
            in.milk = real(pairing, 3);
            in.milking = text(pairing, 4);
            in.status = text(pairing, 5);
            pairing.finish();
            animal.addBindValue(in.animal);
            animal.exec();
            animal.next();
            in.number = in.currentNumber = int(integer(animal, 0));
            in.lastCalving = int(integer(animal, 1));
            in.lastControl = int(integer(animal, 2));
            in.lastClosed = int(integer(animal, 3));
            const QString ownerCode = text(animal, 4), place = text(animal, 5);
            const QString tattoo = text(animal, 6);
            const qint32 birth = int(integer(animal, 7));
            animal.finish();
            owner.addBindValue(ownerCode);
            owner.exec();
            owner.next();
            in.interval = real(owner, 0);
            in.ownerLastMilking = text(owner, 1);
            in.ownerLastControl = int(integer(owner, 2));
            owner.finish();
            booked.addBindValue(in.animal);
            booked.addBindValue(code);
            booked.addBindValue(in.date);
            booked.exec();
            booked.next();
            booked.finish();
            in.fat = r.fat;
            in.milkFactors = milk;
            in.fatFactors = fat;
            const lab::CheckResult k = lab::checkTestDay(in, lab::CheckPolicy::of(lab::Caller::Import), clock);
            for (const QVariant &v : {QVariant(in.date), QVariant(k.morning), QVariant(k.evening),
                                      QVariant(k.raiseLastClosed ? k.number : in.lastClosed), QVariant(in.animal)})
                setAnimal.addBindValue(v);
            setAnimal.exec();
            setOwner.addBindValue(in.date);
            setOwner.addBindValue(ownerCode);
            setOwner.exec();
            closedRow.addBindValue(in.animal);
            closedRow.addBindValue(k.number);
            closedRow.exec();
            closedRow.next();
            closedRow.finish();
            setPairing.addBindValue(r.protein);
            setPairing.addBindValue(r.fat);
            setPairing.addBindValue(code);
            setPairing.exec();
            for (const QVariant &v : {QVariant(k.recordId + QString::number(i)), QVariant(in.animal), QVariant(tattoo),
                                      QVariant(in.date), QVariant(k.number), QVariant(in.fat), QVariant(r.protein),
                                      QVariant(in.status), QVariant(code), QVariant(k.daysInMilk), QVariant(k.milking),
                                      QVariant(k.factor), QVariant(k.covariance), QVariant(k.morning), QVariant(k.evening),
                                      QVariant(k.fatFactor), QVariant(k.fatCorrected), QVariant(k.milk24),
                                      QVariant(k.fat24), QVariant(k.interval), QVariant(ownerCode), QVariant(place)})
                addDay.addBindValue(v);
            if (!addDay.exec())
                qFatal("the raw insert of line %d failed (%s)", i, qPrintable(k.recordId + QString::number(i)));
            if (in.status == QLatin1String("Z")) {
                lac::LactationInput li;
                li.number = k.number;
                li.birthDate = birth;
                (void)store.testDays(in.animal, &li.testDays);
                (void)store.calvings(in.animal, &li.calvings);
                li.closingDate = in.date;
                const lac::Outcome o = lab::closeFromResults(li);
                for (const QVariant &v : {QVariant(in.animal), QVariant(k.number), QVariant(ownerCode),
                                          QVariant(o.lactation.milk), QVariant(o.lactation.fatKg),
                                          QVariant(o.lactation.proteinKg), QVariant(o.lactation.milkStd),
                                          QVariant(in.date), QVariant(o.lactation.length)})
                    addClosed.addBindValue(v);
                addClosed.exec();
            }
            if (i % 500 == 0) {
                (void)c.commit();
                (void)c.begin();
            }
        }
        (void)c.commit();
    }
}


void BM_Raw(benchmark::State &state) { rawImport<benchsupport::QtAccess>(state); }
void BM_CApi(benchmark::State &state) { rawImport<benchsupport::CAccess>(state); }

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CApi)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    return 0;
}
