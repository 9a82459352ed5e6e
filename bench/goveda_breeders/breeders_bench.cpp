// Goveda's breeders list and its XML file over 5,000 owners and 500,000
// animals of the eleven beef breeds (250,000 calvings, 100,000
// inseminations), against the grouped statements run straight on the
// connection:
// - BM_Fill / BM_RawFill: the work table per owner and breed (the engine:
//   made anew and filled) against the same INSERT ... SELECT after a DELETE;
// - BM_Xml / BM_RawXml: the file of every owner of the list (the engine's two
//   grouped counts, the owners read, the document in windows-1250 written
//   through a temporary file) against the same three statements with their
//   rows read.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-goveda-breeders/), 5,000 rows to a transaction.

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"
#include "families/cattle/breeders/breedersxml.h"
#include "goveda/breeders/breedersexport.h"
#include "goveda/breeders/govedabreederslist.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/QSpisak.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The fill's SQL repeats this figure as the literal `i % 5000`, so the two must change together.
// With the counts below, each owner gets 100 animals and 50 calvings.
constexpr int kOwners = 5000;
constexpr int kAnimals = 500000;
constexpr int kCalvings = 250000;
constexpr int kBatch = 5000;
// A day number that the age limits are counted back from. The fill writes its dates around the
// literal 82000, so changing this constant alone moves the limits and not the animals.
constexpr qint32 kReport = 82000;

// Null until bigSession sets it. The fill helpers below dereference it directly, so they can run
// only after that.
std::shared_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

// INSERT ... SELECT over the numbers [0, count), a transaction per batch.
void insertNumbers(int count, const QString &insert)
{
    // The statement must read its numbers from `n`, in column `i`. Since `count` is the amount of
    // numbers and not of rows, a WHERE in the statement may insert fewer.
    benchsupport::fillInBatches(*session, count, kBatch, insert);
}

// Eleven breeds with a central number and one without.
const QString kBreed = u"CASE (i / 7) % 12 WHEN 0 THEN 'Hereford' WHEN 1 THEN 'Angus' WHEN 2 THEN 'Šarole' "
                       "WHEN 3 THEN 'Limuzin' WHEN 4 THEN 'Blond akiten' WHEN 5 THEN 'Belgijsko plavo' "
                       "WHEN 6 THEN 'Tovni simentalac' WHEN 7 THEN 'Salers' WHEN 8 THEN 'Podolac' WHEN 9 THEN 'Buša' "
                       "WHEN 10 THEN 'Domaće bivo' ELSE 'Melez' END"_s;

