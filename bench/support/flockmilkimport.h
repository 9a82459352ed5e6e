/*
 * Times one import three ways over the same rows and the same open session. bigSession makes that
 * session and the result lines on its first call, and needs the Qt application object to exist by
 * then. Each benchmark calls resetBooked with the clock stopped before every pass, because a pass
 * leaves its test days and lactations behind and the next one must start without them.
 * strictImport also runs the real import once beforehand, to learn the rows it has to write.
 * runBenchmarks closes the shared session after the last benchmark.
 */
#pragma once
// The import of a laboratory result file into a flock program's test days and
// yearly lactations against the raw engine on the same SQLite file, for a
// program P that names its dictionary, its tables (UPARENO, Ovce, VLASNICI,
// PJAG, KMLEKO, KPROIZ, FMLEKO, FMAST), the data folder, its tattoos' letter,
// its season profile and its result file's layout:
// - import<P>: the program's import of 100,000 lines (10,000 females with a
//   birth each, ten samples a female, each line computing the female's
//   lactation of the year again; every sample falls in the birth's calendar
//   year, so every line finds the birth its lactation starts at);
// - rawImport<P>: the same keyed reads and writes as statements prepared once,
//   a savepoint a line and a commit every 500 lines, the same estimate and
//   lactation computed;
// - strictImport<P>: the strict C API side, the import's reads and writes in
//   its order through the sqlite3 C API (below).
// Target: within 2 times the raw run, 1.5 times the strict side. The file is
// built once in the build folder, in P::folder().

#include "families/flock/laboratory/seasonimport.h"
#include "common/lactation/lactationstore.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/capi.h"

