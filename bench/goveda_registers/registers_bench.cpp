// Goveda's calving register over 1,000,000 animals and 2,000,000 calvings of
// five livestock years, against the raw engine on the same SQLite file:
// - closing book H01 for the livestock year 2024 (about 200,000 calvings: the
//   book's row taken, the year's highest number, the numbering by date and row
//   identifier, the book written, in one transaction) against the same
//   statements run as plain prepared queries in one transaction;
// - the heifers of 31 December 2024 ("6": the births of 2 July 2023 to
//   1 July 2024; about 185,000 heifers made, each with its serial number after
//   the highest, under a savepoint of its own) against the same reads and
//   writes prepared once and run straight on the connection in one transaction;
// - SvaTelenja's list (its own declaration: nine tables joined, its columns
//   and colours, the period's count by the database) opening the calendar year
//   2024 (about 400,000 calvings) against the raw keyset query of the same
//   first page (same joins, columns and order) plus the same COUNT(*).
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-goveda-registers/).

#include "goveda/calvings/allcalvings.h"
#include "goveda/calvings/registerprofile.h"
#include "goveda/registry/govedaanimalprofile.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "common/birthregister/birthregister.h"
#include "common/birthregister/heifers.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "bench/support/rawrows.h"
#include "bench/support/keptdata.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;

namespace br = common::birthregister;

constexpr int kAnimals = 1000000;
// Two calvings for each cow: i and i + 1,000,000 belong to the same animal and lie 913 days apart,
// half of the 1,826 days in kSpan.
constexpr int kCalvings = 2000000;
constexpr int kPage = 100;   // what the list reads at a time
const qint32 kStart = core::dayNumber(2020, 10, 1);   // five livestock years from here
// Worked out at program start from kStart, so it has to stay below it: constants of one file are
// set in the order they are written. The end day, 1 October 2025, is itself outside the span.
const qint32 kSpan = core::dayNumber(2025, 10, 1) - kStart;
const qint32 kYearFrom = core::dayNumber(2023, 10, 1);
const qint32 kYearTo = core::dayNumber(2024, 9, 30);
// The day the heifers are made for, not a limit on births: the births read lie 548 to 183 days
// before it.
const qint32 kHeifersUntil = core::dayNumber(2024, 12, 31);
const qint32 kListFrom = core::dayNumber(2024, 1, 1);
const qint32 kListTo = core::dayNumber(2024, 12, 31);

// Null until bigSession() has run. sqlOf(), run() and yearCount() use it without a check, so a
// benchmark calls bigSession() before any of them.
std::unique_ptr<data::Session> session;
std::unique_ptr<ui::AppState> appState;

// A statement written with the tables' labels ({Promene}) in the session's own names.
QString sqlOf(const QString &sql)
{
    return data::Statement(*session, sql).sql();
}

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