// Opens the kept file on the first call and hands back the same session afterwards. The benchmarks
// call it, directly or through filledSession, before their timed loops, so neither the opening nor
// the fill is measured.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), u"bench-data-goveda-breeders"_s, &fresh);
    if (!session->connect())
        qFatal("cannot connect");
    // QSpisak is left out on purpose of this list's reading: it is the work table that
    // fillBreedersList makes, see filledSession.
    benchsupport::openTables(*session, {&goveda::GRLA::def(), &goveda::VLASNICI::def(), &goveda::MESTA::def(),
                                        &goveda::Sluzbe::def(), &goveda::Rase::def(), &goveda::Osemen::def(),
                                        &goveda::Promene::def()});
    // A file kept from an earlier run skips all of this, so a change to the statements below shows
    // only after the data folder is removed and built again.
    if (fresh) {
        // Offices 0 to 19 and places 0 to 299 match the `i % 20` and `i % 300` used by the rows
        // that point to them. The keys' printf widths must match as well, or the joins find
        // nothing.
        insertNumbers(20, u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Služba ' || i FROM n"_s);
        insertNumbers(300, u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, OPSTINA, SH_SLUZBE) "
                           "SELECT printf('%05d', i), 'Mesto ' || i, 'Opština ' || (i % 60), i % 20 FROM n"_s);
        // 'Melez' from kBreed has no row here, so an inner join on RASA drops those animals and
        // calves, while a grouping on the animal's own RASA keeps them.
        run(u"INSERT INTO {Rase} (RASA, IDRASE) VALUES ('Hereford', 310), ('Angus', 252), ('Šarole', 274), "
            "('Limuzin', 343), ('Blond akiten', 309), ('Belgijsko plavo', 315), ('Tovni simentalac', 6442), "
            "('Salers', 327), ('Podolac', 241), ('Buša', 7447), ('Domaće bivo', 360)"_s);
        // Every 25th owner is inactive, which leaves 4,800 active ones. Remainders 3 and 4 of `i %
        // 8` give the values starting with VEZ that BM_RawFill counts as tied. The `&` in each
        // address is a character that XML text must escape.
        insertNumbers(kOwners, u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, NEAKTIVAN, NACINDRZANJA, "
                               "BPG, HID, JMBG, TELEFON1, EMAIL, GOVEDA) "
                               "SELECT printf('%05d', i), 'Vlasnik ' || i, 'Ulica & trg ' || i, printf('%05d', i % 300), "
                               "CASE WHEN i % 25 = 0 THEN 1 ELSE 0 END, CASE i % 8 WHEN 0 THEN 'SLOBODNO SA ISPUSTIMA' "
                               "WHEN 1 THEN 'SLOBODNO BEZ ISPUSTA' WHEN 2 THEN 'SLOBODNO PASNJACKI' "
                               "WHEN 3 THEN 'VEZANO SA ISPUSTIMA' WHEN 4 THEN 'VEZANO BEZ ISPUSTA' "
                               "WHEN 5 THEN 'KOMBINOVANO' WHEN 6 THEN 'OSTALO' ELSE '' END, printf('%06d', i), "
                               "printf('H%06d', i), printf('%013d', i), printf('011%07d', i), 'v' || i || '@mail.rs', 1 "
                               "FROM n"_s);
        // Half cows, a tenth bulls, the rest heifers from newborn to 900 days.
        insertNumbers(kAnimals, u"INSERT INTO {GRLA} (IDG, TETOVIR_GR, SH_VLASNIKA, RASA, JUNICA, POL, DATUM, HB, RB, STATUS) "
                                "SELECT printf('RS%010d', i), printf('T%010d', i), printf('%05d', i % 5000), "_s
                                    + kBreed
                                    + u", CASE WHEN i % 10 < 6 THEN 0 ELSE 1 END, CASE WHEN i % 10 = 5 THEN 'M' ELSE 'Ž' END, "
                                      "CASE WHEN i % 10 < 6 THEN 80000 - i % 2000 ELSE 82000 - (i * 7) % 900 END, "
                                      "CASE WHEN i % 3 = 0 THEN '' ELSE 'H' || i END, "
                                      "CASE WHEN i % 7 = 0 THEN 'R' || i ELSE '' END, "
                                      "CASE WHEN i % 50 = 0 THEN 'I' ELSE '' END FROM n"_s);
        // Only numbers ending in 8 or 9 pass, all of them heifers, which gives 100,000 rows. A '+'
        // also needs `i % 4 = 0`, so it falls on 8, 28, 48 and so on: 25,000 heifers.
        insertNumbers(kAnimals, u"INSERT INTO {Osemen} (IDG, DATUM_O, NALAZ) "
                                "SELECT printf('RS%010d', i), 81800 + i % 150, CASE WHEN i % 4 = 0 THEN '+' ELSE '-' END "
                                "FROM n WHERE i % 10 >= 8"_s);
        // The dates run from 81403 to 82000, on both sides of the 183 and 365 day limits. As 5,000
        // is even, all calves of one owner have the same sex: an even owner number has males only.
        insertNumbers(kCalvings, u"INSERT INTO {Promene} (RECID, IDG, SH_VLASNIKA, DATUM_T, POL, STATUS_T, OZNAKA, RASA) "
                                 "SELECT 'R' || i, printf('RT%010d', i), printf('%05d', i % 5000), 82000 - (i * 3) % 600, "
                                 "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 40 = 0 THEN 'M' ELSE '' END, "
                                 "CASE WHEN i % 30 = 0 THEN 'U' ELSE '' END, "_s
                                     + kBreed + u" FROM n"_s);
    }
    return *session;
}

// Lets the engine turn the table names in braces into real ones and returns the text, since a raw
// QSqlQuery sends its SQL as it stands. The `:name` placeholders have to come through unchanged,
// because BM_RawXml looks for them in the result.
QString sqlOf(const QString &text)
{
    return data::Statement(bigSession(), text).sql();
}

// SkipWithError marks the run but does not leave the caller. After a failure the caller's `next()`
// returns false, so its row loop simply reads nothing.
void exec(benchmark::State &state, QSqlQuery &q)
{
    if (!q.exec())
        state.SkipWithError(qPrintable(q.lastError().text()));
}

// Fills the list anew on each call, outside the timing. BM_RawFill leaves its own rows in QSpisak,
// so the XML benchmarks need this to start from the engine's list whatever ran before them.
data::Session &filledSession()
{
    data::Session &s = bigSession();
    if (!goveda::fillBreedersList(s, kReport, QString()))
        qFatal("cannot fill the breeders list");
    return s;
}

// A condition that comes out NULL falls to the ELSE and adds 0, so a group's sum is never NULL.
QString countWhen(const QString &c)
{
    return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(c);
}

