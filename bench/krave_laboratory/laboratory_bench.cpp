// The import of a laboratory result file of 100,000 lines (10,000 cows with a
// year of earlier test days, ten samples each, the tenth closing the
// lactation) against the raw engine on the same SQLite file: the same keyed
// reads and writes as prepared statements in transactions of 500 samples, the
// same check and closing computed. Target: within 2 times the raw run, and
// within 1.3 times the strict C API side (BM_CApi): the import's own reads and
// writes, in its order, through the sqlite3 C API, storing the same rows.
// The file is built once in the build folder (bench-data-laboratory/).

#include "bench/support/keptdata.h"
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

#include <string>
#include <vector>

#include "../support/capi.h"
#include "../support/laboratoryfile.h"

namespace {

namespace lab = common::laboratory;
namespace lac = common::lactation;

// Ten samples a cow make 100,000 result lines. The seeding, the result lines and the checks on the
// booked count all take their size from these two constants, but the kept file is filled only when
// it is fresh, so a new value here does not change the rows of a file already built.
constexpr int kCows = 10000;
constexpr int kSamples = 10;
// The day number that the seeded dates count from: birth at 79000, calving at 80000, earlier test
// days from 80010 to 80285 and the samples to import from 80310 to 80337.
constexpr qint32 kCalving = 80000;

// Null until the first call of bigSession(), and emptied again at the end of main().
std::unique_ptr<data::Session> session;
QStringList resultLines;

// Runs one seeding statement and ends the process when it fails, so the callers check nothing.
// Only the first 60 characters of the statement go into the message.
void benchRun(data::Connection &c, const QString &sql)
{
    if (data::Result r = c.exec(sql); !r)
        qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
}

// Opens the session, seeds the tables when the file is new and builds the result lines. Each
// benchmark reaches it by itself, so any one of them can be run alone.
data::Session &bigSession()
{
    if (session)
        return *session;
    // Set when the file has just been made. On a kept file the seeding is skipped and only the
    // tables are opened.
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-laboratory"), &fresh);
    // The tables are opened before the seeding, because the INSERT statements below name them
    // directly.
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::Promene::def(), &krave::ZLaktac::def(),
                                        &krave::UPARENO::def(), &krave::VLASNICI::def(), &krave::FMLEKO::def(),
                                        &krave::FMAST::def()});
    data::Connection &c = session->connection();
    // A recursive counter giving i = 0 to 9999, one row a cow. It is put in front of the bigger
    // inserts.
    const QString cows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                             .arg(kCows - 1);   // the only marker: the statements below carry printf's own %

    if (fresh) {
        // One transaction around all the inserts, so they reach the file in a single commit and a
        // failure midway leaves none of their rows.
        benchRun(c, QStringLiteral("BEGIN IMMEDIATE"));
        // Factor rows exist for the intervals 9, 11 and 13, while the owners below get 12, so no
        // factor row equals an owner's interval.
        benchRun(c, QStringLiteral("INSERT INTO FMLEKO (DINTERVAL, JF, JK, VF, VK) VALUES (9, 1.9, -0.04, 1.9, -0.04), "
                                   "(11, 2.0, -0.05, 2.0, -0.05), (13, 2.1, -0.05, 2.1, -0.05)"));
        benchRun(c, QStringLiteral("INSERT INTO FMAST (DINTERVAL, F) VALUES (9, 1.0), (11, 1.05), (13, 1.1)"));
        // The counter runs to 9999, but the filter keeps 1000 owners. The animals take owner i %
        // 1000, so owner 0007 has the cows 7, 1007, 2007 and so on, ten in all.
        benchRun(c, cows + QStringLiteral("INSERT INTO VLASNICI (SH_VLASNIKA, IME, INTERVAL) "
                                          "SELECT printf('%04d', i), 'V', 12 FROM n WHERE i < 1000"));
        // The values go in with replace() and not arg(): arg() would take the "%01" in printf's
        // "%010d" for a place marker and spoil the format.
        benchRun(c, cows + QStringLiteral("INSERT INTO GRLA (IDG, SH_VLASNIKA, RASA, DATUM, DATUM_T, RBR, STATUS, TETOVIR_GR) "
                                          "SELECT printf('RS%010d', i), printf('%04d', i % 1000), 'HF', %1, %2, 1, 'Ž', "
                                          "printf('T%d', i) FROM n").replace(QStringLiteral("%1"), QString::number(kCalving - 1000))
                                  .replace(QStringLiteral("%2"), QString::number(kCalving)));
        // One calving a cow. PROMENE holds calvings and test days together: a calving has DATUM_T
        // set and DATUM_L 0, a test day the reverse, and the reads in BM_CApi tell them apart by
        // that.
        benchRun(c, cows + QStringLiteral("INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, DATUM_L) "
                                          "SELECT printf('C%010d', i), printf('RS%010d', i), CALVING, 1, 0 FROM n")
                                  .replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        // Twelve earlier test days a cow, 25 days apart: k = 0 gives 80010 and k = 11 gives 80285.
        // The counter d is joined to n without a condition, so every cow gets every k. BCODE is
        // left out, which later separates these rows from the imported ones.
        benchRun(c, cows + QStringLiteral(", d(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM d WHERE k < 11) "
                                          "INSERT INTO PROMENE (RECID, IDG, DATUM_L, RBR, JUTRO, VECE, MM, MMKOR, PROTEINI, "
                                          "STATUS_L, DATUM_T, JV) SELECT printf('T%010d%02d', i, k), printf('RS%010d', i), "
                                          "CALVING + 10 + k * 25, 1, 12, 11, 4.0, 4.1, 3.2, 'A', 0, "
                                          "CASE WHEN k % 2 = 0 THEN 'Jutro' ELSE 'Veče' END FROM n, d")
                                  .replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        // The pairings that the result lines refer to by bar code. Cow 1 with k = 9 gets
        // B000000109, dated 80337, and the status Z that closes the lactation; k = 0 to 8 get A.
        // Both numbers in the code have a fixed width, so sorting the codes as text sorts by cow
        // and then by sample.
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
    // The lines live in memory only, so they are built in every process, also when the file was
    // kept.
    resultLines = benchsupport::laboratoryResultLines(kCows, kSamples);
    return *session;
}

// Takes the tables back to the state before the import. Every side needs this before a run:
// BM_CApi, for one, ends the process when it finds a test day already booked or a lactation
// already closed.
void resetBooked(data::Session &s) { benchsupport::resetLaboratoryBooking(s); }

void BM_Import(benchmark::State &state)
{
    // Called ahead of the loop, so that building or opening the file is not timed.
    data::Session &s = bigSession();
    core::Clock &clock = core::Clock::current();
    for (auto _ : state) {
        // The reset is part of each pass but not of its time.
        state.PauseTiming();
        resetBooked(s);
        state.ResumeTiming();
        lab::ImportRun run(s, clock, krave::laboratoryProfile());
        // A run that skipped samples would look faster than it is, so anything but 100,000 booked
        // samples ends the process.
        if (!run.run(resultLines, {}) || run.booked() != kCows * kSamples)
            qFatal("the import did not book every sample: %lld", run.booked());
    }
}

// The raw engine: the same reads and writes, prepared once, committed every
// 500 samples, through Qt SQL.
void BM_Raw(benchmark::State &state)
{
    using Access = benchsupport::QtAccess;
    using Query = typename Access::Query;
    const auto prepare = &Access::prepare;
    const auto integer = &Access::integer;
    const auto real = &Access::real;
    const auto text = &Access::text;
    data::Session &s = bigSession();
    data::Connection &c = s.connection();
    core::Clock &clock = core::Clock::current();
    // The factors are read once, before the timed loop, and handed to every check below.
    const lac::LactationStore store(s, krave::lactationProfile());
    QList<lac::FactorRow> milk, fat;
    (void)store.milkFactors(&milk);
    (void)store.fatFactors(&fat);
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked(s);
        state.ResumeTiming();
        // Prepared after the timer resumes, so the cost of preparing counts here, once a pass;
        // BM_CApi prepares its statements before its loop.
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
        // 23 columns and 22 markers, as NALOG is written as a literal. The list bound further down
        // must keep the order of the columns without NALOG, since binding goes by position.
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
            // finish() gives up the current row, so every value is copied out first. It also
            // releases the read, so that none stays open across the commit at the end of a batch.
            pairing.finish();
            animal.addBindValue(in.animal);
            animal.exec();
            animal.next();
            // The animal's RBR serves both as the number to check and as its current number.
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
            // This read is made for its cost only. After the reset there is nothing to find, and
            // the answer is not used.
            booked.addBindValue(in.animal);
            booked.addBindValue(code);
            booked.addBindValue(in.date);
            booked.exec();
            booked.next();
            booked.finish();
            in.fat = r.fat;
            // QList shares its data until it is changed, so handing over the factors for each
            // sample copies no rows.
            in.milkFactors = milk;
            in.fatFactors = fat;
            // Takes everything gathered above and yields the figures that the writes below store:
            // milkings, factors, corrected fat, daily amounts and record id.
            const lab::CheckResult k = lab::checkTestDay(in, lab::CheckPolicy::of(lab::Caller::Import), clock);
            // One statement serves both cases: when the last closed number is not to be raised,
            // the value read earlier is written back unchanged. BM_CApi chooses between three
            // statements instead.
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
            // As with the booked check, the lookup is made for its cost and its answer is dropped.
            closedRow.next();
            closedRow.finish();
            setPairing.addBindValue(r.protein);
            setPairing.addBindValue(r.fat);
            setPairing.addBindValue(code);
            setPairing.exec();
            // The line number is added to the record id, so two samples whose ids come out equal
            // still get different ones. The values follow the column order of addDay.
            for (const QVariant &v : {QVariant(k.recordId + QString::number(i)), QVariant(in.animal), QVariant(tattoo),
                                      QVariant(in.date), QVariant(k.number), QVariant(in.fat), QVariant(r.protein),
                                      QVariant(in.status), QVariant(code), QVariant(k.daysInMilk), QVariant(k.milking),
                                      QVariant(k.factor), QVariant(k.covariance), QVariant(k.morning), QVariant(k.evening),
                                      QVariant(k.fatFactor), QVariant(k.fatCorrected), QVariant(k.milk24),
                                      QVariant(k.fat24), QVariant(k.interval), QVariant(ownerCode), QVariant(place)})
                addDay.addBindValue(v);
            if (!addDay.exec())
                qFatal("the raw insert of line %d failed (%s)", i, qPrintable(k.recordId + QString::number(i)));
            // The closing comes after the insert above, on the same session, so the sample that
            // closes the lactation is already in the table when the test days are read.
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


// The strict C API side: the import's reads and writes in its order, every
// value read into plain values, no savepoint (a batch of 500 samples stands
// or falls whole), committed every 500 samples as the import commits. It
// stores what the import stores: the test-day and closed rows it inserts are
// the import's own, every column, read back untimed after an import run (the
// figures are the import's work, not repeated here); the animal's, owner's and
// pairing's changes are the import's statements with the values read and the
// test day's.
struct Sample
{
    std::string barcode;
    double fat = 0, protein = 0;
};

// All that BM_CApi needs from a real import, gathered before its timing starts. samples and
// testDays run side by side: entry i of one belongs to entry i of the other.
struct Plan
{
    std::vector<Sample> samples;
    std::vector<benchsupport::CRow> testDays;   // the rows of PROMENE the import inserted, by bar code
    std::vector<benchsupport::CRow> closed;     // the rows of ZLAKTAC, by animal
    std::string testDayInsert, closedInsert;    // every column of each
    // Positions within a row of testDays, looked up by column name, as the rows themselves carry
    // no names.
    int morning = 0, evening = 0, number = 0;   // of the test day's columns
};

// Every column of `table` as the statement that reads them in `order`, and the
// insert that writes them.
void everyColumn(sqlite3 *db, benchmark::State &state, const std::string &table, const std::string &where,
                 std::vector<benchsupport::CRow> &rows, std::string &insert, std::vector<std::string> *names = nullptr)
{
    // `where` is pasted in after WHERE and brings its own ORDER BY, so a caller that wants every
    // row passes a true condition such as 1.
    benchsupport::CStatement read(db, "SELECT * FROM " + table + " WHERE " + where);
    read.rows(state, rows);
    std::string columns, marks;
    // The column list comes from the same SELECT * as the rows, so value c of a row always belongs
    // to marker c. For the columns IDG and RBR the insert would end in ("IDG", "RBR") VALUES (?,
    // ?).
    for (int c = 0; c < sqlite3_column_count(read.get()); ++c) {
        const std::string name = sqlite3_column_name(read.get(), c);
        columns += (c ? ", \"" : "\"") + name + "\"";
        marks += c ? ", ?" : "?";
        if (names)
            names->push_back(name);
    }
    insert = "INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")";
}

// Runs one full import, reads back the rows it added and resets the tables again. It has to finish
// before the statements of BM_CApi are prepared, since two of them are built from its text.
Plan importPlan(benchmark::State &state)
{
    data::Session &s = bigSession();
    Plan p;
    for (qsizetype i = 1; i < resultLines.size(); ++i) {
        const lab::ResultLine r = lab::parseResultLine(resultLines.at(i));
        p.samples.push_back({benchsupport::utf8(r.barcode), r.fat, r.protein});
    }
    resetBooked(s);
    lab::ImportRun run(s, core::Clock::current(), krave::laboratoryProfile());
    if (!run.run(resultLines, {}) || run.booked() != kCows * kSamples)
        qFatal("the import did not book every sample: %lld", run.booked());
    sqlite3 *db = benchsupport::sqliteHandle(s.connection());
    std::vector<std::string> names;
    // The seeded rows were given no bar code, so this condition leaves only the imported ones. The
    // order by bar code must equal the order of the result lines, because the rows are matched to
    // the samples by position.
    everyColumn(db, state, "PROMENE", "BCODE <> '' ORDER BY BCODE", p.testDays, p.testDayInsert, &names);
    // No seeding statement fills ZLAKTAC, so after the reset all its rows come from this import.
    everyColumn(db, state, "ZLAKTAC", "1 ORDER BY IDG, RBR", p.closed, p.closedInsert);
    // Finds a column's position by its exact name and ends the process when the table has none
    // such.
    const auto column = [&](const char *name) {
        for (size_t c = 0; c < names.size(); ++c)
            if (names[c] == name)
                return int(c);
        qFatal("no column %s", name);
    };
    p.morning = column("JUTRO");
    p.evening = column("VECE");
    p.number = column("RBR");
    // Expects 100,000 test days and 10,000 closed lactations. With a different count the matching
    // by position would pair rows with the wrong samples. It does not test the order.
    if (p.testDays.size() != p.samples.size() || p.closed.size() != size_t(kCows))
        qFatal("the import's rows are not one a sample");
    resetBooked(s);
    return p;
}

void BM_CApi(benchmark::State &state)
{
    data::Session &s = bigSession();
    const Plan plan = importPlan(state);
    sqlite3 *db = benchsupport::sqliteHandle(s.connection());
    using benchsupport::CStatement;
    // Prepared once, ahead of the loop and outside the timing, then bound again for every sample.
    CStatement pairing(db, "SELECT IDG, BCODE, DATUM, MLEKO, JV, STATUS_L FROM UPARENO WHERE BCODE = ?");
    CStatement animal(db, "SELECT SH_VLASNIKA, RBR, DATUM_T, ZADNJAKONTROLA, ZADNJALAKT, TETOVIR_GR, SH_MESTA, RASA, "
                          "DATUM FROM GRLA WHERE IDG = ?");
    CStatement owner(db, "SELECT INTERVAL, POSLEDNJAMUZA, POSLEDNJAKONTROLA FROM VLASNICI WHERE SH_VLASNIKA = ?");
    CStatement booked(db, "SELECT COUNT(*) FROM PROMENE WHERE IDG = ? AND BCODE = ? AND DATUM_L = ?");
    // The three updates cover the cases below: a later test day, a later test day that also
    // closes, and a closing alone.
    CStatement setControl(db, "UPDATE GRLA SET ZADNJAKONTROLA = ?, JUTRO = ?, VECE = ? WHERE IDG = ?");
    CStatement setControlClosed(db, "UPDATE GRLA SET ZADNJAKONTROLA = ?, JUTRO = ?, VECE = ?, ZADNJALAKT = ? WHERE IDG = ?");
    CStatement setClosed(db, "UPDATE GRLA SET ZADNJALAKT = ? WHERE IDG = ?");
    CStatement setOwner(db, "UPDATE VLASNICI SET POSLEDNJAKONTROLA = ? WHERE SH_VLASNIKA = ?");
    CStatement closedRow(db, "SELECT IDG FROM ZLAKTAC WHERE IDG = ? AND RBR = ?");
    CStatement setPairing(db, "UPDATE UPARENO SET PROTEINI = ?, MM = ?, PREUZET = 1, UKNJIZEN = 1 WHERE BCODE = ?");
    CStatement addDay(db, plan.testDayInsert);
    // On a closing this finds 22 rows for a cow: the twelve seeded test days and her ten imported
    // ones.
    CStatement testDays(db, "SELECT DATUM_L, RBR, JUTRO, PODNE, VECE, MM, MMKOR, PROTEINI, STATUS_L, JV, SH_VLASNIKA, "
                            "SH_MESTA, TETOVIR_GR FROM PROMENE WHERE IDG = ? AND DATUM_L > 0 ORDER BY DATUM_L, RECID");
    CStatement calvings(db, "SELECT DATUM_T, PARITET, DAT_OS, BIK_OS FROM PROMENE WHERE IDG = ? AND DATUM_T > 0 "
                            "ORDER BY DATUM_T, RECID");
    CStatement closedFetch(db, "SELECT * FROM ZLAKTAC WHERE IDG = ? AND RBR = ?");
    CStatement addClosed(db, plan.closedInsert);
    CStatement begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT");
    benchsupport::CRow row;
    // Takes the rows read at a closing. Nothing is computed from them, as the closed row comes
    // from the plan.
    std::vector<benchsupport::CRow> history;
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked(s);
        state.ResumeTiming();
        benchsupport::timedStrictRun([&] {
            begin.run();
            size_t closings = 0;
            for (size_t i = 0; i < plan.samples.size(); ++i) {
                const Sample &line = plan.samples[i];
                pairing.bind(0, line.barcode);
                if (!pairing.step())
                    qFatal("no pairing");
                // Copied into strings because SQLite's text pointers do not outlive the reset
                // below.
                const std::string id(pairing.text(0)), code(pairing.text(1)), status(pairing.text(5));
                const std::int64_t date = pairing.integer(2);
                // The milk and the milking are not needed here, but the import reads them.
                // DoNotOptimize keeps the compiler from dropping the reads.
                benchmark::DoNotOptimize(pairing.real(3));
                benchmark::DoNotOptimize(pairing.text(4).size());
                pairing.reset();
                animal.bind(0, id);
                animal.step();
                // The tattoo, place and breed are not used further down; copying them belongs to
                // the work measured.
                const std::string ownerCode(animal.text(0)), tattoo(animal.text(5)), place(animal.text(6)),
                    breed(animal.text(7));
                const std::int64_t lastControl = animal.integer(3), lastClosed = animal.integer(4);
                benchmark::DoNotOptimize(animal.integer(1) + animal.integer(2) + animal.integer(8));
                animal.reset();
                owner.bind(0, ownerCode);
                owner.step();
                const double interval = owner.real(0);
                const std::string lastMilking(owner.text(1));
                const std::int64_t ownerLastControl = owner.integer(2);
                owner.reset();
                booked.bindAll(id, code, date);
                if (booked.scalar(state) != 0)
                    qFatal("booked already");
                const benchsupport::CRow &day = plan.testDays[i];
                // The row must hold RBR as an integer; with any other stored type std::get throws.
                const std::int64_t number = std::get<std::int64_t>(day[size_t(plan.number)]);
                // A cow's samples are dated 80310, 80313 and so on to 80337, so in that order each
                // one is later than the last and raises the control date. Only the tenth, with
                // status Z, can raise the closed number.
                const bool raiseControl = date > lastControl;
                const bool raiseClosed = status == "Z" && number > lastClosed;
                if (raiseControl && raiseClosed) {
                    setControlClosed.bindAll(date, day[size_t(plan.morning)], day[size_t(plan.evening)], number, id);
                    setControlClosed.run();
                } else if (raiseControl) {
                    setControl.bindAll(date, day[size_t(plan.morning)], day[size_t(plan.evening)], id);
                    setControl.run();
                } else if (raiseClosed) {
                    setClosed.bindAll(number, id);
                    setClosed.run();
                }
                // The owner's date only moves forward. Cow 0 brings owner 0000 to 80337, so the
                // samples of cow 1000, who has the same owner and the same dates, no longer write
                // it.
                if (interval == 0 || date > ownerLastControl) {
                    if (interval == 0)
                        qFatal("the benchmark's owners keep their interval");
                    setOwner.bindAll(date, ownerCode);
                    setOwner.run();
                }
                closedRow.bindAll(id, number);
                // Finding a row would mean that the reset did not clear the closed lactations, and
                // the insert further down would then add a second one.
                if (closedRow.step())
                    qFatal("closed already");
                closedRow.reset();
                setPairing.bindAll(line.protein, line.fat, code);
                setPairing.run();
                // Binds the import's whole row. It has to be stored before the closing below,
                // whose read of the test days includes the current one.
                addDay.bindRow(day);
                addDay.run();
                if (status == "Z") {
                    testDays.bind(0, id);
                    testDays.rows(state, history);
                    calvings.bind(0, id);
                    calvings.rows(state, history);
                    closedFetch.bindAll(id, number);
                    if (closedFetch.step())
                        qFatal("closed already");
                    closedFetch.reset();
                    // The closed rows are sorted by animal, so this counter is right only while
                    // the cows close in that order: sample 9 takes closed[0], sample 19 takes
                    // closed[1].
                    addClosed.bindRow(plan.closed[closings++]);
                    addClosed.run();
                }
                // i starts at 0 here, hence the + 1: the first commit follows sample 499, the
                // 500th.
                if ((i + 1) % 500 == 0) {
                    commit.run();
                    begin.run();
                }
            }
            // Ends the transaction left open by the last begin; with 100,000 samples it is an
            // empty one.
            commit.run();
        });
    }
}

// One pass already covers 100,000 samples, so the number of passes is fixed at one and not left to
// the library to choose.
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CApi)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Created before the benchmarks run, because the session they open works through Qt.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Closes the session while the application object still exists. Left to the end of the
    // program, it would be destroyed after `app`.
    session.reset();
    return 0;
}