// Calving i: day kStart + i * kSpan / kCalvings, of cow i % kAnimals; every
// second one is assigned to book H01, the others to A01. Every twentieth
// calf is an animal already in the register (with its register number); the
// others are not in the animal register yet.
data::Session &bigSession()
{
    if (session)
        return *session;
    // With fresh false nothing is filled, so a change to the formulas below shows only in a file
    // that is built anew.
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-registers"), &fresh);
    benchsupport::openTables(*session, {&goveda::GRLA::def(), &goveda::Promene::def(), &goveda::VLASNICI::def(),
                                        &goveda::MESTA::def(), &goveda::Sluzbe::def(), &goveda::Knjige::def(),
                                        &goveda::BIKOVI::def(), &goveda::Asist::def(), &goveda::Trezor::def()});
    if (fresh) {
        // The whole fill is one transaction, so a fill broken off halfway leaves no half-filled
        // tables behind.
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        run(numbers(30) + QStringLiteral("INSERT INTO {Trezor} (SHTREZORA, NAZIV) SELECT i, 'Okrug ' || i FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 30 FROM n"));
        run(numbers(50) + QStringLiteral("INSERT INTO {Asist} (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        // Owner numbers are text of four digits and place numbers text of five. The animals and
        // calvings below build the same text with the same printf widths; another width here would
        // leave the joins without a match.
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG, SHASIST) "
                                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                           "printf('%012d', i), i % 50 FROM n"));
        run(QStringLiteral("INSERT INTO {Knjige} (KNJIGA, NAZIV1, GODREG, REGBR, DATUM) VALUES "
                           "('H01', 'HEREFORD - 1', 0, 0, 0), ('A01', 'ANGUS - 1', 0, 0, 0)"));
        run(numbers(200) + QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA, ID, RASA) "
                                          "SELECT printf('HB%04d', i), 'Bik ' || i, printf('BID%04d', i), 'HEREFORD' FROM n"));
        // An animal takes its owner from i % 5000, and its place and service from that owner, so
        // the three agree with VLASNICI and MESTA. MATBR runs from 1 to 1,000,000, which makes
        // 1,000,001 the first free serial number. KNJIGA, GODREG and REGBR are filled for every
        // one of these animals, so the heifers' later fill-in leaves them alone.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, MATBR, SH_VLASNIKA, SH_MESTA, SH_SLUZBE, IME_GRLA, TETOVIR_GR, CS4, HB, RASA, VRSTA, "
                "POL, OTAC, IDM, DATUM, STATUS, JUNICA, KNJIGA, GODREG, REGBR, REGISTAR2) "
                "SELECT printf('RS%010d', i), i + 1, printf('%04d', i % 5000), printf('%05d', (i % 5000) % 300), "
                "(i % 5000) % 300 % 20, 'Krava ' || i, printf('%05d', i % 99999), printf('%04d', i % 10000), "
                "printf('HB%07d', i), 'HEREFORD', CASE WHEN i % 3 = 0 THEN 'Dojilje' ELSE 'Tovne' END, 'Ž', "
                "printf('HB%04d', i % 200), printf('RS%010d', (i + 7) % ANIMALS), START - 1500 + i % 900, 'Ž', 0, "
                "'X01', 2015, i + 1, '' FROM n")
                .replace(QStringLiteral("ANIMALS"), QString::number(kAnimals))
                .replace(QStringLiteral("START"), QString::number(kStart)));
        // The capital words ANIMALS, START, SPAN and TOTAL are replaced wherever they stand in
        // this text, so no column or value may contain one of them. The sex follows i / 2 while
        // the book follows i, which gives both books both sexes: 0 is H01 and M, 1 is A01 and M, 2
        // is H01 and Ž, 3 is A01 and Ž. i * SPAN reaches about 3.65 thousand million, too large
        // for 32 bits, but SQLite counts in 64.
        run(numbers(kCalvings) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, SH_VLASNIKA, SH_MESTA, DATUM_T, PARITET, POL, TOK, STATUS_T, RASA, "
                "IME_GRLA, PREKNJIGA, KNJIGA, GODREG, REGBR, REGISTAR2, ID_TELETA, TBRT, TTT, BIK_OS, ID_BIKA, OZNAKA, "
                "OT, OTT, JV) "
                "SELECT printf('C%010d', i), printf('RS%010d', i % ANIMALS), printf('%04d', (i % ANIMALS) % 5000), "
                "printf('%05d', ((i % ANIMALS) % 5000) % 300), START + (i * SPAN) / TOTAL, 1 + i / ANIMALS, "
                "CASE WHEN (i / 2) % 2 = 0 THEN 'M' ELSE 'Ž' END, 'N', CASE WHEN i % 40 = 0 THEN 'M' ELSE 'Ž' END, "
                "'HEREFORD', 'Tele ' || i, CASE WHEN i % 2 = 0 THEN 'H01' ELSE 'A01' END, '', 0, 0, '', "
                "CASE WHEN i % 20 = 1 THEN printf('RS%010d', (i * 13) % ANIMALS) ELSE printf('RT%010d', i) END, "
                "printf('%05d', i % 99999), 30 + i % 20, printf('HB%04d', i % 200), printf('BID%04d', i % 200), "
                "CASE WHEN i % 97 = 0 THEN 'u' ELSE '' END, i % 5, i % 4, '' FROM n")
                .replace(QStringLiteral("ANIMALS"), QString::number(kAnimals))
                .replace(QStringLiteral("START"), QString::number(kStart))
                .replace(QStringLiteral("SPAN"), QString::number(kSpan))
                .replace(QStringLiteral("TOTAL"), QString::number(kCalvings)));
        run(QStringLiteral("COMMIT"));
        // Gives SQLite's planner its figures on the filled tables; it runs after the commit, once
        // all rows are there.
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// ---- closing a book ----

