// The breeders list of quality breeding stock over 5,000 owners and 500,000
// animals (600,000 closed lactations, 250,000 calvings, 100,000
// inseminations), against the same statements run straight on the connection:
// - BM_ListOpen / BM_RawOpen: SpisakOdgajivaca opened as the menu opens it
//   (its work table filled by the four statements, the window with its grid,
//   first page and totals, then closed) against the same four statements, the
//   same first page put into the same grid (bench/support/rawgrid.h) and one
//   query of the totals;
// - BM_Xml / BM_RawXml: the XML file of every owner of the list (two grouped
//   counts over all owners, the owners read with their place and office, the
//   document in windows-1250 written to a file) against the same three
//   statements, their rows gathered and the same elements written by hand.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-breeders/), a few thousand rows to a transaction.

#include "bench/support/keptdata.h"
#include "bench/support/rawgrid.h"
#include "krave/breeders/breedersexport.h"
#include "krave/breeders/kravebreederslist.h"
#include "krave/breeders/breederprocedures.h"
#include "krave/lactations/reviewparameters.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Each size is a count for insertNumbers, and the keys depend on them: animal i belongs to owner i
// % 5000, so an owner has 100 animals and 50 calves. The literals 5000 and 300 inside the SQL
// repeat kOwners and the number of places, so a change to one has to be made in both.
constexpr int kOwners = 5000;
constexpr int kAnimals = 500000;
constexpr int kCalvings = 250000;
constexpr int kBatch = 5000;
// The day number that the filling and the reviews both count back from. Data already on disk keeps
// the old dates, so after a change here the kept file no longer fits the report day until it is
// built again.
constexpr qint32 kReport = 82000;
constexpr int kMinimum = 50;
constexpr int kPage = 100;

// Empty until the first call of bigSession, then used by each benchmark. It is shared because
// openList also hands it to the procedure call as the caller's session.
std::shared_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

// INSERT ... SELECT over the numbers [0, count), a transaction per batch.
void insertNumbers(int count, const QString &insert)
{
    benchsupport::fillInBatches(*session, count, kBatch, insert);
}

// i / 5000 is the animal's place among its owner's hundred, so the breeds are spread within each
// owner and not between owners: 50 HF, 30 SIM, 10 BS and 10 JER. The calves use the same
// expression, which gives 25, 15, 5 and 5 to an owner.
const QString kBreed = u"CASE (i / 5000) % 10 WHEN 5 THEN 'SIM' WHEN 6 THEN 'SIM' WHEN 7 THEN 'SIM' WHEN 8 THEN 'BS' "
                       "WHEN 9 THEN 'JER' ELSE 'HF' END"_s;

