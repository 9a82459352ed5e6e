// Krave's import of a laboratory result file of 100,000 lines (10,000 cows
// with a year of earlier test days, ten samples each, the tenth closing the
// lactation) on PostgreSQL, against a strict libpq side on the same server
// and rows: the import's own reads and writes in its order, each statement
// prepared once (PQprepare) and run with PQexecPrepared over UTF-8 texts made
// before the timed loop, every value read, the pairing locked as the import
// locks it on a server, committed every 500 samples as the import commits, no
// savepoint (a batch of 500 samples stands or falls
// whole). It stores what the import stores: the test-day and closed rows it
// inserts are the import's own, every column, read back untimed after an
// import run; the animal's, owner's and pairing's changes are the import's
// statements with the values read and the test day's. Target: within 1.5
// times the strict side, as bench/krave_laboratory's pair on SQLite.
// The server is HERDBOOK_PG_URL's; without it both benchmarks are skipped
// with a message. The rows are made on the first run in a schema of their
// own (pgbench_lab) and kept. Run: see bench/postgres_laboratory/README.md.

#include "common/laboratory/laboratoryimport.h"
#include "krave/laboratory/laboratoryprofile.h"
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
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include "../support/laboratoryfile.h"
#include "../support/libpq.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace lab = common::laboratory;
using benchsupport::Pq;
using benchsupport::PqRow;
using benchsupport::PqStatement;

// Cow i belongs to owner i % 1000, so each owner has ten cows. These sizes also reach the fill,
// the result lines and the row checks. The rows are filled once and kept, so after a change here
// the kept schema no longer matches and has to be dropped for a new fill.
constexpr int kCows = 10000;
// Samples are numbered 0 to 9 and the last one gets status Z. The fill numbers an owner's pairings
// (i / 1000) * 10 + k, so cow 3007, sample 4 becomes number 34 of owner 0007. Above ten samples
// the numbers would collide: sample 10 of cow 7 and sample 0 of cow 1007 would both be 10.
constexpr int kSamples = 10;
// The other days are counted from this one. Earlier test days fall on 80010 to 80285 in steps of
// 25, and pairings on 80310 to 80337 in steps of 3, so every new sample is later than every filled
// test day of its cow.
constexpr qint32 kCalving = 80000;

// Shared by both benchmarks: whichever runs first opens it through bigSession, and main closes it.
std::unique_ptr<data::Session> session;   // released before the application
// Element 0 is not a sample; importPlan starts reading at element 1.
QStringList resultLines;

// Any failure ends the process, so a caller never goes on with half a fill. One value map may
// serve several statements: the calving insert, for one, has no use for the born value it is
// handed.
void run(data::Session &s, const QString &sql, const QVariantMap &values = {})
{
    data::Statement statement(s, sql);
    statement.bind(values);
    if (data::Result r = statement.exec(); !r)
        qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
}