// The book and its year's calvings back outside the register (not timed).
void reopenBook()
{
    // The rows are found by date and PREKNJIGA, which the raw closing leaves as they are, so the
    // year and number they were given do not matter. Both closings need this first: the raw one
    // takes only rows whose GODREG and REGBR are 0 or null, and a second pass without it would
    // number none.
    run(QStringLiteral("UPDATE {Promene} SET KNJIGA = '', GODREG = 0, REGBR = 0 WHERE DATUM_T >= %1 AND DATUM_T <= %2 "
                       "AND PREKNJIGA = 'H01'").arg(kYearFrom).arg(kYearTo));
    run(QStringLiteral("UPDATE {Knjige} SET GODREG = 0, REGBR = 0, DATUM = 0 WHERE KNJIGA = 'H01'"));
}

void BM_CloseBook(benchmark::State &state)
{
    bigSession();
    const br::RegisterProfile profile = goveda::calvingRegisterProfile();
    for (auto _ : state) {
        state.PauseTiming();
        reopenBook();
        state.ResumeTiming();
        const br::ClosingOutcome out = br::closeRegister(*session, profile, {QStringLiteral("H01"), 2023, 0, kYearFrom, kYearTo});
        // By the fill's formulas the year holds 400,877 calvings, 1,199,343 to 1,600,219, of which
        // the 200,438 even ones are assigned to H01. A count below 190,000 therefore means the
        // book was not fully open or the closing missed rows.
        if (!out.ok() || out.numbered < 190000)
            state.SkipWithError("closing failed");
        state.counters["calvings"] = out.numbered;
    }
}