namespace benchsupport::milkimport {

namespace lab = common::laboratory;
namespace lac = common::lactation;

// Changing this number makes a kept data file be filled anew, since bigSession compares it with
// the births stored there. Barcodes give the female seven digits and tattoos print her number
// unpadded.
inline constexpr int kFemales = 10000;
// Two digits of the barcode hold the sample. More than eleven samples at the fill's spacing of 25
// days reach 20 + 11 * 25 = 295 days and more after the birth, so the dates have to be checked
// against the year's end when this grows.
inline constexpr int kSamples = 10;
// 10 January 2022: the ten samples, 20 to 245 days after it, all fall in 2022
// (a birth in October and samples past New Year would leave the next year's
// lines without one).
inline constexpr qint32 kBirth = 80732;

// One session for the whole process, not one for each P: the first program to call bigSession
// decides the dictionary and folder, and a later call with another P would get the same session
// back.
inline std::unique_ptr<data::Session> session;
// Index 0 is the header and the samples start at index 1, ordered by female and then by sample.
// The strict side depends on this order.
inline QStringList resultLines;

inline QString sqlName(const data::TableDef &t)
{
    return QString::fromLatin1(t.sqlName);
}

// Stops the process on an error, so a failing statement inside a BEGIN and COMMIT pair never
// reaches its commit and SQLite drops the half-done work.
inline void benchRun(data::Connection &c, const QString &sql)
{
    if (data::Result r = c.exec(sql); !r)
        qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
}

// `{T}` in `sql` becomes the table's stored name.
template<class P>
QString named(QString sql)
{
    // The lookup is by the table's label, while the text put in is its stored name. A label
    // outside this list keeps its braces and the statement then fails to prepare, so a table newly
    // used in the SQL must be added here and to the lists in bigSession that open and empty the
    // tables.
    for (const data::TableDef *t : {&P::UPARENO::def(), &P::Ovce::def(), &P::VLASNICI::def(), &P::PJAG::def(),
                                    &P::KMLEKO::def(), &P::KPROIZ::def(), &P::FMLEKO::def(), &P::FMAST::def()})
        sql.replace(QLatin1Char('{') + QString::fromLatin1(t->label) + QLatin1Char('}'), sqlName(*t));
    return sql;
}

// Opens the data, fills it when the kept file does not match, and builds the result lines. The
// work is done once; later calls return at the first test, which also keeps the lines from being
// appended twice.
template<class P>
data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(P::folder());
    QDir().mkpath(folder);
    // Asked before the session is made, so that the answer tells of a file kept from an earlier
    // run. The name must be the one the settings below lead to; otherwise the answer stays false
    // and each start fills the tables again.
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(P::dictionary(), s);
    // The tables are opened through the session before any SQL runs, because the statements below
    // name them directly.
    for (const data::TableDef *t : {&P::UPARENO::def(), &P::Ovce::def(), &P::VLASNICI::def(), &P::PJAG::def(),
                                    &P::KMLEKO::def(), &P::KPROIZ::def(), &P::FMLEKO::def(), &P::FMAST::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    data::Connection &c = session->connection();
    // Gives i from 0 to kFemales - 1: the recursion adds a row while i < 9999, so the last one is
    // 9999 and there are 10,000 rows. The fill statements put their INSERT straight after it.
    const QString females = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                             .arg(kFemales - 1);
    bool filled = exists;
    if (filled) {
        // A file kept from a build whose births were on another day is filled anew.
        QSqlQuery same = c.query();
        // Only the day and the number of the births are compared. After a change to another filled
        // value, such as an owner's interval or the spacing of the samples, the kept file has to
        // be deleted for the change to take effect.
        filled = same.exec(named<P>(QStringLiteral("SELECT COUNT(*) FROM {PJAG} WHERE DATUM = %1").arg(kBirth)))
                 && same.next() && same.value(0).toInt() == kFemales;
    }
    if (!filled) {
        // The whole fill is one transaction. If it breaks off, no births are stored, the count
        // above gives 0 at the next start, and the fill runs again.
        benchRun(c, QStringLiteral("BEGIN IMMEDIATE"));
        // Emptied first, since a file with births of another day still holds rows with the same
        // keys.
        for (const data::TableDef *t : {&P::UPARENO::def(), &P::Ovce::def(), &P::VLASNICI::def(), &P::PJAG::def(),
                                        &P::KMLEKO::def(), &P::KPROIZ::def(), &P::FMLEKO::def(), &P::FMAST::def()})
            benchRun(c, QStringLiteral("DELETE FROM ") + sqlName(*t));
        // The owners below get INTERVAL 12, which lies in the second row, 11 to 12.99, here and in
        // the next table.
        benchRun(c, named<P>(QStringLiteral("INSERT INTO {FMLEKO} (DINTERVAL, GINTERVAL, JF, JK, VF, VK) VALUES "
                                            "(9, 10.99, 1.9, -0.01, 2.9, -0.02), (11, 12.99, 2.0, -0.01, 3.0, -0.02)")));
        benchRun(c, named<P>(QStringLiteral("INSERT INTO {FMAST} (DINTERVAL, GINTERVAL, F) VALUES (9, 10.99, 1.0), "
                                            "(11, 12.99, 1.1)")));
        // Takes the first 1000 numbers only, giving owners 0000 to 0999. The females are spread
        // over them by i % 1000, ten to an owner.
        benchRun(c, named<P>(females + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, INTERVAL) "
                                                   "SELECT printf('%04d', i), 'V', 12 FROM n WHERE i < 1000")));
        // LETTER, and BIRTH and LAST further down, are replaced as plain words because the printf
        // formats are full of percent signs that QString::arg could take for its own markers.
        benchRun(c, named<P>(females + QStringLiteral("INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL) "
                                                   "SELECT printf('RS%010d', i), printf('LETTER%d', i), printf('%04d', i % 1000), "
                                                   "'Ž' FROM n"))
                        .replace(QStringLiteral("LETTER"), QLatin1String(P::tattooLetter)));
        benchRun(c, named<P>(females + QStringLiteral("INSERT INTO {PJAG} (RECNO, IDM, DATUM) "
                                                   "SELECT printf('R%010d', i), printf('RS%010d', i), BIRTH FROM n"))
                        .replace(QStringLiteral("BIRTH"), QString::number(kBirth)));
        // Pairs each female with each k from 0 to 9, giving 100,000 rows. Female 2345 with k = 3
        // gets barcode B000234503, owner 0345, day 80732 + 20 + 75 = 80827 and RB 2 * 10 + 3 + 1 =
        // 24. RB so runs from 1 to 100 within an owner without repeating.
        benchRun(c, named<P>(females + QStringLiteral(", d(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM d WHERE k < LAST) "
                                                   "INSERT INTO {UPARENO} (BCODE, IDG, TETOVIR, DATUM, MLEKO, STATUS_L, "
                                                   "SH_VLASNIKA, RB) SELECT printf('B%07d%02d', i, k), printf('RS%010d', i), "
                                                   "printf('LETTER%d', i), BIRTH + 20 + k * 25, 0.8, 'A', printf('%04d', i % 1000), "
                                                   "(i / 1000) * 10 + k + 1 FROM n, d"))
                        .replace(QStringLiteral("LAST"), QString::number(kSamples - 1))
                        .replace(QStringLiteral("BIRTH"), QString::number(kBirth))
                        .replace(QStringLiteral("LETTER"), QLatin1String(P::tattooLetter)));
        benchRun(c, QStringLiteral("COMMIT"));
    }
    // Built on each start, also when the data file was kept, because the lines live only in
    // memory.
    resultLines << QStringLiteral("BARCODE;ID;NAPOMENA;PROT;X;MM;Y;;;MLEKO;");
    // The padding to seven and two digits must match the printf form used for BCODE above; a
    // barcode that differs finds no pairing and stops the run.
    for (int i = 0; i < kFemales; ++i)
        for (int k = 0; k < kSamples; ++k)
            resultLines << QStringLiteral("B%1%2;;;5.10;0;6.20;0;;;1.6;")
                               .arg(i, 7, 10, QLatin1Char('0'))
                               .arg(k, 2, 10, QLatin1Char('0'));
    return *session;
}