data::Session &bigSession()
{
    // The benchmarks and sqlOf call this freely; after the first call it costs no more than this
    // test.
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), u"bench-data-breeders"_s, &fresh);
    if (!session->connect())
        qFatal("cannot connect");
    // The inserts below go straight to these tables, so they are opened first. The work table
    // QSpisak is not among them: filling it is left to filledSession and to the list itself.
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(), &krave::Sluzbe::def(),
                                        &krave::Asist::def(), &krave::Trezor::def(), &krave::Rase::def(), &krave::ZLaktac::def(),
                                        &krave::Osemen::def(), &krave::Promene::def()});
    // A kept file already has its rows; running the inserts again would add them a second time.
    if (fresh) {
        insertNumbers(20, u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Služba ' || i FROM n"_s);
        // The key is written with five digits, as the owners' SH_MESTA below is, so that the joins
        // on the text match.
        insertNumbers(300, u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, OPSTINA, SH_SLUZBE, SHTREZORA) "
                           "SELECT printf('%05d', i), 'Mesto ' || i, 'Opština ' || (i % 60), i % 20, i % 40 FROM n"_s);
        // The IDRASE numbers of HF, SIM and BS are those that rawXml looks up. JER has no elements
        // there, so its animals are grouped by the query but neither written nor added to the
        // owner's total.
        run(u"INSERT INTO {Rase} (RASA, IDRASE) VALUES ('HF', 151), ('SIM', 227), ('BS', 145), ('JER', 999)"_s);
        // Every 25th owner is inactive, which leaves 4,800 for the list. The address has an
        // ampersand so that the XML has something to escape, and i % 7 goes through the ways of
        // keeping in the order of housing()'s results, the last one empty.
        insertNumbers(kOwners, u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, NEAKTIVAN, NACINDRZANJA, "
                               "BPG, HID, JMBG, TELEFON1, EMAIL, SHASIST) "
                               "SELECT printf('%05d', i), 'Vlasnik ' || i, 'Ulica & trg ' || i, printf('%05d', i % 300), "
                               "CASE WHEN i % 25 = 0 THEN 1 ELSE 0 END, CASE i % 7 WHEN 0 THEN 'SLOBODNO SA ISPUSTIMA' "
                               "WHEN 1 THEN 'SLOBODNO BEZ ISPUSTA' WHEN 2 THEN 'SLOBODNO PASNJACKI' "
                               "WHEN 3 THEN 'VEZANO SA ISPUSTIMA' WHEN 4 THEN 'VEZANO BEZ ISPUSTA' "
                               "WHEN 5 THEN 'KOMBINOVANO' ELSE '' END, printf('%06d', i), printf('H%06d', i), "
                               "printf('%013d', i), printf('011%07d', i), 'v' || i || '@mail.rs', i % 50 FROM n"_s);
        // Three in five are cows, the others heifers from newborn to 900 days.
        insertNumbers(kAnimals, u"INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, JUNICA, DATUM, HB, RB, STATUS) "
                                "SELECT printf('RS%010d', i), printf('%05d', i % 5000), "_s
                                    + kBreed
                                    + u", CASE WHEN (i + i / 5000) % 5 < 3 THEN 0 ELSE 1 END, "
                                      "CASE WHEN (i + i / 5000) % 5 < 3 THEN 80000 - i % 2000 ELSE 82000 - (i * 7) % 900 END, "
                                      "CASE WHEN i % 3 = 0 THEN '' ELSE 'H' || i END, "
                                      "CASE WHEN i % 7 = 0 THEN 'R' || i ELSE '' END, "
                                      "CASE WHEN i % 50 = 0 THEN 'I' ELSE '' END FROM n"_s);
        // Two closed lactations a cow, of 200 to 349 days, the older ones past the recent years.
        for (int rbr = 1; rbr <= 2; ++rbr)
            insertNumbers(kAnimals, u"INSERT INTO {ZLaktac} (IDG, RBR, DATUM, BRDANA, LIT_S, KGMM_S, KGPRO_S) "
                                    "SELECT printf('RS%010d', i), "_s + QString::number(rbr) + u", 82000 - i % 2400 - "_s
                                        + QString::number(rbr * 300) + u", 200 + i % 150, "
                                          "5000 + i % 4000, 200 + i % 100, 170 + i % 80 FROM n WHERE (i + i / 5000) % 5 < 3"_s);
        // Remainder 3 is one of the two heifer remainders, so half of the heifers, 100,000, get
        // one insemination. All dates are above zero, so in rawXml's EXISTS test the finding '+'
        // alone decides.
        insertNumbers(kAnimals, u"INSERT INTO {Osemen} (IDG, DATUM_O, NALAZ) "
                                "SELECT printf('RS%010d', i), 81800 + i % 150, CASE WHEN i % 4 = 0 THEN '+' ELSE '' END "
                                "FROM n WHERE (i + i / 5000) % 5 = 3"_s);
        // (i * 3) % 600 gives ages of 0 to 597 days on the report day, so the calves fall on both
        // sides of the limits of 183 and 365 days. The numbers begin with RT and so never equal an
        // animal's, which begin with RS.
        insertNumbers(kCalvings, u"INSERT INTO {Promene} (RECID, IDG, SH_VLASNIKA, DATUM_T, POL, STATUS_T, OZNAKA, RASA) "
                                 "SELECT 'R' || i, printf('RT%010d', i), printf('%05d', i % 5000), 82000 - (i * 3) % 600, "
                                 "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 40 = 0 THEN 'M' ELSE '' END, "
                                 "CASE WHEN i % 30 = 0 THEN 'U' ELSE '' END, "_s
                                     + kBreed + u" FROM n"_s);
    }
    return *session;
}