// The cows, their owners, calvings, earlier test days and pairings, in a schema
// of their own, made on the first run.
data::Session &bigSession()
{
    // Opening the tables, checking for the fill and making the result lines happen once per
    // process; later calls return here.
    if (session)
        return *session;
    data::ConnectionSettings settings = data::ConnectionSettings::fromPostgresUrl(benchsupport::pgServerUrl());
    settings.setOrganisation(1);
    settings.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("PGBENCH_LAB"));
    session = std::make_unique<data::Session>(krave::dictionary(), settings);
    // All seven tables are opened before the check for rows. The fill writes six of them and
    // leaves ZLaktac alone, as its rows come from the import or from the strict side.
    for (const data::TableDef *t : {&krave::GRLA::def(), &krave::Promene::def(), &krave::ZLaktac::def(),
                                    &krave::UPARENO::def(), &krave::VLASNICI::def(), &krave::FMLEKO::def(),
                                    &krave::FMAST::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    data::TableAccess &cows = session->access<krave::GRLA>();
    // One table stands for the whole fill. That holds because all the inserts share one
    // transaction: a fill that fails midway leaves no cows behind, and the next run starts it
    // afresh.
    if (!cows.first(0)) {
        // The upper bounds are one less than the counts because generate_series includes both
        // ends: 0 to 9999 gives 10,000 cows.
        const QVariantMap values{{QStringLiteral("last"), kCows - 1},
                                 {QStringLiteral("calving"), kCalving},
                                 {QStringLiteral("born"), kCalving - 1000},
                                 {QStringLiteral("lastsample"), kSamples - 1}};
        data::Connection &c = session->connection();
        if (!c.begin())
            qFatal("cannot begin the fill");
        run(*session, QStringLiteral("INSERT INTO {FMLEKO} (DINTERVAL, JF, JK, VF, VK) VALUES (9, 1.9, -0.04, 1.9, -0.04), "
                                     "(11, 2.0, -0.05, 2.0, -0.05), (13, 2.1, -0.05, 2.1, -0.05)"));
        run(*session, QStringLiteral("INSERT INTO {FMAST} (DINTERVAL, F) VALUES (9, 1.0), (11, 1.05), (13, 1.1)"));
        // Owner codes are padded to four digits, 0000 to 0999, and the cow and pairing inserts
        // build the same text from i % 1000. The interval must not be zero, since BM_Libpq stops
        // at an owner without one.
        run(*session, QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, INTERVAL) "
                                     "SELECT lpad(CAST(i AS text), 4, '0'), 'V', 12 FROM generate_series(0, 999) AS g(i)"));
        run(*session,
            QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, DATUM, DATUM_T, RBR, STATUS, TETOVIR_GR) "
                           "SELECT 'RS' || lpad(CAST(i AS text), 10, '0'), lpad(CAST(i % 1000 AS text), 4, '0'), 'HF', "
                           ":born, :calving, 1, 'Ž', 'T' || i FROM generate_series(0, :last) AS g(i)"),
            values);
        // A calving row carries DATUM_T and a zero DATUM_L, and a filled test day the reverse. The
        // strict side's two reads of this table tell them apart by which of the two is above zero.
        run(*session,
            QStringLiteral("INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, DATUM_L) "
                           "SELECT 'C' || lpad(CAST(i AS text), 10, '0'), 'RS' || lpad(CAST(i AS text), 10, '0'), "
                           ":calving, 1, 0 FROM generate_series(0, :last) AS g(i)"),
            values);
        // Twelve earlier test days a cow, 120,000 rows in all. The prefix T and the two digits of
        // k keep RECID distinct among them and apart from the calving rows, which start with C. No
        // bar code is set, which is how importPlan later tells the import's rows from these.
        run(*session,
            QStringLiteral("INSERT INTO {Promene} (RECID, IDG, DATUM_L, RBR, JUTRO, VECE, MM, MMKOR, PROTEINI, "
                           "STATUS_L, DATUM_T, JV) SELECT 'T' || lpad(CAST(i AS text), 10, '0') || lpad(CAST(k AS text), 2, '0'), "
                           "'RS' || lpad(CAST(i AS text), 10, '0'), :calving + 10 + k * 25, 1, 12, 11, 4.0, 4.1, 3.2, 'A', 0, "
                           "CASE WHEN k % 2 = 0 THEN 'Jutro' ELSE 'Veče' END "
                           "FROM generate_series(0, :last) AS g(i), generate_series(0, 11) AS d(k)"),
            values);
        // The pairing's running number (a small whole number on the server) is the owner's.
        run(*session,
            QStringLiteral("INSERT INTO {UPARENO} (BCODE, IDG, DATUM, MLEKO, JV, STATUS_L, SH_VLASNIKA, RB) "
                           "SELECT 'B' || lpad(CAST(i AS text), 7, '0') || lpad(CAST(k AS text), 2, '0'), "
                           "'RS' || lpad(CAST(i AS text), 10, '0'), :calving + 310 + k * 3, 15, "
                           "CASE WHEN k % 2 = 0 THEN 'Jutro' ELSE 'Veče' END, "
                           "CASE WHEN k = :lastsample THEN 'Z' ELSE 'A' END, lpad(CAST(i % 1000 AS text), 4, '0'), "
                           "(i / 1000) * 10 + k FROM generate_series(0, :last) AS g(i), generate_series(0, :lastsample) AS d(k)"),
            values);
        if (!c.commit())
            qFatal("cannot commit the fill");
        // Fresh statistics right after the bulk insert let the server plan from real row counts,
        // rather than from defaults until its own background analysis gets there, which could fall
        // in the middle of a timed run.
        for (const data::TableDef *t : {&krave::GRLA::def(), &krave::Promene::def(), &krave::UPARENO::def(),
                                        &krave::VLASNICI::def()})
            if (!c.exec(QStringLiteral("ANALYZE ") + session->access(*t).sqlName()))
                qFatal("cannot analyse the benchmark tables");
    }
    resultLines = benchsupport::laboratoryResultLines(kCows, kSamples);
    return *session;
}