// Puts the data back as it was before an import.
template<class P>
void resetBooked(data::Session &s)
{
    data::Connection &c = s.connection();
    // One transaction, so the three tables go back together. The cleared UPARENO columns include
    // the four that the raw and strict sides set; a column added to their update belongs here too.
    benchRun(c, QStringLiteral("BEGIN IMMEDIATE"));
    benchRun(c, named<P>(QStringLiteral("DELETE FROM {KMLEKO}")));
    benchRun(c, named<P>(QStringLiteral("DELETE FROM {KPROIZ}")));
    benchRun(c, named<P>(QStringLiteral("UPDATE {UPARENO} SET MM = 0, PROTEINI = 0, PREUZET = 0, UKNJIZEN = 0")));
    benchRun(c, QStringLiteral("COMMIT"));
}

// The run object is made inside the timed part, so whatever the import prepares for itself counts
// as its cost.
template<class P>
void import(benchmark::State &state)
{
    data::Session &s = bigSession<P>();
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked<P>(s);
        state.ResumeTiming();
        flock::laboratory::SeasonImportRun run(s, P::profile());
        flock::laboratory::SeasonImportOptions options;
        options.layout = P::resultLayout();
        // A run that skips lines would look fast, so anything but 100,000 booked lines ends the
        // process instead of giving a time.
        if (!run.run(resultLines, options) || run.booked() != kFemales * kSamples)
            qFatal("the import did not book every line: %lld", run.booked());
    }
}