void BM_Fill(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state)
        if (!goveda::fillBreedersList(s, kReport, QString()))
            state.SkipWithError("the list was not filled");
    // Read after the loop, so the counting is not timed; the figure is that of the last fill.
    data::Statement rows(s, u"SELECT COUNT(*) FROM {QSpisak}"_s);
    if (rows.exec() && rows.next())
        state.counters["rows"] = rows.value(0).toDouble();
}

// One row per active owner and breed. Each owner's 100 animals cover all twelve values of kBreed,
// and the animals with status 'I' belong to inactive owners only, so the result is 4,800 * 12 =
// 57,600 rows.
void BM_RawFill(benchmark::State &state)
{
    data::Session &s = filledSession();
    const QString tied = u"UPPER(COALESCE(v.NACINDRZANJA, '')) LIKE 'VEZ%'"_s;
    const QString adult = u"COALESCE(g.JUNICA, 0) = 0"_s;
    const QString young = u"g.JUNICA = 1"_s;
    const QString hb = u"COALESCE(g.HB, '') <> ''"_s;
    const QString noHb = u"COALESCE(g.HB, '') = ''"_s;
    // The values are matched to the columns by position alone, 27 of each, with zeros for the
    // figures not computed here. Animal 21, for example, has JUNICA 0, no HB and RB 'R21', so it
    // adds 1 to KBEZHB, UKUPNO, BSKRAVA, UKGOVEDA and SARB, and to SLOBODNO through its owner's
    // 'KOMBINOVANO'.
    const QString insert = sqlOf(
        u"INSERT INTO {QSpisak} (RBR, SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, UKUPNO, BSKRAVA, BSJUNICA, HFKRAVA, "
        "HFJUNICA, SIMKRAVA, SIMJUNICA, SLOBODNO, VEZANO, UKGOVEDA, MPROSEK, UKMLEKA, UKLAKTACIJA, SARB, PODMLADAK, "
        "UKDANA, UKMM, UKPROT, MMPROC, PROTPROC, RASA) SELECT 1, g.SH_VLASNIKA, "_s
        + QStringList{countWhen(adult + u" AND "_s + hb), countWhen(adult + u" AND "_s + noHb),
                      countWhen(young + u" AND "_s + hb), countWhen(young + u" AND "_s + noHb), u"COUNT(*)"_s,
                      countWhen(adult), countWhen(young), u"0, 0, 0, 0"_s, countWhen(u"NOT ("_s + tied + u")"_s),
                      countWhen(tied), u"COUNT(*), 0, 0, 0"_s, countWhen(noHb + u" AND COALESCE(g.RB, '') <> ''"_s),
                      u"0, 0, 0, 0, 0, 0"_s, u"COALESCE(g.RASA, '')"_s}
              .join(u", "_s)
        + u" FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
          "WHERE COALESCE(g.STATUS, '') <> 'I' AND v.NEAKTIVAN = 0 GROUP BY g.SH_VLASNIKA, COALESCE(g.RASA, '')"_s);
    // The DELETE goes first: without it each pass would add its rows to those of the pass before.
    const QString clear = sqlOf(u"DELETE FROM {QSpisak}"_s);
    benchsupport::rawStatements(state, s, {clear, insert});
}