void resetBooked(data::Session &s) { benchsupport::resetLaboratoryBooking(s); }

void importOnce(data::Session &s)
{
    // The count check keeps a run that skipped samples from being timed or taken as the plan. It
    // expects the bookings to have been reset first, as each caller does.
    lab::ImportRun import(s, core::Clock::current(), krave::laboratoryProfile());
    if (!import.run(resultLines, {}) || import.booked() != kCows * kSamples)
        qFatal("the import did not book every sample: %lld", import.booked());
}

void BM_Import(benchmark::State &state)
{
    // The check comes before bigSession, which needs the server's address.
    if (benchsupport::pgSkipped(state))
        return;
    // Fetched outside the loop, so that a first-run fill is not timed.
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked(s);
        state.ResumeTiming();
        importOnce(s);
    }
}

// What the strict side writes: the import's own rows, read back after an
// untimed import, and the test day's values its updates take.
struct Plan
{
    // Barcodes, fats and proteins are in the order of the result file and testDays is in bar code
    // order. BM_Libpq uses one index for all four, so the file must list its samples in ascending
    // bar code order.
    std::vector<std::string> barcodes;
    std::vector<std::string> fats, proteins;
    std::vector<PqRow> testDays;   // the rows of PROMENE the import inserted, by bar code
    // BM_Libpq takes these one after another as it meets samples with status Z, so the cows must
    // close in the order of their animal codes.
    std::vector<PqRow> closed;     // the rows of ZLAKTAC, by animal
    QString testDayInsert, closedInsert;   // every column of each
    // Positions in a testDays row, looked up by name because the insert takes whatever column
    // order the server reports.
    size_t morning = 0, evening = 0, number = 0;   // of the test day's columns
};