// The same closing written by hand: the statements in one transaction.
void BM_RawCloseBook(benchmark::State &state)
{
    bigSession();
    const QString highest = sqlOf(QStringLiteral("SELECT MAX(REGBR) FROM {Promene} WHERE GODREG = 2024 AND KNJIGA = 'H01'"));
    // ROW_NUMBER gives each open calving its place by date, then RECID, and the update adds that
    // place to the highest number so far. RECID is padded with zeros, so its text order is the
    // order of i. With base 0, calving 1,199,344, the first even one of 1 October 2023, gets
    // number 1 and 1,199,346 gets 2.
    const QString number = sqlOf(QStringLiteral(
        "UPDATE {Promene} SET KNJIGA = PREKNJIGA, GODREG = :year, REGBR = :base + r.RN FROM (SELECT RECID AS RID,"
        " ROW_NUMBER() OVER (ORDER BY DATUM_T, RECID) AS RN FROM {Promene} WHERE PREKNJIGA = :book AND DATUM_T <> 0"
        " AND DATUM_T >= :from AND DATUM_T <= :to AND COALESCE(REGISTAR2, '') = '' AND COALESCE(GODREG, 0) = 0"
        " AND COALESCE(REGBR, 0) = 0) r WHERE {Promene}.RECID = r.RID"));
    for (auto _ : state) {
        state.PauseTiming();
        reopenBook();
        state.ResumeTiming();
        QSqlQuery q = session->connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        // Changes no value; it is the raw counterpart of taking the book's row, and costs a write
        // as that does.
        ok = ok && q.exec(sqlOf(QStringLiteral("UPDATE {Knjige} SET REGBR = REGBR WHERE KNJIGA = 'H01'")));
        ok = ok && q.exec(highest) && q.next();
        // MAX over no rows is null, which toInt() turns into 0, so a reopened book starts at 1.
        // The value has to be read before finish(), which gives the row up.
        const int base = q.value(0).toInt();
        q.finish();
        ok = ok && q.prepare(number);
        q.bindValue(QStringLiteral(":year"), 2024);
        q.bindValue(QStringLiteral(":base"), base);
        q.bindValue(QStringLiteral(":book"), QStringLiteral("H01"));
        q.bindValue(QStringLiteral(":from"), kYearFrom);
        q.bindValue(QStringLiteral(":to"), kYearTo);
        ok = ok && q.exec();
        // Has to be read before q runs its next statement, since the count belongs to the last one
        // executed.
        const int numbered = q.numRowsAffected();
        ok = ok && q.exec(highest) && q.next();
        const int last = q.value(0).toInt();
        q.finish();
        ok = ok && q.prepare(sqlOf(QStringLiteral("UPDATE {Knjige} SET GODREG = 2024, REGBR = :n, DATUM = :d WHERE KNJIGA = 'H01'")));
        q.bindValue(QStringLiteral(":n"), last);
        q.bindValue(QStringLiteral(":d"), kYearTo);
        ok = ok && q.exec();
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok || numbered < 190000)
            state.SkipWithError("raw closing failed");
        state.counters["calvings"] = numbered;
    }
}

// ---- the heifers ----

// The heifers of a run taken out of the animal register again (not timed).
void removeHeifers()
{
    // Cows carry the prefix RS and the calves not yet registered RT, so this takes out just the
    // heifers made from the calvings and keeps the million filled animals.
    run(QStringLiteral("DELETE FROM {GRLA} WHERE SUBSTR(IDG, 1, 2) = 'RT'"));
}

void BM_Heifers(benchmark::State &state)
{
    bigSession();
    const br::RegisterProfile profile = goveda::calvingRegisterProfile();
    const br::HeiferRules rules = goveda::heiferRules();
    for (auto _ : state) {
        state.PauseTiming();
        removeHeifers();
        state.ResumeTiming();
        const br::HeiferOutcome out = br::createHeifers(*session, profile, goveda::animalProfile(), rules, {kHeifersUntil, 1, false});
        if (!out.result || out.added < 150000)
            state.SkipWithError("heifers failed");
        state.counters["heifers"] = out.added;
    }
}

