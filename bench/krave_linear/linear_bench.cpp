// Krave's linear evaluation against the raw engine on the same SQLite files:
//  - the range take-over of 5,000 evaluated requests (per request: the registry's
//    result row, the animal, her 18 scores and 32 defects, the animal row written,
//    the request marked), against the same reads and writes as plain prepared
//    queries;
//  - the filing of a 20,000-row linear-score report (the printed rows into the work
//    table in one transaction, then the marked send's code check and INSERT ... SELECT
//    in another), against the same statements as plain prepared queries.
// Target: within 2 times the raw run. The files are built once in the build folder
// (bench-data-linear/).

#include "bench/support/keptdata.h"
#include "krave/linear/scorereport.h"
#include "krave/linear/kravetakeover.h"
#include "krave/lineartraits/lineartraits.h"

#include "common/ereports/centralsend.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EILOHF.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LOCENG.h"
#include "krave_dict/tables/LOCENK.h"
#include "krave_dict/tables/LOCENO.h"
#include "krave_dict/tables/LOCENZ.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAKLAK.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/row.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using krave::LinearScheme;

// The fill below inserts this many requests, and the take-over checks compare against it. The
// SQLite file is kept between runs and filled only when new, so after a change here the old folder
// has to go, or the row counts no longer match. It must not exceed kSent, because each request
// points at one of the kSent animals.
constexpr int kRequests = 5000;
constexpr int kSent = 20000;
// Must equal the literal '0812345' in the LOCENZ fill below; with another value the range query
// finds no request.
const QString kOrganisation = QStringLiteral("0812345");

// Shared by all four benchmarks and empty until the first of them calls benchSession().
std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

using benchsupport::numbers;

// The first call opens the kept file and its tables and fills them if the file is new; later calls
// return the same session. Each benchmark calls it before its timing loop, so the fill is not
// measured.
data::Session &benchSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-linear"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(),
                                        &krave::BIKOVI::def(), &krave::LOCENZ::def(), &krave::LOCENK::def(),
                                        &krave::LOCENO::def(), &krave::LOCENG::def(), &krave::EILOHF::def()});
    if (!fresh)
        return *session;
    // Places, owners, bulls, animals, requests and result rows go in under one transaction, which
    // spares a commit per statement. The scores and defects follow after the commit.
    data::Transaction tx(*session);
    // The row numbers i start at 0. Owner and place codes are taken from i by remainder so that
    // the tables agree: animal 12345 gets owner 00345 and place 00005, and owner 00345 is itself
    // in place 00005.
    run(numbers(10) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) SELECT printf('%05d', i), "
                                     "'Mesto ' || i, 1 FROM n"));
    run(numbers(1000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG) SELECT printf('%05d', i), "
                                       "'Vlasnik ' || i, printf('%05d', i % 10), printf('B%07d', i) FROM n"));
    // Bulls HB0 to HB499, so that OTAC, made below as 'HB' and i % 500, finds its row for each
    // animal.
    run(numbers(500) + QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA) SELECT 'HB' || i, 'Bik ' || i FROM n"));
    // The first 5,000 cows are on request; all 20,000 were scored in June 2024.
    run(numbers(kSent) + QStringLiteral(
            "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, SH_MESTA, RASA, DATUM, DATUM_T, DATUMLO, OTAC, IDM, STATUS, "
            "VISINAKRSTA, LINIJALEDJA, PASISE, IMEOCENJIVACA, DATUMUNOSA) SELECT printf('RS%010d', i), "
            "printf('%05d', i % 1000), printf('%05d', i % 10), 'HF', 80000, 80700, 81500, 'HB' || (i % 500), "
            "printf('RM%010d', i), 'Ž', 1 + i % 9, 1 + i % 7, i % 2, 'Ocenjivač', i FROM n"));
    // Request i + 1 belongs to animal i: request 1 is RS0000000000 and request 5000 is
    // RS0000004999. OCENJENO = 1 and SIFOSN = 0 are what the range query needs to pick a row.
    run(numbers(kRequests) + QStringLiteral(
            "INSERT INTO {LOCENZ} (IDAUTO, IDBROJ, REGBROJ_OSN, OCENJENO, PREUZETO, SIFOSN) "
            "SELECT i + 1, printf('RS%010d', i), :osn, 1, 1, 0 FROM n").replace(QStringLiteral(":osn"), QStringLiteral("'0812345'")));
    // BROJ_ZAHTEVA repeats the request's IDAUTO and USNA_MARKICA the animal's IDG; the take-over
    // walks from request to result to animal through these two.
    run(numbers(kRequests) + QStringLiteral(
            "INSERT INTO {LOCENK} (KRAVA, USNA_MARKICA, BROJ_ZAHTEVA, DATUM_OCENJIVANJA, OCENJIVAC, UOO, UOMK, UOM, UON, "
            "UOV, OCENA, KLASA) SELECT i, printf('RS%010d', i), i + 1, '2024-06-03', 'Ocenjivač', 80, 81, 82, 83, 84, 82, 'VG' "
            "FROM n"));
    if (data::Result r = tx.commit(); !r)
        qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    // The registry's scores and defects, one trait at a time.
    for (const krave::LinearTrait &t : krave::linearTraits(LinearScheme::Holstein)) {
        // One statement per trait inserts a row for each of the 5,000 requests. Scores run from 1
        // to 9 (request 1 gets 1, request 9 gets 9, request 10 gets 1 again), defects alternate
        // between 0 and 1. The trait's registry name is the key by which the raw run later finds
        // the animal's field.
        data::Statement st(*session, numbers(kRequests) + (t.isScore()
            ? QStringLiteral("INSERT INTO {LOCENO} (BROJ_ZAHTEVA, KRAVA, KATEGORIJA, OSOBINA, OCENA) SELECT i + 1, i, 'K', :name, 1 + i % 9 FROM n")
            : QStringLiteral("INSERT INTO {LOCENG} (BROJ_ZAHTEVA, KRAVA, EKSTERIJERNA_GRESKA, GRESKA) SELECT i + 1, i, :name, i % 2 FROM n")));
        st.bind(QStringLiteral("name"), t.registryName());
        if (data::Result r = st.exec(); !r)
            qFatal("cannot fill the registry's results (%s): %s", t.field(), qPrintable(r.text()));
    }
    return *session;
}