// Every column of the rows `select` reads, and the insert that writes them into `table`.
std::vector<PqRow> everyColumn(const Pq &pq, const QString &table, const QString &where, QString &insert,
                               std::vector<std::string> *names = nullptr)
{
    const QByteArray sql = (QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where).toUtf8();
    // The plain connection sees only what the session has committed, so the import must have
    // finished before this read.
    PGresult *r = PQexec(pq.conn, sql.constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        qFatal("libpq: %s", PQresultErrorMessage(r));
    QString columns, marks;
    // Names and parameter marks grow together, with marks counting from 1: columns a and b of
    // table t give INSERT INTO t ("a", "b") VALUES ($1, $2). As the rows come from the same SELECT
    // *, a row's values can be passed to the insert unchanged.
    for (int c = 0; c < PQnfields(r); ++c) {
        const QString name = QString::fromUtf8(PQfname(r, c));
        columns += (c ? QStringLiteral(", \"") : QStringLiteral("\"")) + name + u'"';
        marks += (c ? QStringLiteral(", $") : QStringLiteral("$")) + QString::number(c + 1);
        if (names)
            names->push_back(name.toStdString());
    }
    insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (")
             + marks + u')';
    // The rows must hold their own copies, because the result is freed before they are returned.
    std::vector<PqRow> rows = benchsupport::rowsOf(r);
    PQclear(r);
    return rows;
}

Plan importPlan(const Pq &pq, const std::map<QString, QString> &tables)
{
    data::Session &s = bigSession();
    Plan p;
    // Starts at 1 to leave out the line that is no sample. Seventeen significant digits are enough
    // for a double to come back unchanged from its text, so 3.9 is sent as 3.8999999999999999.
    for (qsizetype i = 1; i < resultLines.size(); ++i) {
        const lab::ResultLine r = lab::parseResultLine(resultLines.at(i));
        p.barcodes.push_back(r.barcode.toStdString());
        p.fats.push_back(QString::number(r.fat, 'g', 17).toStdString());
        p.proteins.push_back(QString::number(r.protein, 'g', 17).toStdString());
    }
    // The order matters: reset so the import can book every sample, import, read its rows, then
    // reset again so the strict side finds the pairings unbooked.
    resetBooked(s);
    importOnce(s);
    std::vector<std::string> names;
    // The condition leaves out calvings and earlier test days, which the fill gives no bar code.
    p.testDays = everyColumn(pq, tables.at(QStringLiteral("Promene")), QStringLiteral("bcode <> '' ORDER BY bcode"),
                             p.testDayInsert, &names);
    p.closed = everyColumn(pq, tables.at(QStringLiteral("ZLaktac")), QStringLiteral("true ORDER BY idg, rbr"),
                           p.closedInsert);
    // Names are compared exactly, in the lower case in which the server reports them. A missing
    // column ends the process, so no path falls out of the function without a value.
    const auto column = [&](const char *name) {
        for (size_t c = 0; c < names.size(); ++c)
            if (names[c] == name)
                return c;
        qFatal("no column %s", name);
    };
    p.morning = column("jutro");
    p.evening = column("vece");
    p.number = column("rbr");
    // One test day a sample and one closed lactation a cow is what lets BM_Libpq walk these rows
    // by index. Only the counts are checked here, not the order.
    if (p.testDays.size() != p.barcodes.size() || p.closed.size() != size_t(kCows))
        qFatal("the import's rows are not one a sample");
    resetBooked(s);
    return p;
}

// A value read as the server sent it.
std::string text(const PGresult *r, int column) { return std::string(PQgetvalue(r, 0, column), size_t(PQgetlength(r, 0, column))); }
// Reads row 0, which must exist. libpq gives an empty text for a NULL, which becomes 0 here and in
// real, so an owner without a last control counts as having one on day 0 and any later day passes
// it.
long long integer(const PGresult *r, int column) { return std::atoll(PQgetvalue(r, 0, column)); }
double real(const PGresult *r, int column) { return std::atof(PQgetvalue(r, 0, column)); }

void BM_Libpq(benchmark::State &state)
{
    if (benchsupport::pgSkipped(state))
        return;
    data::Session &s = bigSession();
    std::map<QString, QString> tables;
    // The names come from the session, so both sides work on the same tables. FMLEKO and FMAST are
    // missing because no statement below names them.
    for (const data::TableDef *t : {&krave::GRLA::def(), &krave::Promene::def(), &krave::ZLaktac::def(),
                                    &krave::UPARENO::def(), &krave::VLASNICI::def()})
        tables[QString::fromLatin1(t->label)] = s.access(*t).sqlName();
    // Replaces each table label in braces. The match is case-sensitive, so a label must be spelt
    // as in its table definition; one that is not found stays in the text and the server would
    // refuse the statement.
    const auto sql = [&tables](QString text) {
        for (const auto &[name, qualified] : tables)
            text.replace(u'{' + name + u'}', qualified);
        return text;
    };
    Pq pq;
    const Plan plan = importPlan(pq, tables);
    // The loop reads results by position, so the column order of these selects is tied to the
    // indexes used there: here idg is 0, datum 2 and status_l 5.
    const PqStatement pairing(pq, "pairing", sql(QStringLiteral("SELECT idg, bcode, datum, mleko, jv, status_l FROM {UPARENO} WHERE bcode = $1")));
    // The pairing locked before its test day is looked for, as the import
    // locks it on a server that several workstations share.
    const PqStatement lock(pq, "lock", sql(QStringLiteral("UPDATE {UPARENO} SET preuzet = preuzet WHERE bcode = $1")));
    const PqStatement animal(pq, "animal", sql(QStringLiteral("SELECT sh_vlasnika, rbr, datum_t, zadnjakontrola, zadnjalakt, tetovir_gr, "
                                                              "sh_mesta, rasa, datum FROM {GRLA} WHERE idg = $1")));
    const PqStatement owner(pq, "owner", sql(QStringLiteral("SELECT interval, poslednjamuza, poslednjakontrola FROM {VLASNICI} "
                                                            "WHERE sh_vlasnika = $1")));
    const PqStatement booked(pq, "booked", sql(QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE idg = $1 AND bcode = $2 AND datum_l = $3")));
    const PqStatement setControl(pq, "set_control", sql(QStringLiteral("UPDATE {GRLA} SET zadnjakontrola = $1, jutro = $2, vece = $3 WHERE idg = $4")));
    const PqStatement setControlClosed(pq, "set_control_closed",
                                       sql(QStringLiteral("UPDATE {GRLA} SET zadnjakontrola = $1, jutro = $2, vece = $3, "
                                                          "zadnjalakt = $4 WHERE idg = $5")));
    const PqStatement setClosed(pq, "set_closed", sql(QStringLiteral("UPDATE {GRLA} SET zadnjalakt = $1 WHERE idg = $2")));
    const PqStatement setOwner(pq, "set_owner", sql(QStringLiteral("UPDATE {VLASNICI} SET poslednjakontrola = $1 WHERE sh_vlasnika = $2")));
    const PqStatement closedRow(pq, "closed_row", sql(QStringLiteral("SELECT idg FROM {ZLaktac} WHERE idg = $1 AND rbr = $2")));
    const PqStatement setPairing(pq, "set_pairing", sql(QStringLiteral("UPDATE {UPARENO} SET proteini = $1, mm = $2, preuzet = 1, "
                                                                      "uknjizen = 1 WHERE bcode = $3")));
    // Needs no label replaced, as importPlan built it with the real table name. The same goes for
    // add_closed.
    const PqStatement addDay(pq, "add_day", plan.testDayInsert);
    const PqStatement testDays(pq, "test_days", sql(QStringLiteral("SELECT datum_l, rbr, jutro, podne, vece, mm, mmkor, proteini, status_l, jv, "
                                                                  "sh_vlasnika, sh_mesta, tetovir_gr FROM {Promene} "
                                                                  "WHERE idg = $1 AND datum_l > 0 ORDER BY datum_l, recid")));
    const PqStatement calvings(pq, "calvings", sql(QStringLiteral("SELECT datum_t, paritet, dat_os, bik_os FROM {Promene} "
                                                                 "WHERE idg = $1 AND datum_t > 0 ORDER BY datum_t, recid")));
    const PqStatement closedFetch(pq, "closed_fetch", sql(QStringLiteral("SELECT * FROM {ZLaktac} WHERE idg = $1 AND rbr = $2")));
    const PqStatement addClosed(pq, "add_closed", plan.closedInsert);
    const PqStatement begin(pq, "begin_batch", QStringLiteral("BEGIN")), commit(pq, "commit_batch", QStringLiteral("COMMIT"));
    // Each row's values as the statements take them, made before the timed loop.
    std::vector<std::vector<const char *>> dayValues, closedValues;
    // These are pointers into the plan's rows, not copies, so the plan must stay alive and
    // unchanged until the loop ends.
    for (const PqRow &row : plan.testDays)
        dayValues.push_back(row.pointers());
    for (const PqRow &row : plan.closed)
        closedValues.push_back(row.pointers());
    for (auto _ : state) {
        state.PauseTiming();
        resetBooked(s);
        state.ResumeTiming();
        begin.run({});
        // Index of the next closed row, moved on once for each sample with status Z.
        size_t closings = 0;
        for (size_t i = 0; i < plan.barcodes.size(); ++i) {
            PGresult *r = pairing.exec({plan.barcodes[i].c_str()});
            if (PQntuples(r) != 1)
                qFatal("no pairing");
            // The day is kept twice: as the server's text, to be sent back as a parameter without
            // formatting, and as a number, for the comparisons. All of it is copied before PQclear
            // frees the result.
            const std::string id = text(r, 0), code = text(r, 1), status = text(r, 5), date = text(r, 2);
            const long long day = integer(r, 2);
            // These values are used nowhere else; without this the compiler could drop the
            // conversions and the strict side would look cheaper than reading every value.
            benchmark::DoNotOptimize(real(r, 3));
            benchmark::DoNotOptimize(text(r, 4).size());
            PQclear(r);
            // The update changes no value but takes the row lock, which lasts until the batch
            // commits. It comes before the count of booked test days so that nobody else holding
            // to the same lock can book the sample in between.
            lock.run({code.c_str()});
            r = animal.exec({id.c_str()});
            const std::string ownerCode = text(r, 0), tattoo = text(r, 5), place = text(r, 6), breed = text(r, 7);
            const long long lastControl = integer(r, 3), lastClosed = integer(r, 4);
            benchmark::DoNotOptimize(integer(r, 1) + integer(r, 2) + integer(r, 8));
            PQclear(r);
            r = owner.exec({ownerCode.c_str()});
            const double interval = real(r, 0);
            const std::string lastMilking = text(r, 1);
            const long long ownerLastControl = integer(r, 2);
            PQclear(r);
            r = booked.exec({id.c_str(), code.c_str(), date.c_str()});
            if (integer(r, 0) != 0)
                qFatal("booked already");
            PQclear(r);
            const std::vector<const char *> &values = dayValues[i];
            const PqRow &row = plan.testDays[i];
            const long long number = std::atoll(values[plan.number]);
            // Strictly later, so a sample of the same day changes nothing. Within a cow the
            // samples are three days apart: once day 80310 is stored, 80313 raises it again.
            const bool raiseControl = day > lastControl;
            // Only a closing sample can raise the last closed lactation, and only to a higher
            // number.
            const bool raiseClosed = status == "Z" && number > lastClosed;
            // When both change, one statement writes them together, so an animal gets at most one
            // update a sample.
            if (raiseControl && raiseClosed)
                setControlClosed.run({date.c_str(), values[plan.morning], values[plan.evening],
                                      row.values[plan.number].c_str(), id.c_str()});
            else if (raiseControl)
                setControl.run({date.c_str(), values[plan.morning], values[plan.evening], id.c_str()});
            else if (raiseClosed)
                setClosed.run({row.values[plan.number].c_str(), id.c_str()});
            // With cows in number order, an owner's first cow moves the last control up to 80337.
            // Its other nine cows have no later day, so their samples skip this update.
            if (interval == 0 || day > ownerLastControl) {
                // The prepared update writes no interval, so an owner without one could not be
                // handled as this branch would require.
                if (interval == 0)
                    qFatal("the benchmark's owners keep their interval");
                setOwner.run({date.c_str(), ownerCode.c_str()});
            }
            // A result other than zero means a row was found. The lactation must still be open, or
            // the insert at closing would add it twice.
            if (closedRow.run({id.c_str(), row.values[plan.number].c_str()}) != 0)
                qFatal("closed already");
            setPairing.run({plan.proteins[i].c_str(), plan.fats[i].c_str(), code.c_str()});
            addDay.run(values);
            // Runs after add_day because the reads must include the new test day; a transaction
            // sees its own inserts. At the tenth sample that makes 12 filled days plus 10 booked
            // ones, 22 rows.
            if (status == "Z") {
                testDays.run({id.c_str()});
                calvings.run({id.c_str()});
                if (closedFetch.run({id.c_str(), row.values[plan.number].c_str()}) != 0)
                    qFatal("closed already");
                addClosed.run(closedValues[closings++]);
            }
            // Counts from 1, so the first commit follows sample 500. With 100,000 samples the last
            // full batch commits inside the loop, and the commit after the loop ends an empty
            // transaction; with a count not divisible by 500 it would save the remainder.
            if ((i + 1) % 500 == 0) {
                commit.run({});
                begin.run({});
            }
        }
        commit.run({});
    }
}

// A fixed single iteration, so the reported time is that of one whole file and the library does
// not repeat the run to settle its timing.
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Libpq)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A static object is otherwise destroyed after main has returned, when app is already gone, so
    // the session has to be closed by hand here.
    session.reset();
    benchmark::Shutdown();
    return 0;
}