// The list's work table on the bench's session, for the raw side and the XML
// (the list's window lets its own go when it closes).
data::Session &filledSession()
{
    data::Session &s = bigSession();
    // Called before the timed loops, so this filling is not measured. It is done again for each
    // benchmark that needs the table, because BM_ListOpen may have run in between.
    if (!krave::fillBreedersList(s, kReport, QString()))
        qFatal("cannot fill the breeders list");
    return s;
}

// Turns the table names in braces into the text the connection runs. All callers do this before
// their timed loop, so the raw side measures the engine and not the translation.
QString sqlOf(const QString &text)
{
    return data::Statement(bigSession(), text).sql();
}

// A failure marks the benchmark as failed but does not leave the caller's loop: the caller goes on
// with a query that has no rows.
void exec(benchmark::State &state, QSqlQuery &q)
{
    if (!q.exec())
        state.SkipWithError(qPrintable(q.lastError().text()));
}

// Calls SpisakOdgajivaca as the menu does; once its window is open with its
// first page, the window is closed, so the call returns.
int openList()
{
    // openList runs once per iteration, while the registry belongs to the whole program; the
    // static makes the registration happen on the first call only.
    static const bool registered = [] {
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        krave::registerBreedersProcedures(registry);
        // Registered as a procedure that opens no window: it sets the review's parameters and
        // reports Completed at once, so nobody has to answer it. Its minimum is the kMinimum that
        // BM_RawOpen binds, which keeps the two sides on the same owners.
        registry.add(u"UnosBrojaGrla"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) {
                         krave::setBreedersReviewParameters({.minimumAnimals = kMinimum, .breed = QString(), .heifers = false});
                         return ui::ResponseCode::Completed;
                     });
        return true;
    }();
    (void)registered;
    int rows = 0;
    // The call further down returns only when the window has closed, so the closing has to come
    // from inside the event loop that runs meanwhile. Hence the timer is connected and started
    // before the call. The interval of 1 ms bounds what the polling adds to the measured time.
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (ui::ListWindow *w : top->findChildren<ui::ListWindow *>()) {
                // Other list windows, and this one while it is still opening, are passed over; the
                // next tick looks again.
                if (w->procedureName() != u"SpisakOdgajivaca"_s || !w->isOpen())
                    continue;
                // Stopped before the window is finished, so that no further tick can find the same
                // window and finish it twice.
                poll.stop();
                // Read while the window is still open, since its list goes with it.
                rows = w->list()->rowCount();
                w->finish(ui::ResponseCode::Cancelled);
                // Leaves both loops at once: after finish the windows still to be walked may no
                // longer exist.
                return;
            }
        }
    });
    poll.start();
    ui::ProcedureCall caller;
    caller.name = u"Bench"_s;
    caller.session = session;
    (void)ui::ProcedureRegistry::program().call(u"SpisakOdgajivaca"_s, ui::RequestCode::None, caller, nullptr);
    // Needed when the call came back without the window ever being open. The timer would otherwise
    // go on ticking in processEvents; rows is then still 0, which BM_ListOpen reports as an error.
    poll.stop();
    // Handles what the closing left in the event queue, so that it counts in this iteration and
    // not in the next.
    QApplication::processEvents();
    return rows;
}

void BM_ListOpen(benchmark::State &state)
{
    // Builds or opens the data outside the timing, and sets session before openList copies it into
    // the call.
    bigSession();
    int rows = 0;
    for (auto _ : state)
        if ((rows = openList()) == 0)
            state.SkipWithError("the list did not open");
    state.counters["rows"] = rows;
}