// The raw engine: the same reads and writes, prepared once, a savepoint a
// line, committed every 500 lines.
template<class P>
void rawImport(benchmark::State &state)
{
    using A = benchsupport::QtAccess;
    data::Session &s = bigSession<P>();
    data::Connection &c = s.connection();
    lac::LactationProfile factors;
    factors.milkFactors = P::profile().milkFactors;
    factors.fatFactors = P::profile().fatFactors;
    // The factor rows are read once before the loop and are not timed; each line's estimate gets
    // them from memory.
    const lac::LactationStore store(s, factors);
    QList<lac::FactorRow> milk, fat;
    (void)store.milkFactors(&milk);
    (void)store.fatFactors(&fat);
    const auto prepare = [&](const char *sql) { return A::prepare(c, named<P>(QString::fromUtf8(sql))); };
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked<P>(s);
        state.ResumeTiming();
        // The statements are prepared inside the timed part, once for each pass. The strict side
        // prepares its own before the loop.
        QSqlQuery pairing = prepare("SELECT IDG, BCODE, DATUM, MLEKO, SH_VLASNIKA, TETOVIR FROM {UPARENO} WHERE BCODE = ?");
        QSqlQuery animal = prepare("SELECT ACS, SH_VLASNIKA, TETOVIR FROM {Ovce} WHERE ACS = ?");
        QSqlQuery owner = prepare("SELECT SH_VLASNIKA, INTERVAL, POSLEDNJAMUZA FROM {VLASNICI} WHERE SH_VLASNIKA = ?");
        QSqlQuery stored = prepare("SELECT COUNT(*) FROM {KMLEKO} WHERE BCODE = ?");
        QSqlQuery births = prepare("SELECT DATUM FROM {PJAG} WHERE IDM = ? ORDER BY DATUM");
        // The earlier samples of the same year, oldest first. The line's own barcode is left out,
        // and a female's first sample finds no row.
        QSqlQuery previous = prepare("SELECT JV FROM {KMLEKO} WHERE ID = ? AND GODINA = ? AND DATUM <= ? AND BCODE <> ? "
                                     "ORDER BY DATUM, BCODE");
        QSqlQuery lactation = prepare("SELECT RBLAKT, STATUSL, TETOVIR FROM {KPROIZ} WHERE ID = ? AND GODINA = ? "
                                      "ORDER BY RBLAKT");
        QSqlQuery earlier = prepare("SELECT GODINA, RBLAKT FROM {KPROIZ} WHERE ID = ? ORDER BY GODINA, RBLAKT");
        QSqlQuery addLactation = prepare("INSERT INTO {KPROIZ} (SH_VLASNIKA, TETOVIR, ID, GODINA, RBLAKT, STATUSL) "
                                         "VALUES (?, ?, ?, ?, ?, 'A')");
        QSqlQuery setPairing = prepare("UPDATE {UPARENO} SET PROTEINI = ?, MM = ?, PREUZET = 1, UKNJIZEN = 1 "
                                       "WHERE BCODE = ?");
        QSqlQuery addDay = prepare("INSERT INTO {KMLEKO} (SH_VLASNIKA, TETOVIR, ID, GODINA, DATUM, BCODE, MM_PROC, "
                                   "PROT_PROC, UKDANA, JV, FAKTOR, KOVARIJANSA, FAKTORMAST, JUTRO, VECE, SVEGA, MMKOR, "
                                   "MLEKAKG24, MMKG24, INTERVAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?)");
        QSqlQuery remark = prepare("SELECT PRIMEDBA FROM {KPROIZ} WHERE ID = ? AND GODINA = ? AND RBLAKT = ?");
        QSqlQuery days = prepare("SELECT DATUM, SVEGA, PROT_PROC, MM_PROC FROM {KMLEKO} WHERE ID = ? AND GODINA = ? "
                                 "ORDER BY DATUM, BCODE");
        QSqlQuery setLactation = prepare("UPDATE {KPROIZ} SET DATUM = ?, DATUMZ = ?, DUZINA_LAK = ?, MLEKA_KG = ?, "
                                         "MMKG = ?, PROTKG = ?, MM_PROC = ?, PROT_PROC = ? WHERE ID = ? AND GODINA = ? "
                                         "AND RBLAKT = ?");
        // Values are bound by position, so their order must follow the question marks in the SQL.
        // Qt starts again at the first position after each exec, which lets one prepared query
        // serve every line.
        const auto exec = [](QSqlQuery &q, std::initializer_list<QVariant> values) {
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (!q.exec())
                qFatal("a raw statement failed");
        };
        const auto readBirths = [&](const QString &id) {
            QList<qint32> out;
            exec(births, {id});
            while (births.next())
                out << qint32(A::integer(births, 0));
            // Each read is finished once its values are copied out, so that no open cursor is left
            // on the connection when the batch commits.
            births.finish();
            return out;
        };
        (void)c.begin();
        // Starts at 1 to pass over the header. Parsing the line is part of the timed work here,
        // unlike on the strict side.
        for (int i = 1; i < resultLines.size(); ++i) {
            const lab::ResultLine r = lab::parseResultLine(resultLines.at(i), P::resultLayout(), 13);
            exec(pairing, {r.barcode});
            if (!pairing.next())
                qFatal("no pairing");
            const QString id = A::text(pairing, 0), barcode = A::text(pairing, 1);
            const qint32 date = qint32(A::integer(pairing, 2));
            const double sampled = A::real(pairing, 3);
            const QString ownerCode = A::text(pairing, 4), tattoo = A::text(pairing, 5);
            pairing.finish();
            // The row is fetched but its values go unused; the read stands for the one the import
            // makes.
            exec(animal, {id});
            animal.next();
            animal.finish();
            exec(owner, {ownerCode});
            owner.next();
            flock::laboratory::SeasonCheckInput in;
            in.interval = A::real(owner, 1);
            in.ownerLastMilking = A::text(owner, 2);
            owner.finish();
            exec(stored, {barcode});
            stored.next();
            stored.finish();
            // The sample's year is the key for the test days and for the lactation. The last
            // sample, day 80732 + 245 = 80977, is 12 September 2022, so all ten samples of a
            // female share one lactation.
            const int year = QDate(core::dateOf(date)).year();
            in.tattoo = tattoo;
            in.date = date;
            in.fat = r.fat;
            in.milk = sampled;
            in.milkFactors = milk;
            in.fatFactors = fat;
            in.births = readBirths(id);
            exec(previous, {id, year, date, barcode});
            // Runs to the last row and keeps its value, which is the latest earlier milking
            // because the rows come by date. With no rows the field keeps its default.
            while (previous.next())
                in.previousMilking = A::text(previous, 0);
            previous.finish();
            const flock::laboratory::SeasonCheckResult k = flock::laboratory::checkSeasonTestDay(in);
            exec(lactation, {id, year});
            // 0 means that the year has no lactation yet. That holds for a female's first line;
            // her other nine find the row it added.
            int number = 0;
            if (lactation.next())
                number = int(A::integer(lactation, 0));
            lactation.finish();
            (void)c.exec(QStringLiteral("SAVEPOINT line"));
            if (number == 0) {
                exec(earlier, {id});
                QList<flock::lactation::YearNumber> rows;
                while (earlier.next())
                    rows.append({int(A::integer(earlier, 0)), int(A::integer(earlier, 1))});
                earlier.finish();
                // The new number is worked out from all the female's lactations, so they are read
                // in full before the insert.
                number = flock::lactation::nextSeasonNumber(rows, year);
                exec(addLactation, {ownerCode.left(4), tattoo, id, year, number});
            }
            // Protein comes before fat, as in the statement's SET list.
            exec(setPairing, {r.protein, r.fat, barcode});
            // Must come before the days are read below, so that the lactation counts this line's
            // own test day.
            exec(addDay, {ownerCode, tattoo, id, year, date, barcode, r.fat, r.protein, k.daysInMilk, k.milking, k.factor,
                          k.covariance, k.fatFactor, k.morning, k.evening, k.total, k.fatCorrected, k.milk24, k.fat24,
                          k.interval});
            exec(remark, {id, year, number});   // the births read for the estimate serve the lactation too
            remark.next();
            remark.finish();
            const qint32 start = flock::lactation::seasonStart(in.births, year);
            QList<flock::lactation::SeasonTestDay> credited;
            // Reads all the year's test days again on each line: one for a female's first sample,
            // ten for her last, 55 in all. This growing read is why the cost of a line rises with
            // its sample number.
            exec(days, {id, year});
            while (days.next())
                credited.append({qint32(A::integer(days, 0)), A::real(days, 1), A::real(days, 2), A::real(days, 3)});
            days.finish();
            const flock::lactation::SeasonLactation l = flock::lactation::integrateSeason(start, credited);
            exec(setLactation, {l.start, l.last, l.length, l.milk, l.fatKg, l.proteinKg, l.fatPercent, l.proteinPercent,
                                id, year, number});
            (void)c.exec(QStringLiteral("RELEASE line"));
            if (i % 500 == 0) {
                (void)c.commit();
                (void)c.begin();
            }
        }
        (void)c.commit();
    }
}