// The same reads and writes prepared once and run straight on the connection:
// the births with their dams, the highest serial number, then for each birth
// whether its calf is there, the heifer written under a savepoint, and the
// register data filled in where the record has none.
void BM_RawHeifers(benchmark::State &state)
{
    bigSession();
    // The order of the columns is a contract with the code below, which reads them as b[0] to
    // b[18]. COALESCE lets a null sex, status or mark count as empty instead of dropping the row,
    // and UPPER makes the stored 'u' match the bound 'U', so those births are left out. The inner
    // join drops a birth whose dam is not in the register. The sorting decides which heifer gets
    // which serial number.
    const QString births = sqlOf(QStringLiteral(
        "SELECT p.ID_TELETA, p.DATUM_T, p.TBRT, p.RASA, p.IME_GRLA, p.BIK_OS, p.SH_VLASNIKA, p.SH_MESTA, p.KNJIGA,"
        " p.GODREG, p.REGBR, d.SH_SLUZBE, d.RASA, d.TETOVIR_GR, d.IDG, p.POL, p.ID_BIKA, p.TTT, d.VRSTA"
        " FROM {Promene} p JOIN {GRLA} d ON d.IDG = p.IDG WHERE p.DATUM_T <> 0 AND p.DATUM_T >= ? AND p.DATUM_T <= ?"
        " AND COALESCE(p.ID_TELETA, '') <> '' AND COALESCE(p.POL, '') <> 'M' AND COALESCE(p.STATUS_T, '') <> 'M'"
        " AND UPPER(COALESCE(p.OZNAKA, '')) NOT IN (?, ?, ?) ORDER BY p.DATUM_T, p.RECID"));
    const QString highest = sqlOf(QStringLiteral("SELECT MAX(MATBR) FROM {GRLA}"));
    const QString exists = sqlOf(QStringLiteral("SELECT COUNT(*) FROM {GRLA} WHERE IDG = ?"));
    // The 22 question marks are filled by position from the list heifer below, so a column added
    // or moved here must be added or moved there too.
    const QString insert = sqlOf(QStringLiteral(
        "INSERT INTO {GRLA} (SH_VLASNIKA, SH_MESTA, SH_SLUZBE, IDG, CS4, TETOVIR_GR, DATUM, RASA, IME_GRLA, STATUS, OTAC, TM,"
        " IDM, JUNICA, KNJIGA, GODREG, REGBR, POL, IDOTAC, MASARODJENJE, VRSTA, MATBR)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString fillIn = sqlOf(QStringLiteral(
        "UPDATE {GRLA} SET KNJIGA = ?, GODREG = ?, REGBR = ? WHERE IDG = ? AND COALESCE(REGBR, 0) = 0"
        " AND COALESCE(GODREG, 0) = 0 AND COALESCE(KNJIGA, '') = ''"));
    for (auto _ : state) {
        state.PauseTiming();
        removeHeifers();
        state.ResumeTiming();
        data::Connection &c = session->connection();
        QSqlQuery control = c.query();
        bool ok = control.exec(QStringLiteral("BEGIN IMMEDIATE"));
        QSqlQuery q = c.query();
        q.setForwardOnly(true);
        ok = ok && q.prepare(births);
        // 548 days before 31 December 2024 is 2 July 2023 and 183 days before it is 1 July 2024;
        // both days are included. The three letters fill the NOT IN marks.
        const QVariantList values{kHeifersUntil - 548, kHeifersUntil - 183, QStringLiteral("U"), QStringLiteral("I"),
                                  QStringLiteral("P")};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        ok = ok && q.exec();
        // All births are read into memory and the query ended before the first insert, because the
        // query joins GRLA, the very table the loop writes to.
        QList<QVariantList> rows;
        while (ok && q.next()) {
            QVariantList row;
            row.reserve(19);
            for (int i = 0; i < 19; ++i)
                row << (q.value(i).typeId() == QMetaType::QString ? QVariant(q.value(i).toString().trimmed()) : q.value(i));
            rows << row;
        }
        q.finish();
        ok = ok && q.exec(highest) && q.next();
        // Read once and then counted up in memory. That holds because BEGIN IMMEDIATE keeps other
        // writers out until the commit. After removeHeifers() the highest is 1,000,000, so the
        // first heifer gets 1,000,001.
        int next = q.value(0).toInt() + 1;
        q.finish();
        QSqlQuery there = c.query(), add = c.query(), fill = c.query();
        ok = ok && there.prepare(exists) && add.prepare(insert) && fill.prepare(fillIn);
        int added = 0;
        for (const QVariantList &b : rows) {
            if (!ok)
                break;
            const QString calf = b[0].toString();
            there.bindValue(0, calf);
            ok = there.exec() && there.next();
            // COUNT(*) gives a row even when nothing matches, so the value tells whether the calf
            // is there, not next().
            const bool found = there.value(0).toInt() > 0;
            there.finish();
            if (!found) {
                // A calf of a 'Dojilje' dam is entered as 'Tovne'; any other dam passes her own
                // VRSTA on.
                const QString kind = b[18].toString() == QLatin1String("Dojilje") ? QStringLiteral("Tovne") : b[18].toString();
                // The last four characters, or the whole identifier if it is shorter: RT0001199346
                // gives 9346. It also stands in for an empty TBRT in the list below, just as the
                // dam's breed stands in for an empty one.
                const QString shortCode = calf.size() > 4 ? calf.right(4) : calf;
                const QVariantList heifer{b[6], b[7], b[11], calf, shortCode, b[2].toString().isEmpty() ? shortCode : b[2],
                                          b[1], b[3].toString().isEmpty() ? b[12] : b[3], b[4], QStringLiteral("Ž"),
                                          b[5].toString().left(15), b[13], b[14], 1, b[8], b[9], b[10], b[15], b[16],
                                          b[17].toDouble(), kind, next};
                for (int i = 0; i < heifer.size(); ++i)
                    add.bindValue(i, heifer[i]);
                // A savepoint for each heifer lets one refused insert be undone without losing
                // those before it. Such a refusal leaves ok as it is and the loop goes on; next is
                // not raised, so the serial number goes to the following heifer and no gap
                // appears.
                ok = control.exec(QStringLiteral("SAVEPOINT hb_raw"));
                if (add.exec()) {
                    ++next;
                    ++added;
                    ok = ok && control.exec(QStringLiteral("RELEASE hb_raw"));
                } else {
                    // ROLLBACK TO undoes the work but leaves the savepoint open, so it still has
                    // to be released; otherwise they would pile up inside one another.
                    ok = ok && control.exec(QStringLiteral("ROLLBACK TO hb_raw"))
                         && control.exec(QStringLiteral("RELEASE hb_raw"));
                }
                add.finish();
            }
            // Runs for calves found in the register and for those just inserted. The conditions of
            // the update let it write only where book, year and number are all empty, so a record
            // with register data keeps it.
            fill.bindValue(0, b[8]);
            fill.bindValue(1, b[9]);
            fill.bindValue(2, b[10]);
            fill.bindValue(3, calf);
            ok = ok && fill.exec();
            fill.finish();
        }
        ok = ok && control.exec(QStringLiteral("COMMIT"));
        if (!ok || added < 150000)
            state.SkipWithError("raw heifers failed");
        state.counters["heifers"] = added;
    }
}