// The list's four statements as the engine builds them, with the same values.
QStringList rawFillStatements(const data::Dialect &dialect)
{
    // A condition that comes out as NULL falls to ELSE and counts as 0, so a missing value never
    // makes the sum NULL for a group that has rows.
    const auto countWhen = [](const QString &c) { return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(c); };
    // COALESCE matters for the negated use below: with a NULL way of keeping, both the test and
    // its NOT would be NULL, and the animal would count neither as tied nor as loose. As an empty
    // text it counts as loose.
    const auto begins = [&dialect](const QString &column, const QString &start) {
        return u"%1 LIKE '%2%'"_s.arg(dialect.fold(u"COALESCE(%1, '')"_s.arg(column)), start);
    };
    const QString adult = u"COALESCE(g.JUNICA, 0) = 0"_s;
    const QString young = u"g.JUNICA = 1"_s;
    const QString withHb = u"COALESCE(g.HB, '') <> ''"_s;
    const QString withoutHb = u"COALESCE(g.HB, '') = ''"_s;
    const QString tied = begins(u"v.NACINDRZANJA"_s, u"VEZ"_s);
    const QString hf = u"g.RASA = 'HF'"_s;
    const QString sim = u"g.RASA = 'SIM'"_s;
    const QString bs = begins(u"g.RASA"_s, u"B"_s);
    // Matched to the INSERT's 26 columns by position alone, so an entry added or moved here must
    // be added or moved there too. The seventeenth, 0, is MPROSEK, which the first UPDATE works
    // out.
    const QString values = QStringList{
        u"1"_s, u"g.SH_VLASNIKA"_s, countWhen(adult + u" AND "_s + withHb), countWhen(adult + u" AND "_s + withoutHb),
        countWhen(young + u" AND "_s + withHb), countWhen(young + u" AND "_s + withoutHb), u"COUNT(*)"_s,
        countWhen(adult + u" AND "_s + hf), countWhen(young + u" AND "_s + hf), countWhen(adult + u" AND "_s + sim),
        countWhen(young + u" AND "_s + sim), countWhen(adult + u" AND "_s + bs), countWhen(young + u" AND "_s + bs),
        countWhen(u"NOT ("_s + tied + u")"_s), countWhen(tied), u"COUNT(*)"_s, u"0"_s, u"COALESCE(SUM(z.LIT), 0)"_s,
        u"COALESCE(SUM(z.N), 0)"_s, countWhen(withoutHb + u" AND COALESCE(g.RB, '') <> ''"_s), u"0"_s, u"0"_s,
        u"COALESCE(SUM(z.MM), 0)"_s, u"COALESCE(SUM(z.PRO), 0)"_s, u"0"_s, u"0"_s}.join(u", "_s);
    // The order matters: empty, sum by owner, average, then percentages from the averages. With
    // UKMLEKA 11000, UKLAKTACIJA 2 and UKMM 440, the first UPDATE gives MPROSEK 5500 and UKMM 220,
    // the second MMPROC 4. The factor 1.0 avoids whole-number division. Lactations are grouped by
    // animal before the join, since a cow with two would otherwise be counted as two animals. They
    // must be dated from 82000 - 1825 = 80175 on.
    return {
        sqlOf(u"DELETE FROM {QSpisak}"_s),
        sqlOf(u"INSERT INTO {QSpisak} (RBR, SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, UKUPNO, HFKRAVA, HFJUNICA, "
              "SIMKRAVA, SIMJUNICA, BSKRAVA, BSJUNICA, SLOBODNO, VEZANO, UKGOVEDA, MPROSEK, UKMLEKA, UKLAKTACIJA, SARB, "
              "PODMLADAK, UKDANA, UKMM, UKPROT, MMPROC, PROTPROC) SELECT "_s
              + values
              + u" FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                "LEFT JOIN (SELECT IDG, COUNT(*) AS N, SUM(LIT_S) AS LIT, SUM(KGMM_S) AS MM, SUM(KGPRO_S) AS PRO "
                "FROM {ZLaktac} WHERE LIT_S >= 1 AND KGMM_S >= 1 AND KGPRO_S >= 1 AND BRDANA > 210 "
                "AND DATUM >= %1 GROUP BY IDG) z ON z.IDG = g.IDG "
                "WHERE COALESCE(g.STATUS, '') <> 'I' AND v.NEAKTIVAN = 0 GROUP BY g.SH_VLASNIKA"_s.arg(kReport - 1825)),
        sqlOf(u"UPDATE {QSpisak} SET MPROSEK = UKMLEKA * 1.0 / UKLAKTACIJA, UKMM = UKMM * 1.0 / UKLAKTACIJA, "
              "UKPROT = UKPROT * 1.0 / UKLAKTACIJA WHERE UKLAKTACIJA <> 0"_s),
        sqlOf(u"UPDATE {QSpisak} SET MMPROC = UKMM * 100.0 / MPROSEK, PROTPROC = UKPROT * 100.0 / MPROSEK "
              "WHERE MPROSEK <> 0"_s),
        sqlOf(u"UPDATE {QSpisak} SET MMPROC = 0, PROTPROC = 0, UKMM = 0, UKPROT = 0 WHERE MPROSEK = 0"_s)};
}

void BM_RawOpen(benchmark::State &state)
{
    // The work table has to exist before the statements below run on it. The loop then empties and
    // fills it again, because the filling is part of what is measured here.
    data::Session &s = filledSession();
    const QStringList fill = rawFillStatements(s.dialect());
    // The left joins keep an owner whose place, assistant or office is not found; Asist and Trezor
    // in fact get no rows in this data. Nothing is selected from a, t or s.
    const QString page = sqlOf(
        u"SELECT q.SH_VLASNIKA, v.IME, v.ADRESA, m.NAZIV, q.KSAHB, q.KBEZHB, q.JSAHB, q.JBEZHB, q.UKUPNO, q.HFKRAVA, "
        "q.SIMKRAVA, q.BSKRAVA, q.MPROSEK FROM {QSpisak} q LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = q.SH_VLASNIKA "
        "LEFT JOIN {Asist} a ON a.SHASIST = v.SHASIST LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
        "LEFT JOIN {Trezor} t ON t.SHTREZORA = m.SHTREZORA LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE "
        "WHERE q.UKUPNO >= ? ORDER BY q.SH_VLASNIKA LIMIT %1"_s.arg(kPage));
    const QString totals = sqlOf(u"SELECT COUNT(*), SUM(KSAHB), SUM(KBEZHB), SUM(JSAHB), SUM(JBEZHB), SUM(UKUPNO), "
                                 "SUM(HFKRAVA), SUM(SIMKRAVA), AVG(MPROSEK) FROM {QSpisak} WHERE UKUPNO >= ?"_s);
    // Thirteen columns in the order of the page's SELECT: the query's values are matched to them
    // by position.
    const std::vector<benchsupport::RawGridColumn> columns{
        {u"Sifra"_s, 4}, {u"Prezime i ime"_s, 25}, {u"Adresa"_s, 25}, {u"Mesto"_s, 25}, {u"KRAVE sa HB"_s, 5},
        {u"KRAVE bez HB"_s, 5}, {u"JUNICE sa HB"_s, 5}, {u"JUNICE bez HB"_s, 5}, {u"Ukupno"_s, 5}, {u"HF"_s, 5},
        {u"SIM"_s, 5}, {u"B S"_s, 5}, {u"PROSEK (Lit.)"_s, 7}};
    for (auto _ : state) {
        // Run in list order, each statement working on what the one before it left in the table.
        for (const QString &sql : fill) {
            QSqlQuery q = s.connection().query();
            if (!q.exec(sql))
                state.SkipWithError(qPrintable(q.lastError().text()));
        }
        QSqlQuery t = s.connection().query();
        t.prepare(totals);
        t.bindValue(0, kMinimum);
        exec(state, t);
        // An aggregate without GROUP BY gives exactly one row, even when no owner qualifies. Value
        // 8 is the average of MPROSEK, the last column.
        t.next();
        benchmark::DoNotOptimize(t.value(8));
        QSqlQuery q = s.connection().query();
        q.prepare(page);
        q.bindValue(0, kMinimum);
        // The query is handed over prepared and bound but not yet executed.
        benchsupport::rawGridOpen(state, columns, q);
    }
}

void writeFile(benchmark::State &state, const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place of the target on commit, so a
    // failed write leaves the file of the previous iteration as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        state.SkipWithError("the file was not written");
}

// Beside the program. The two sides use different names, so both files remain after a run and can
// be compared.
QString xmlPath(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

void BM_Xml(benchmark::State &state)
{
    data::Session &s = filledSession();
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        // The name and the 365 days ending on the report day are the ones rawXml writes by hand;
        // they must agree for the two files to match.
        const cattle::breeders::BreedersXmlRun what{u"PSS Mačva"_s, kReport - 364, kReport};
        if (data::Result r = cattle::breeders::breedersXml(s, krave::breedersXmlProfile(), what, bytes); !r)
            state.SkipWithError(qPrintable(r.text()));
        writeFile(state, xmlPath("spisak_odgajivaca.XML"), bytes);
        size = bytes.size();
    }
    // BM_RawXml reports the same counter, so a difference in the length of the two documents shows
    // in the results.
    state.counters["bytes"] = double(size);
}

// The housing element of a way of keeping, the first that matches.
int housing(const QString &keeping)
{
    // The position is the result and also the index into rawXml's housings, so both lists must
    // keep one order. "VEZANO BEZ ISPUSTA" fails VEZAN with SA, then matches VEZAN with BEZ and
    // gives 4. Text that matches nothing gives 6, the element "ostalo".
    static const std::pair<const char *, const char *> patterns[] = {
        {"SLOBOD", "SA"}, {"SLOBOD", "BEZ"}, {"SLOBOD", "PA"}, {"VEZAN", "SA"}, {"VEZAN", "BEZ"}, {"KOMBINOVAN", ""}};
    const QString k = keeping.toUpper();
    for (int i = 0; i < 6; ++i)
        if (k.contains(QLatin1StringView(patterns[i].first)) && k.contains(QLatin1StringView(patterns[i].second)))
            return i;
    return 6;
}

// "1,234" in seven characters.
QString grouped(qint64 count)
{
    QString digits = QString::number(count);
    // Goes from the right, so an inserted comma does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    // Pads on the left but does not cut: 100 gets four spaces before it, while 1,234,567 keeps its
    // nine characters.
    return digits.rightJustified(7);
}

// The same three statements, their rows gathered by owner and breed, and the
// same elements written by hand in the same encoding (without the document:
// the two counts alone).
void rawXml(benchmark::State &state, bool document)
{
    data::Session &s = filledSession();
    const auto countWhen = [](const QString &c) { return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(c); };
    const QString heifer = u"g.JUNICA = 1 AND "_s;
    const QString male = u"COALESCE(c.POL, '') = 'M' AND "_s;
    // The age bands do not overlap: a heifer dated 81500 is 500 days old, later than :d730 (81270)
    // and not later than :d365 (81635), so she counts in the 12 to 24 month column. The
    // insemination column ignores age, so the same heifer can count there as well. Heifers under
    // 183 days count in no band.
    const QString animals = sqlOf(
        u"SELECT g.SH_VLASNIKA, r.IDRASE, %1, %2, %3, %4, %5 FROM {GRLA} g JOIN {Rase} r ON r.RASA = g.RASA "
        "WHERE COALESCE(g.STATUS, '') <> 'I' AND g.SH_VLASNIKA IN (SELECT SH_VLASNIKA FROM {QSpisak}) "
        "GROUP BY g.SH_VLASNIKA, r.IDRASE"_s
            .arg(countWhen(u"COALESCE(g.JUNICA, 0) = 0"_s),
                 countWhen(heifer + u"EXISTS (SELECT 1 FROM {Osemen} o WHERE o.IDG = g.IDG AND o.NALAZ = '+' "
                                    "AND COALESCE(o.DATUM_O, 0) <> 0)"_s),
                 countWhen(heifer + u"g.DATUM <= :d730"_s), countWhen(heifer + u"g.DATUM <= :d365 AND g.DATUM > :d730"_s),
                 countWhen(heifer + u"g.DATUM <= :d183 AND g.DATUM > :d365"_s)));
    // Females count only when under 183 days old; males are split into three bands at 365 and 183
    // days.
    const QString calves = sqlOf(
        u"SELECT c.SH_VLASNIKA, r.IDRASE, %1, %2, %3, %4 FROM {Promene} c JOIN {Rase} r ON r.RASA = c.RASA "
        "WHERE COALESCE(c.STATUS_T, '') <> 'M' AND COALESCE(c.OZNAKA, '') NOT IN ('U', 'I') "
        "AND c.SH_VLASNIKA IN (SELECT SH_VLASNIKA FROM {QSpisak}) GROUP BY c.SH_VLASNIKA, r.IDRASE"_s
            .arg(countWhen(u"COALESCE(c.POL, '') <> 'M' AND c.DATUM_T > :d183"_s),
                 countWhen(male + u"c.DATUM_T <= :d365"_s), countWhen(male + u"c.DATUM_T <= :d183 AND c.DATUM_T > :d365"_s),
                 countWhen(male + u"c.DATUM_T > :d183"_s)));
    const QString owners = sqlOf(
        u"SELECT q.SH_VLASNIKA, s.NAZIV1, v.BPG, v.HID, v.JMBG, v.MATBROJ, v.PIB, v.IME, v.ADRESA, m.NAZIV, m.OPSTINA, "
        "v.TELEFON1, v.TELEFON2, v.EMAIL, v.NACINDRZANJA FROM {QSpisak} q "
        "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = q.SH_VLASNIKA LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
        "LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE ORDER BY q.SH_VLASNIKA"_s);
    // The entries go with the owners' columns by position, except the first two, which the loop
    // below treats apart.
    static const char *const identity[] = {"roo", "ooo", "bpg", "hid", "jmbg", "maticni_broj", "pib",
                                           "naziv_odgajivaca", "adresa", "mesto", "opstina", "fiksni", "mobilni",
                                           "e_mail"};
    // In the order of the ten slots of a count array, so the slot numbers given to gather refer to
    // this list.
    static const char *const classes[] = {"krave", "bikovi", "steone_junice", "junice_24", "junice_12_24",
                                          "junice_6_12", "telad_z", "junad_m_12", "junad_m_6_12", "telad_m"};
    static const char *const prefixes[] = {"", "", "BPG:", "HID:", "JMBG:", "MB:", "PIB:"};
    static const char *const housings[] = {"slobodno_sa_ispustima", "slobodno_bez_ispusta", "slobodno_pasnjacki",
                                           "vezano_sa_ispustima", "vezano_bez_ispusta", "kombinovano", "ostalo"};
    const QString comment = core::dateOf(kReport - 364).toString(u"dd-MM-yyyy"_s) + u'_'
                            + core::dateOf(kReport).toString(u"dd-MM-yyyy"_s);
    const std::pair<const char *, int> breeds[] = {{"hf", 151}, {"sim", 227}, {"bs", 145}};
    qint64 size = 0;
    for (auto _ : state) {
        // Made anew in each iteration because gather adds to what is there. A new entry starts
        // with ten zeros.
        QHash<QString, QHash<int, std::array<int, 10>>> counts;
        // Reads the statement's count columns, which begin at column 2 after owner and breed, into
        // the slots named in turn by into.
        const auto gather = [&](const QString &sql, std::initializer_list<int> into) {
            QSqlQuery q = s.connection().query();
            q.prepare(sql);
            for (const auto &[name, days] : {std::pair{":d183", 183}, {":d365", 365}, {":d730", 730}})
                if (sql.contains(QLatin1StringView(name)))
                    q.bindValue(QString::fromLatin1(name), kReport - days);
            exec(state, q);
            while (q.next()) {
                // The owner's key is trimmed here and again at the lookup below; both must do the
                // same or the counts are not found.
                std::array<int, 10> &c = counts[q.value(0).toString().trimmed()][q.value(1).toInt()];
                int column = 2;
                for (int slot : into)
                    c[size_t(slot)] += q.value(column++).toInt();
            }
        };
        // Slot 1, "bikovi", is filled by neither statement. The five animal counts go around it,
        // and the four calf counts follow from slot 6.
        gather(animals, {0, 2, 3, 4, 5});
        gather(calves, {6, 7, 8, 9});
        // size then holds the number of owners that have counts, which is what the counter at the
        // end is named after.
        if (!document) {
            size = counts.size();
            continue;
        }
        QString xml = u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<odgajivaci>\r\n<!-- "_s + comment
                      + u" -->\r\n"_s;
        QSqlQuery q = s.connection().query();
        q.prepare(owners);
        exec(state, q);
        int ordinal = 0;
        // Both texts go into one call of arg, so a percent sign followed by a digit inside a value
        // is not taken for a placeholder.
        const auto element = [&xml](QLatin1StringView name, const QString &value) {
            if (value.isEmpty())
                xml += u"  <%1/>\r\n"_s.arg(name);
            else
                xml += u"  <%1>\r\n%2\r\n  </%1>\r\n"_s.arg(name, value.toHtmlEscaped());
        };
        while (q.next()) {
            xml += u" <odgajivac redni_broj=\"%1\">\r\n"_s.arg(++ordinal, 4);
            for (int i = 0; i < 14; ++i) {
                // Element 0 takes column 1, the office, and element 1 the fixed name; from element
                // 2 on, element and column numbers are equal. Column 0, the owner's key, is not
                // written.
                QString value = i == 1 ? u"PSS Mačva"_s : q.value(i < 1 ? 1 : i).toString();
                // Done before the test for an empty value, so a field of spaces alone gives the
                // short element.
                while (value.endsWith(u' '))
                    value.chop(1);
                // The prefix is added to an empty value as well, so an owner without a PIB gets
                // "PIB:" and not the short element.
                if (i >= 2 && i <= 6)
                    value.prepend(QLatin1StringView(prefixes[i]));
                element(QLatin1StringView(identity[i]), value);
            }
            // An owner without counts gets an empty table here, and a breed the owner lacks gets
            // ten zeros below, so each owner has the full set of elements.
            const auto mine = counts.value(q.value(0).toString().trimmed());
            qint64 total = 0;
            for (const auto &[prefix, number] : breeds) {
                const std::array<int, 10> c = mine.value(number, std::array<int, 10>{});
                for (int k = 0; k < 10; ++k) {
                    // Slot 2 is left out because the inseminated heifers are already counted in
                    // their age bands; slot 1 is left out as it is written as 0.
                    total += k == 1 || k == 2 ? 0 : c[size_t(k)];
                    // The name's bytes are a temporary that lives until the end of this statement,
                    // long enough for element to copy them into xml.
                    element(QLatin1StringView(u"%1_%2"_s.arg(QLatin1StringView(prefix), QLatin1StringView(classes[k])).toLatin1()),
                            grouped(k == 1 ? 0 : c[size_t(k)]));
                }
            }
            const int kept = housing(q.value(14).toString());
            // The owner's whole total stands under the one way of keeping, and the other six
            // elements get 0.
            for (int i = 0; i < 7; ++i)
                element(QLatin1StringView(housings[i]), grouped(kept == i ? total : 0));
            element("ukupno_goveda"_L1, grouped(total));
            xml += u" </odgajivac>\r\n"_s;
        }
        xml += u"</odgajivaci>\r\n"_s;
        // The code page must be the one named in the XML declaration above, or a reader would take
        // letters such as č for others.
        const QByteArray bytes = core::encodeText(xml, core::CodePage::Cp1250);
        writeFile(state, xmlPath("raw_spisak_odgajivaca.XML"), bytes);
        size = bytes.size();
    }
    state.counters[document ? "bytes" : "owners"] = double(size);
}

void BM_RawXml(benchmark::State &state)
{
    rawXml(state, true);
}

// Where the file's time goes: the engine's two grouped counts alone, and the raw ones.
void BM_XmlCounts(benchmark::State &state)
{
    // The work table must be filled first, as the raw statements likewise count only the owners
    // found in it.
    data::Session &s = filledSession();
    cattle::breeders::StockCounts counts;
    for (auto _ : state)
        if (data::Result r = cattle::breeders::countStock(s, krave::breedersXmlProfile(), kReport, counts); !r)
            state.SkipWithError(qPrintable(r.text()));
    state.counters["owners"] = double(counts.size());
}

void BM_RawXmlCounts(benchmark::State &state)
{
    rawXml(state, false);
}

// Three fixed iterations each, so the library does not choose the number from the measured time
// and both sides of a pair do the same amount of work.
BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Xml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XmlCounts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawXmlCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is made, which picks the platform plugin in its
    // constructor. The windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ErrorManager errors;
    ui::AppState state;
    // The period is read, changed and set back as a whole. Its 365 days, both ends included, are
    // the same span that the XML benchmarks use.
    ui::Period period = state.period();
    period.from = kReport - 364;
    period.to = kReport;
    state.setPeriod(period);
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    // session is still empty here; the first benchmark to run fills it through bigSession.
    return benchsupport::runBenchmarks(argc, argv, session);
}