// A request that has been taken over carries SIFOSN 12345, and the raw range query skips such
// rows. Without this reset before each pass, the second one would find 0 of the 5,000 requests.
void unmark() { run(QStringLiteral("UPDATE {LOCENZ} SET SIFOSN = 0")); }

void BM_RangeTakeOver(benchmark::State &state)
{
    data::Session &s = benchSession();
    krave::linear::TakeOverHooks hooks;
    // Returns true for whatever text it is given, so the run needs no answer from a user.
    hooks.retake = [](const QString &) { return true; };
    for (auto _ : state) {
        state.PauseTiming();
        unmark();
        state.ResumeTiming();
        // The bounds are inclusive request numbers, 1 to 5000, as the fill numbered them. A
        // smaller count means that requests were skipped and the time is not comparable, so the
        // run is reported as an error.
        const int taken = krave::linear::takeOverRange(s, kOrganisation, 1, kRequests, hooks);
        if (taken != kRequests)
            state.SkipWithError(qPrintable(QStringLiteral("%1 taken over").arg(taken)));
    }
}

// The same work per request as plain prepared queries: the range, the result row, the
// animal, the scores and defects, the animal row written with them, the mark.
void BM_RawRangeTakeOver(benchmark::State &state)
{
    data::Session &s = benchSession();
    // data::Statement serves here only to turn the table names in braces into real ones; the
    // resulting text then runs on a bare QSqlQuery, past the data layer.
    auto sql = [&](const QString &text) { return data::Statement(s, text).sql(); };
    // Leads from the registry's trait name, as stored in LOCENO and LOCENG, to the column of GRLA
    // that takes the value.
    QHash<QString, QString> fieldOf;
    for (const krave::LinearTrait &t : krave::linearTraits(LinearScheme::Holstein))
        fieldOf.insert(t.registryName(), QLatin1String(t.field()));
    // Seven separate query objects, each prepared once before the loop, so that the timed part
    // only binds, runs and reads.
    QSqlQuery range = s.connection().query(), result = s.connection().query(), animal = s.connection().query(),
              scores = s.connection().query(), defects = s.connection().query(), write = s.connection().query(),
              mark = s.connection().query();
    range.prepare(sql(QStringLiteral("SELECT IDAUTO FROM {LOCENZ} WHERE REGBROJ_OSN = ? AND SIFOSN <> 12345 AND IDAUTO >= ? "
                                     "AND IDAUTO <= ? AND OCENJENO = 1 ORDER BY REGBROJ_OSN, IDBROJ")));
    result.prepare(sql(QStringLiteral("SELECT USNA_MARKICA, DATUM_OCENJIVANJA, OCENJIVAC, UOO, UOMK, UOM, UON, UOV, OCENA, "
                                      "KLASA FROM {LOCENK} WHERE BROJ_ZAHTEVA = ?")));
    animal.prepare(sql(QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = ?")));
    scores.prepare(sql(QStringLiteral("SELECT OSOBINA, OCENA FROM {LOCENO} WHERE BROJ_ZAHTEVA = ? ORDER BY KATEGORIJA, OSOBINA")));
    defects.prepare(sql(QStringLiteral("SELECT EKSTERIJERNA_GRESKA, GRESKA FROM {LOCENG} WHERE BROJ_ZAHTEVA = ? "
                                       "ORDER BY EKSTERIJERNA_GRESKA")));
    // The order of these nine columns is the order in which the values are bound below: the date
    // first, then columns 2 to 9 of the result row, with KLASA going into LINKLASA.
    QStringList sets{QStringLiteral("DATUMLO = ?"), QStringLiteral("IMEOCENJIVACA = ?"), QStringLiteral("UOO = ?"),
                     QStringLiteral("UOMK = ?"), QStringLiteral("UOM = ?"), QStringLiteral("UON = ?"),
                     QStringLiteral("UOV = ?"), QStringLiteral("OCENA = ?"), QStringLiteral("LINKLASA = ?")};
    // The hash has no order of its own, so its values are copied to a list once. Both the SET
    // clause and the binding loop walk this list, which keeps each placeholder and its value at
    // the same position.
    const QStringList traits = fieldOf.values();
    for (const QString &f : traits)
        sets << f + QStringLiteral(" = ?");
    write.prepare(sql(QStringLiteral("UPDATE {GRLA} SET %1 WHERE IDG = ?").arg(sets.join(QStringLiteral(", ")))));
    mark.prepare(sql(QStringLiteral("UPDATE {LOCENZ} SET SIFOSN = 12345 WHERE IDAUTO = ?")));
    for (auto _ : state) {
        state.PauseTiming();
        unmark();
        state.ResumeTiming();
        range.bindValue(0, kOrganisation);
        range.bindValue(1, 1);
        range.bindValue(2, kRequests);
        range.exec();
        // The request numbers are read out completely and the range query is finished before any
        // row is marked, so that the marks do not change LOCENZ under an open read of it.
        QList<int> requests;
        while (range.next())
            requests << range.value(0).toInt();
        range.finish();
        int taken = 0;
        for (const int n : requests) {
            result.bindValue(0, n);
            result.exec();
            if (!result.next())
                continue;
            const QString id = result.value(0).toString().trimmed();
            // The evaluation's SQL date becomes the animal's day number, as the take-over writes it.
            QVariantList values{core::dayNumber(QDate::fromString(result.value(1).toString().left(10), Qt::ISODate))};
            // Copies the eight values from the assessor to the class. This has to happen before
            // finish(), after which the row can no longer be read.
            for (int c = 2; c < 10; ++c)
                values << result.value(c);
            result.finish();
            animal.bindValue(0, id);
            animal.exec();
            // Only the presence of the animal is tested. A request without one is passed over and
            // not counted, which the check after the loop would then report.
            const bool found = animal.next();
            animal.finish();
            if (!found)
                continue;
            QHash<QString, int> byField;
            // Both queries return the trait's name in column 0 and its number in column 1, so one
            // loop can read them into the same hash.
            for (QSqlQuery *q : {&scores, &defects}) {
                q->bindValue(0, n);
                q->exec();
                while (q->next())
                    byField.insert(fieldOf.value(q->value(0).toString().trimmed()), q->value(1).toInt());
                q->finish();
            }
            int i = 0;
            // Positions 0 to 8 take the fixed columns, the traits follow from 9 on, and the
            // animal's id comes last for the WHERE clause. A trait without a row in the registry's
            // tables is written as 0.
            for (const QVariant &v : values)
                write.bindValue(i++, v);
            for (const QString &f : traits)
                write.bindValue(i++, byField.value(f));
            write.bindValue(i, id);
            mark.bindValue(0, n);
            // The mark runs only if the animal row was written, and the request counts as 1 only
            // if both succeeded.
            taken += write.exec() && mark.exec();
        }
        if (taken != kRequests)
            state.SkipWithError(qPrintable(QStringLiteral("raw: %1 taken over").arg(taken)));
    }
}

// The period 81000 to 82000 and the organisation must stay the same as the values bound in
// BM_RawSend, or the two sends no longer file the same rows.
krave::linear::ScoreReportValues sendValues()
{
    return {QStringLiteral("OOO"), QString(), QString(), 1, QString(), QStringLiteral("ROO"), 81000, 82000, kOrganisation};
}

// The printed rows of the report, as its pass hands them to the send.
QList<report::Row> printedRows()
{
    QList<report::Row> rows;
    for (int i = 0; i < kSent; ++i) {
        report::Row r;
        // Pads the number to ten digits as the fill's printf does: 42 becomes RS0000000042, the
        // IDG of an animal in GRLA.
        r.set(QStringLiteral("GRL:IDG"), QStringLiteral("RS%1").arg(i, 10, 10, QLatin1Char('0')));
        r.set(QStringLiteral("REDBR"), qint64(i + 1));
        r.set(QStringLiteral("DATUMT"), 80700);
        rows << r;
    }
    return rows;
}

// Both sends file under the same code in every pass, and the code check wants no row with it. The
// table is therefore emptied before each pass, outside the timing.
void clearSent() { run(QStringLiteral("DELETE FROM {EILOHF}")); }

void BM_Send(benchmark::State &state)
{
    data::Session &s = benchSession();
    const QList<report::Row> rows = printedRows();
    const krave::linear::ScoreReportProfile &profile = krave::linear::scoreReportProfile(LinearScheme::Holstein);
    for (auto _ : state) {
        state.PauseTiming();
        clearSent();
        state.ResumeTiming();
        if (!krave::linear::sendScoreRows(s, profile, sendValues(), rows, QStringLiteral("2024-07-01-101010")))
            state.SkipWithError("send failed");
    }
}

// The same two transactions as plain prepared queries.
void BM_RawSend(benchmark::State &state)
{
    data::Session &s = benchSession();
    const QList<report::Row> rows = printedRows();
    const krave::linear::ScoreReportProfile &profile = krave::linear::scoreReportProfile(LinearScheme::Holstein);
    // ZAKLAK gets its work table name before the table is opened and before the statements below
    // are resolved, since their {ZAKLAK} has to lead to that table.
    s.setName(krave::names::ZaklakName, QStringLiteral("#tmp_eilo"));
    (void)s.access<krave::ZAKLAK>().open();
    const common::ereports::CentralReport report = krave::linear::scoreCentralReport(s, profile);
    const QString clear = data::Statement(s, QStringLiteral("DELETE FROM {ZAKLAK}")).sql();
    const QString fill = data::Statement(s, QStringLiteral("INSERT INTO {ZAKLAK} (IDG, RECNO, REGBR, DATUM_T) VALUES (?, ?, ?, ?)")).sql();
    const QString check = data::Statement(s, QStringLiteral("SELECT COUNT(*) FROM {EILOHF} WHERE IDOOO = :org_id AND KOD = :e_code")).sql();
    // The INSERT ... SELECT text comes from the same report description and builder as the central
    // send, so only the way of running it is plain.
    const QString insert = data::Statement(s, common::ereports::insertStatement(s, report)).sql();
    QSqlQuery q = s.connection().query(), in = s.connection().query();
    for (auto _ : state) {
        state.PauseTiming();
        clearSent();
        state.ResumeTiming();
        // The && chain stops at the first failure, and later steps check ok before they run. BEGIN
        // IMMEDIATE takes SQLite's write lock at the start rather than at the first write.
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(clear) && in.prepare(fill);
        for (const report::Row &r : rows) {
            in.bindValue(0, r.value(QStringLiteral("GRL:IDG")));
            // The row number is bound twice, as text for RECNO and as a number for REGBR.
            in.bindValue(1, r.value(QStringLiteral("REDBR")).toString());
            in.bindValue(2, r.value(QStringLiteral("REDBR")));
            in.bindValue(3, r.value(QStringLiteral("DATUMT")));
            ok = ok && in.exec();
        }
        // The first COMMIT closes the filling of the work table; the check and the insert then
        // share the second transaction.
        ok = ok && q.exec(QStringLiteral("COMMIT")) && q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.prepare(check);
        q.bindValue(QStringLiteral(":org_id"), kOrganisation);
        q.bindValue(QStringLiteral(":e_code"), QStringLiteral("2024-07-01-101010"));
        ok = ok && q.exec() && q.next() && q.value(0).toInt() == 0;
        // Ends the read of the count before the same query object is prepared for the insert. Its
        // parameters must be bound anew after that, even those with the same names.
        q.finish();
        ok = ok && q.prepare(insert);
        q.bindValue(QStringLiteral(":org_id"), kOrganisation);
        q.bindValue(QStringLiteral(":e_code"), QStringLiteral("2024-07-01-101010"));
        q.bindValue(QStringLiteral(":e_oddo"), common::ereports::periodText({0, 81000, 82000}));
        ok = ok && q.exec();
        // Read before the COMMIT, because the next exec() on this object replaces the count of the
        // insert.
        const int sent = q.numRowsAffected();
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok || sent != kSent)
            state.SkipWithError(qPrintable(QStringLiteral("raw send failed (%1 rows)").arg(sent)));
    }
}

// The number of passes is fixed, so the library does not look for one itself; each pass already
// covers thousands of rows.
BENCHMARK(BM_RangeTakeOver)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawRangeTakeOver)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Send)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the QApplication is constructed, so this has to be set
    // before it. With "offscreen" the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The session is still empty here and is passed as the variable itself, since only the first
    // benchmark to run fills it.
    return benchsupport::runBenchmarks(argc, argv, session);
}