// ---- SvaTelenja opening a year ----

void periodOfList()
{
    // Made once and kept, since the library may call a benchmark function several times while it
    // settles the number of iterations.
    if (!appState)
        appState = std::make_unique<ui::AppState>();
    ui::Period p;
    p.from = kListFrom;
    p.to = kListTo;
    appState->setPeriod(p);
}

qint64 yearCount()
{
    QSqlQuery q = session->connection().query();
    q.prepare(sqlOf(QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE DATUM_T > 0 AND DATUM_T >= ? AND DATUM_T <= ?")));
    q.bindValue(0, kListFrom);
    q.bindValue(1, kListTo);
    // A failed query gives -1, which no real count can equal, so both list benchmarks report it as
    // an error. By the fill's formulas the year 2024 holds 400,876 calvings.
    const qint64 n = q.exec() && q.next() ? q.value(0).toLongLong() : -1;
    q.finish();
    return n;
}

// The raw keyset query of the first page: the same joins and columns as the list's view.
QString rawPageSql()
{
    // The place in this array is the alias number in the joins below: entry 4, VLASNICI, is t4.
    // Entry 3 takes its column list from Majke, while t3 is joined from GRLA a second time, by the
    // dam's identifier. Moving an entry means renumbering the joins.
    const data::TableDef *tables[] = {&goveda::Promene::def(), &goveda::BIKOVI::def(), &goveda::GRLA::def(),
                                      &goveda::Majke::def(),   &goveda::VLASNICI::def(), &goveda::Asist::def(),
                                      &goveda::MESTA::def(),   &goveda::Sluzbe::def(),   &goveda::Trezor::def()};
    QStringList columns;
    for (int t = 0; t < 9; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    // The left joins keep a calving whose bull, dam or owner is not found. About 1,095 calvings
    // fall on one day, so the 100 rows all come from 1 January 2024 and it is RECID, compared by
    // HB_SR, that decides which ones they are.
    return sqlOf(QStringLiteral("SELECT ") + columns.join(QLatin1String(", "))
                 + QStringLiteral(" FROM {Promene} t0 LEFT JOIN {BIKOVI} t1 ON t1.HB = t0.BIK_OS LEFT JOIN {GRLA} t2 ON t2.IDG = t0.IDG"
                                  " LEFT JOIN {GRLA} t3 ON t3.IDG = t2.IDM LEFT JOIN {VLASNICI} t4 ON t4.SH_VLASNIKA = t0.SH_VLASNIKA"
                                  " LEFT JOIN {Asist} t5 ON t5.SHASIST = t4.SHASIST LEFT JOIN {MESTA} t6 ON t6.SH_MESTA = t4.SH_MESTA"
                                  " LEFT JOIN {Sluzbe} t7 ON t7.SH_SLUZBE = t6.SH_SLUZBE"
                                  " LEFT JOIN {Trezor} t8 ON t8.SHTREZORA = t6.SHTREZORA"
                                  " WHERE t0.DATUM_T > 0 AND t0.DATUM_T >= ? AND t0.DATUM_T <= ?"
                                  " ORDER BY t0.DATUM_T, t0.RECID COLLATE HB_SR LIMIT %1")
                       .arg(kPage));
}

const cattle::CalvingListPeriod &listPeriod()
{
    // Static, so the reference returned stays valid for the declaration and for each list made
    // from it.
    static const cattle::CalvingListPeriod period{[] { return kListFrom; }, [] { return kListTo; }, [] { return QString(); }};
    return period;
}

void BM_AllCalvingsOpen(benchmark::State &state)
{
    bigSession();
    periodOfList();
    const ui::ListDeclaration declaration = goveda::calvingListDeclaration(cattle::CalvingListKind::All, listPeriod());
    // Counted before the loop, so this check figure is not part of the measured time; making the
    // list, opening it and letting it go are.
    const qint64 expected = yearCount();
    for (auto _ : state) {
        cattle::CalvingCountRows list(*session, declaration, cattle::CalvingListKind::All, listPeriod(),
                                     {QStringLiteral("Promene"), QStringLiteral("DATUM_T"), QStringLiteral("SH_VLASNIKA")});
        // An empty list, or a count other than the one taken by plain SQL, marks the run as failed
        // instead of giving a time for a wrong result.
        if (!list.open() || list.rowCount() == 0 || list.count() != expected)
            state.SkipWithError("open failed");
    }
    state.counters["calvings"] = double(expected);
}

// The same page read raw, every value of it read, and the year's count.
void BM_RawAllCalvingsOpen(benchmark::State &state)
{
    bigSession();
    const QString sql = rawPageSql();
    for (auto _ : state) {
        const std::vector<QVariantList> page =
            benchsupport::rawRows(state, session->connection().query(), sql, {kListFrom, kListTo});
        benchmark::DoNotOptimize(page.size());
        // The count is called inside the loop on purpose of equal work: its time belongs to the
        // raw side. An empty page ends the test before the count is made.
        if (page.empty() || yearCount() <= 0)
            state.SkipWithError("raw count failed");
    }
}

// The number of iterations is fixed for the four writing benchmarks, as each pass needs a long
// untimed reset. In this order the heifers read births that the closings have already numbered, so
// they take over the book, year and number.
BENCHMARK(BM_CloseBook)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawCloseBook)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Heifers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawHeifers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AllCalvingsOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAllCalvingsOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when the application object is made, so it has to be set first; with
    // it the program needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Both pointers are still null here; the benchmarks fill them on first use.
    return benchsupport::runBenchmarks(argc, argv, session, appState);
}