QString xmlPath(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

void BM_Xml(benchmark::State &state)
{
    data::Session &s = filledSession();
    for (auto _ : state) {
        // The period takes in both its ends: 81636 to 82000 is 365 days.
        const cattle::breeders::BreedersXmlRun what{u"OOO Kraljevo"_s, kReport - 364, kReport};
        if (data::Result r = cattle::breeders::saveBreedersXml(s, goveda::breedersXmlProfile(), what,
                                                               xmlPath("tov_spisak_odgajivaca.XML"));
            !r)
            state.SkipWithError(qPrintable(r.text()));
    }
    // Every pass writes to the same path, so this is the size of one file, the last.
    state.counters["bytes"] = double(QFileInfo(xmlPath("tov_spisak_odgajivaca.XML")).size());
}

// Where the file's time goes: the engine's two grouped counts alone, and the
// document built without them (the counts read once before).
void BM_XmlCounts(benchmark::State &state)
{
    data::Session &s = filledSession();
    cattle::breeders::StockCounts counts;
    for (auto _ : state)
        if (data::Result r = cattle::breeders::countStock(s, goveda::breedersXmlProfile(), kReport, counts); !r)
            state.SkipWithError(qPrintable(r.text()));
    state.counters["owners"] = double(counts.size());
}

// The same three statements (the animals' and the calves' grouped counts, the
// owners with their place and office), every row read.
void BM_RawXml(benchmark::State &state)
{
    data::Session &s = filledSession();
    // This and `male` end in AND, so a further condition must always follow them.
    const QString heifer = u"g.JUNICA = 1 AND "_s;
    const QString male = u"COALESCE(c.POL, '') = 'M' AND "_s;
    // The limits are 81817, 81635 and 81270 for 183, 365 and 730 days, and each age range excludes
    // its older limit so that no heifer is counted in two. Heifer 106, born 81258, falls in the
    // oldest range, 56 (81608) in the middle one and 36 (81748) in the youngest. Heifer 6 (81958)
    // is under 183 days and in none.
    const QString animals = sqlOf(
        u"SELECT g.SH_VLASNIKA, r.IDRASE, %1, %2, %3, %4, %5, %6 FROM {GRLA} g JOIN {Rase} r ON r.RASA = g.RASA "
        "WHERE COALESCE(g.STATUS, '') <> 'I' AND g.SH_VLASNIKA IN (SELECT SH_VLASNIKA FROM {QSpisak}) "
        "GROUP BY g.SH_VLASNIKA, r.IDRASE"_s
            .arg(countWhen(u"COALESCE(g.JUNICA, 0) = 0"_s),
                 countWhen(heifer + u"EXISTS (SELECT 1 FROM {Osemen} o WHERE o.IDG = g.IDG AND o.NALAZ = '+' "
                                    "AND COALESCE(o.DATUM_O, 0) <> 0)"_s),
                 countWhen(heifer + u"g.DATUM <= :d730"_s), countWhen(heifer + u"g.DATUM <= :d365 AND g.DATUM > :d730"_s),
                 countWhen(heifer + u"g.DATUM <= :d183 AND g.DATUM > :d365"_s),
                 countWhen(u"COALESCE(g.POL, '') = 'M'"_s)));
    // COALESCE keeps calves whose mark is NULL, as `NULL NOT IN (...)` is not true and would drop
    // them. Females count only when younger than 183 days: calf 101, born 81697, adds to no
    // column.
    const QString calves = sqlOf(
        u"SELECT c.SH_VLASNIKA, r.IDRASE, %1, %2, %3, %4 FROM {Promene} c JOIN {Rase} r ON r.RASA = c.RASA "
        "WHERE COALESCE(c.STATUS_T, '') <> 'M' AND COALESCE(c.OZNAKA, '') NOT IN ('U', 'I') "
        "AND c.SH_VLASNIKA IN (SELECT SH_VLASNIKA FROM {QSpisak}) GROUP BY c.SH_VLASNIKA, r.IDRASE"_s
            .arg(countWhen(u"COALESCE(c.POL, '') <> 'M' AND c.DATUM_T > :d183"_s),
                 countWhen(male + u"c.DATUM_T <= :d365"_s), countWhen(male + u"c.DATUM_T <= :d183 AND c.DATUM_T > :d365"_s),
                 countWhen(male + u"c.DATUM_T > :d183"_s)));
    // QSpisak has a row per owner and breed, so DISTINCT is what gives each owner once. The LEFT
    // JOINs keep an owner whose place or office is not found.
    const QString owners = sqlOf(
        u"SELECT q.SH_VLASNIKA, s.NAZIV1, v.BPG, v.HID, v.JMBG, v.MATBROJ, v.PIB, v.IME, v.ADRESA, m.NAZIV, m.OPSTINA, "
        "v.TELEFON1, v.TELEFON2, v.EMAIL, v.NACINDRZANJA FROM (SELECT DISTINCT SH_VLASNIKA FROM {QSpisak}) q "
        "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = q.SH_VLASNIKA LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
        "LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE ORDER BY q.SH_VLASNIKA"_s);
    qint64 rows = 0;
    for (auto _ : state) {
        // Set back on every pass, so the counter reports the rows of one pass and not their sum.
        rows = 0;
        for (const QString &sql : {animals, calves, owners}) {
            QSqlQuery q = s.connection().query();
            q.prepare(sql);
            // The animals' statement uses all three names, the calves' only `:d183` and `:d365`,
            // the owners' none. One bind serves every place where a name occurs.
            for (const auto &[name, days] : {std::pair{":d183", 183}, {":d365", 365}, {":d730", 730}})
                if (sql.contains(QLatin1StringView(name)))
                    q.bindValue(QString::fromLatin1(name), kReport - days);
            exec(state, q);
            const int columns = q.record().count();
            while (q.next()) {
                // Taking each value makes the raw side pay for reading the columns too, not just
                // for stepping through the rows.
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(q.value(c));
                ++rows;
            }
        }
    }
    state.counters["rows"] = double(rows);
}

} // namespace

// With a fixed iteration count the library does not call the function again and again to find one,
// so the untimed fill in filledSession is not repeated for that.
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Xml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XmlCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is made, which picks its platform plugin then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The session is a global and `app` a local, so left alone the session would be destroyed only
    // after the application; it is passed in here for that reason.
    return benchsupport::runBenchmarks(argc, argv, session);
}