// The strict C API side: the import's reads and writes in its order (the
// pairing, the animal, the owner, the stored result's count, the births, the
// previous milking, the year's lactation; a new lactation's earlier years and
// row; the pairing's change, the test day, the lactation's remark and test
// days and its change), every value read into plain values, no savepoint (a
// batch of 500 lines stands or falls whole), committed every 500 lines as the
// import commits. The rows it writes are the import's own, every column, read
// back untimed after an import run: the test days as written, each lactation
// opened with and changed to the figures it ends with (the estimate and the
// crediting are the import's work, not repeated here), so that it stores what
// the import stores.
template<class P>
void strictImport(benchmark::State &state)
{
    using benchsupport::CStatement;
    using benchsupport::CRow;
    data::Session &s = bigSession<P>();
    // The session's own SQLite handle, so these statements see the rows and transactions of the
    // same connection that resetBooked uses.
    sqlite3 *db = benchsupport::sqliteHandle(s.connection());
    struct Line
    {
        std::string barcode;
        double fat = 0, protein = 0;
    };
    // The lines are parsed and turned into UTF-8 before the loop, so the timed part holds database
    // work only. The header is dropped, so lines[0] is resultLines[1].
    std::vector<Line> lines;
    for (qsizetype i = 1; i < resultLines.size(); ++i) {
        const lab::ResultLine r = lab::parseResultLine(resultLines.at(i), P::resultLayout(), 13);
        lines.push_back({benchsupport::utf8(r.barcode), r.fat, r.protein});
    }
    // The import's rows: its run once, untimed, then every column read back.
    resetBooked<P>(s);
    {
        flock::laboratory::SeasonImportRun run(s, P::profile());
        flock::laboratory::SeasonImportOptions options;
        options.layout = P::resultLayout();
        if (!run.run(resultLines, options) || run.booked() != kFemales * kSamples)
            qFatal("the import did not book every line: %lld", run.booked());
    }
    // Reads a whole table into rows and its column names into names, and returns the table name,
    // column list and marks that follow INSERT INTO. Columns and marks keep the order of SELECT *,
    // so a row read here can be bound back position by position.
    const auto everyColumn = [&](const QString &table, const char *order, std::vector<CRow> &rows,
                                 std::vector<std::string> &names) {
        CStatement read(db, named<P>(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, QLatin1String(order))));
        read.rows(state, rows);
        std::string columns, marks;
        for (int c = 0; c < sqlite3_column_count(read.get()); ++c) {
            names.push_back(sqlite3_column_name(read.get(), c));
            columns += (c ? ", \"" : "\"") + names.back() + "\"";
            marks += c ? ", ?" : "?";
        }
        return benchsupport::utf8(named<P>(table)) + " (" + columns + ") VALUES (" + marks + ")";
    };
    std::vector<CRow> days, lactations;
    std::vector<std::string> dayColumns, lactationColumns;
    const std::string addDaySql = "INSERT INTO " + everyColumn(QStringLiteral("{KMLEKO}"), "BCODE", days, dayColumns);
    const std::string addLactationSql =
        "INSERT INTO " + everyColumn(QStringLiteral("{KPROIZ}"), "ID, GODINA, RBLAKT", lactations, lactationColumns);
    // Finds a column's position by name, so the order of the table's columns does not matter. A
    // missing name ends the process; qFatal does not return, hence no value after it.
    const auto at = [](const std::vector<std::string> &names, const char *name) {
        for (size_t c = 0; c < names.size(); ++c)
            if (names[c] == name)
                return c;
        qFatal("no column %s", name);
    };
    const size_t dayYear = at(dayColumns, "GODINA"), dayDate = at(dayColumns, "DATUM");
    // A lactation's row by its animal and year, and the figures its change writes.
    const char *figures[] = {"DATUM", "DATUMZ", "DUZINA_LAK", "MLEKA_KG", "MMKG", "PROTKG", "MM_PROC", "PROT_PROC"};
    // Each female has one lactation in the year, so the pair is enough as a key. With two, the one
    // with the higher RBLAKT would stay, since the rows come in that order and a later one
    // overwrites.
    std::map<std::pair<std::string, std::int64_t>, size_t> lactationOf;
    {
        const size_t id = at(lactationColumns, "ID"), year = at(lactationColumns, "GODINA");
        for (size_t i = 0; i < lactations.size(); ++i)
            lactationOf[{std::get<std::string>(lactations[i][id]), std::get<std::int64_t>(lactations[i][year])}] = i;
    }
    // The figures stand in the same order as the SET list of setLactation, which binds them to
    // positions 0 to 7. The two lists must change together.
    std::vector<size_t> figureColumns;
    for (const char *f : figures)
        figureColumns.push_back(at(lactationColumns, f));
    const size_t lactationNumber = at(lactationColumns, "RBLAKT");
    // The loop pairs lines[i] with days[i] by index alone, so a missing or extra test day would
    // shift every row after it.
    if (days.size() != lines.size())
        qFatal("the import's test days are not one a line");
    resetBooked<P>(s);

    // Prepared once for all passes and outside the timed part; each statement is bound afresh for
    // every line.
    const auto prepare = [&](const char *sql) { return std::make_unique<CStatement>(db, named<P>(QString::fromUtf8(sql))); };
    const auto pairing = prepare("SELECT IDG, BCODE, DATUM, MLEKO, SH_VLASNIKA, TETOVIR FROM {UPARENO} WHERE BCODE = ?");
    const auto animal = prepare("SELECT ACS, SH_VLASNIKA, TETOVIR FROM {Ovce} WHERE ACS = ?");
    const auto owner = prepare("SELECT SH_VLASNIKA, INTERVAL, POSLEDNJAMUZA FROM {VLASNICI} WHERE SH_VLASNIKA = ?");
    const auto stored = prepare("SELECT COUNT(*) FROM {KMLEKO} WHERE BCODE = ?");
    const auto births = prepare("SELECT DATUM FROM {PJAG} WHERE IDM = ? ORDER BY DATUM");
    const auto previous = prepare("SELECT JV FROM {KMLEKO} WHERE ID = ? AND GODINA = ? AND DATUM <= ? AND BCODE <> ? "
                                  "ORDER BY DATUM, BCODE");
    const auto lactation = prepare("SELECT RBLAKT, STATUSL, TETOVIR FROM {KPROIZ} WHERE ID = ? AND GODINA = ? "
                                   "ORDER BY RBLAKT");
    const auto earlier = prepare("SELECT GODINA, RBLAKT FROM {KPROIZ} WHERE ID = ? ORDER BY GODINA, RBLAKT");
    const auto setPairing = prepare("UPDATE {UPARENO} SET PROTEINI = ?, MM = ?, PREUZET = 1, UKNJIZEN = 1 WHERE BCODE = ?");
    const auto remark = prepare("SELECT PRIMEDBA FROM {KPROIZ} WHERE ID = ? AND GODINA = ? AND RBLAKT = ?");
    const auto testDays = prepare("SELECT DATUM, SVEGA, PROT_PROC, MM_PROC FROM {KMLEKO} WHERE ID = ? AND GODINA = ? "
                                  "ORDER BY DATUM, BCODE");
    const auto setLactation = prepare("UPDATE {KPROIZ} SET DATUM = ?, DATUMZ = ?, DUZINA_LAK = ?, MLEKA_KG = ?, "
                                      "MMKG = ?, PROTKG = ?, MM_PROC = ?, PROT_PROC = ? WHERE ID = ? AND GODINA = ? "
                                      "AND RBLAKT = ?");
    CStatement addDay(db, addDaySql), addLactation(db, addLactationSql);
    CStatement begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT");
    // Shared by the reads whose values nothing uses afterwards; no step may count on what an
    // earlier one left in it.
    std::vector<CRow> read;
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked<P>(s);
        state.ResumeTiming();
        benchsupport::timedStrictRun([&] {
            begin.run();
            for (size_t i = 0; i < lines.size(); ++i) {
                const Line &line = lines[i];
                const CRow &day = days[i];
                pairing->bind(0, line.barcode);
                if (!pairing->step())
                    qFatal("no pairing");
                // Copied into strings before the reset, because SQLite's column text is no longer
                // valid once the statement is reset, and the three values are needed for the rest
                // of the line.
                const std::string id(pairing->text(0)), barcode(pairing->text(1)), ownerCode(pairing->text(4));
                // The remaining columns are read into a sum that the compiler may not drop, so
                // that fetching them stays in the measured time.
                benchmark::DoNotOptimize(pairing->integer(2) + std::int64_t(pairing->real(3)) + pairing->text(5).size());
                pairing->reset();
                animal->bind(0, id);
                animal->rows(state, read);
                owner->bind(0, ownerCode);
                owner->rows(state, read);
                stored->bind(0, barcode);
                // Holds only if resetBooked ran before this pass; a test day left over from an
                // earlier one stops the run here.
                if (stored->scalar(state) != 0)
                    qFatal("stored already");
                // Year and date come from the stored test day instead of being worked out from the
                // pairing's date.
                const std::int64_t year = std::get<std::int64_t>(day[dayYear]), date = std::get<std::int64_t>(day[dayDate]);
                births->bind(0, id);
                births->rows(state, read);
                previous->bindAll(id, year, date, barcode);
                previous->rows(state, read);
                lactation->bindAll(id, year);
                // Only whether a row exists matters here; the lactation's number is taken from the
                // kept row below. The reset frees the cursor before the insert into the same
                // table.
                const bool found = lactation->step();
                lactation->reset();
                // at() throws if the import stored no lactation for this female and year, so a gap
                // cannot pass unnoticed.
                const CRow &l = lactations[lactationOf.at({id, year})];
                const std::int64_t number = std::get<std::int64_t>(l[lactationNumber]);
                if (!found) {
                    earlier->bind(0, id);
                    earlier->rows(state, read);
                    addLactation.bindRow(l);
                    addLactation.run();
                }
                setPairing->bindAll(line.protein, line.fat, barcode);
                setPairing->run();
                // Written before testDays is read, so that this read returns as many rows as the
                // import's own at the same line.
                addDay.bindRow(day);
                addDay.run();
                remark->bindAll(id, year, number);
                remark->rows(state, read);
                testDays->bindAll(id, year);
                testDays->rows(state, read);
                for (size_t f = 0; f < figureColumns.size(); ++f)
                    setLactation->bind(int(f), l[figureColumns[f]]);
                // Positions 8 to 10 follow the eight figures and pick the row to change. A figure
                // added to the list moves all three.
                setLactation->bind(8, id);
                setLactation->bind(9, year);
                setLactation->bind(10, number);
                setLactation->run();
                // i counts from 0 here, so i + 1 gives the same batches as the raw side, with an
                // empty last transaction closed by the commit after the loop.
                if ((i + 1) % 500 == 0) {
                    commit.run();
                    begin.run();
                }
            }
            commit.run();
        });
    }
}

// The program's run: the session let go at the end.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Closed here and not left to the destruction of globals, which comes after main has ended and
    // its application object is gone. No benchmark may run after this.
    session.reset();
    return 0;
}

} // namespace benchsupport::milkimport
