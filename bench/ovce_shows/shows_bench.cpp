// Ovce's shows at scale against the raw statements on the same SQLite files:
// an office's take of 50,000 central show rows into a register of 50,000
// sheep (a sheep and its wool row a row, each in a transaction of its own),
// and the numbering of a commission record of 30,000 items with the
// write-back into the register (one transaction). The raw side does the same
// work with statements prepared once and the same slot rules. Target: within
// 2 times the raw side. The files are built once in the build folder
// (bench-data-ovce-shows/).

#include "bench/support/flockshows.h"
#include "bench/support/keptdata.h"

#include "ovce/shows/registryprofile.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/SMOTRAGOO.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::shows::bindSlots;
using benchsupport::shows::readRecordItems;
using benchsupport::shows::readSlots;
using benchsupport::shows::RecordItem;
using benchsupport::shows::slotColumns;
using benchsupport::shows::slotSet;

// Compares the project's show take and record numbering with hand-written SQL that does the same
// work on the same tables. The four benchmarks share one session, which bigSession opens on first
// use and fills only when its files are new. The raw loops read the incoming rows into memory,
// then for each one load the sheep's slots, apply the slot rules, write the sheep back and see to
// its wool row. The take commits sheep by sheep, while the numbering is one transaction that ends
// by marking the record's head. A raw run whose count falls short is reported as failed.
constexpr int kSheep = 50000;
// Must not exceed kSheep: items take the identifiers of the first sheep in the register, and an
// item without its sheep is not counted, which would fail the raw numbering.
constexpr int kItems = 30000;
// The same four values stand in the fill's head and item rows and in the raw side's inRecord
// condition, so a change to one has to be made in all of them.
const flock::shows::RecordKey kRecord{2021, 0, QStringLiteral("0001"), QStringLiteral("Pramenka")};

std::unique_ptr<data::Session> session;
// Fixed within the shows' year 2021, so results do not depend on the day the benchmark is run.
core::FixedClock clock(QDateTime(QDate(2021, 6, 1), QTime(8, 0)));

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), QStringLiteral("bench-data-ovce-shows"), &fresh);
    benchsupport::openTables(*session, {&ovce::Ovce::def(), &ovce::OPROIZ::def(), &ovce::VLASNICI::def(),
                                        &ovce::SMOTRAGOO::def(), &ovce::KZAPO_NS::def(), &ovce::KZAPO_N_NS::def()});
    // Files kept from an earlier run are used as they are; a change to the fill below takes effect
    // only once the old folder is gone.
    if (!fresh)
        return *session;
    // Begun only for new files and closed by commitFill, so the 130,101 rows are written in one
    // transaction.
    data::Transaction fill(*session);
    using benchsupport::numbers;
    using benchsupport::run;
    // The register names an owner by the plain number, the central rows by the B number; this row
    // holds both, '0007' beside 'B0007'.
    run(*session, numbers(100) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, BPG, NEAKTIVAN) "
                                                "SELECT printf('%04d', i), 'vlasnik ' || i, printf('B%04d', i), 0 FROM n"));
    // Five hundred sheep an owner, with three earlier measurements and two class slots.
    run(*session, numbers(kSheep) + QStringLiteral("INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, RASA, DATUM, POL, KLJUC, "
                                                   "DATUMM1, TEZ1, DATUMM2, TEZ2, DATUMM3, TEZ3, GOD1, KL1, GOD2, KL2) "
                                                   "SELECT printf('RS%010d', i), printf('%05d', i), printf('%04d', i / 500), "
                                                   "'Pramenka', 79000, CASE WHEN i % 5 = 0 THEN 'M' ELSE 'Ž' END, i, "
                                                   "79400, 50, 79800, 55, 80100, 60, 2019, 'I', 2020, 'E' FROM n"));
    // The identifier is in small letters here and in capitals in the register, so a taker has to
    // convert it. Every third row has no wool: i = 9 gives 0, i = 7 gives 3 + 1 = 4.
    run(*session, numbers(kSheep) + QStringLiteral("INSERT INTO {SMOTRAGOO} (IDOOO, IDROO, OZNAKAPERIODA, DATUMSMOTRE, "
                                                   "ID_VLASNIKA, RBSMOTRA, RBSMOTRA_INT, TETOVIR, ACS, KLJUC, IDRASE, MASA, "
                                                   "VUNA, KLASA, OCENATIP, VISINAGREBENA, DUZINATRUPA, SIRINAGRUDI, DUBINAGRUDI, "
                                                   "OBIMGRUDI, OBIMPREDCEV, OBIMTESTISA, SIRINAKARLICE) "
                                                   "SELECT 'M12', 'R1', 2021, '2021-05-10', printf('B%04d', i / 500), i + 1, i + 1, "
                                                   "printf('%05d', i), printf('rs%010d', i), i, 23, 60 + i % 20, "
                                                   "CASE WHEN i % 3 = 0 THEN 0 ELSE 3 + i % 3 END, 'I', 7, 70, 80, 20, 30, 90, "
                                                   "9, 0, 22 FROM n"));
    run(*session, QStringLiteral("INSERT INTO {KZAPO_N_NS} (GODINA, OZNAKA, SH_VLASNIKA, RASA, DATUM) "
                                 "VALUES (2021, 0, '0001', 'Pramenka', 80250)"));
    // Identifiers match the register's exactly, unlike the central rows'. Every fourth item has no
    // wool, and the categories run 1, 2, 3 in turn: i = 7 gives category 2 and wool 4, i = 8 gives
    // category 3 and wool 0.
    run(*session, numbers(kItems) + QStringLiteral("INSERT INTO {KZAPO_NS} (GODINA, OZNAKA, SH_VLASNIKA, RASA, VRSTA, TETOVIR, "
                                                   "ID, DATUMR, MASA, VUNA_MLEKO, KLASA, VG1, ROGOVI1) "
                                                   "SELECT 2021, 0, '0001', 'Pramenka', 1 + i % 3, printf('%05d', i), "
                                                   "printf('RS%010d', i), 79000 + i % 700, 65, CASE WHEN i % 4 = 0 THEN 0 ELSE 4 END, "
                                                   "'I', 70, 0 FROM n"));
    benchsupport::commitFill(fill);
    return *session;
}

// Goes through bigSession, so the tables are open before their names are asked for.
QString resolved(const QString &text)
{
    return benchsupport::shows::resolved(bigSession(), text);
}

void BM_Take(benchmark::State &state)
{
    data::Session &s = bigSession();
    ovce::nameShowSummaries(s);
    flock::shows::RegistryShows shows(s, ovce::registryShowProfile(), clock);
    benchsupport::shows::take(state, shows, kSheep, "sheep");
}

void BM_RawTake(benchmark::State &state)
{
    data::Connection &c = bigSession().connection();
    const QString sheepTable = resolved(QStringLiteral("{Ovce}")), woolTable = resolved(QStringLiteral("{OPROIZ}")),
                  rowsTable = resolved(QStringLiteral("{SMOTRAGOO}"));
    // Kept outside the loop for the counter after it, and set back to 0 in each iteration so that
    // the check sees one pass only.
    int taken = 0;
    for (auto _ : state) {
        taken = 0;
        QSqlQuery rows = c.query();
        // The date text becomes a day number in which 1801-01-01 is day 4, so 2021-05-10 comes out
        // as 80483 + 4 = 80487. The columns' order matters, as they are read by position below.
        rows.exec(QStringLiteral("SELECT ACS, TETOVIR, KLASA, KLJUC, CAST(julianday(DATUMSMOTRE) - julianday('1801-01-01') AS INTEGER) + 4, "
                                 "RBSMOTRA_INT, MASA, VUNA, OCENATIP, VISINAGREBENA, DUZINATRUPA, SIRINAGRUDI, DUBINAGRUDI, "
                                 "OBIMPREDCEV, OBIMGRUDI, SIRINAKARLICE, OBIMTESTISA FROM %1 WHERE IDOOO = 'M12' AND IDROO = 'R1' "
                                 "AND OZNAKAPERIODA = 2021 ORDER BY IDOOO, IDROO, OZNAKAPERIODA, ID_VLASNIKA, ACS")
                      .arg(rowsTable));
        struct Row
        {
            QString acs, klass;
            int key, day, number;
            double weight, wool, score;
            QList<int> measures;
        };
        // The rows are all read into memory first, so no read of the central table is still open
        // while the sheep are written.
        QList<Row> all;
        while (rows.next()) {
            Row r{rows.value(0).toString(), rows.value(2).toString(), rows.value(3).toInt(), rows.value(4).toInt(),
                  rows.value(5).toInt(), rows.value(6).toDouble(), rows.value(7).toDouble(), rows.value(8).toDouble(), {}};
            // Columns 9 to 16 are the eight measures, cut to whole numbers; their count matches
            // the list of eight given to enterShow.
            for (int i = 9; i < 17; ++i)
                r.measures << int(rows.value(i).toDouble());
            all << r;
        }
        QSqlQuery sheep = c.query();
        sheep.prepare(QStringLiteral("SELECT ACS, TETOVIR, SH_VLASNIKA, DATUMSMOTRE, %1 FROM %2 WHERE ACS = ?")
                          .arg(slotColumns().join(QStringLiteral(", ")), sheepTable));
        QSqlQuery write = c.query();
        // The flag in the CASE decides whether the wool is written: 1 takes the new value, 0 keeps
        // the sheep's own. The marks are bound by position: eight show values, then the slots,
        // then the identifier.
        write.prepare(QStringLiteral("UPDATE %1 SET RBNASMOTRI = ?, DATUMSMOTRE = ?, OCENATIP = ?, MASA = ?, "
                                     "VUNA = CASE WHEN ? = 1 THEN ? ELSE VUNA END, KLASA = ?, KLJUC = ?, %2 WHERE ACS = ?")
                          .arg(sheepTable, slotSet()));
        QSqlQuery findWool = c.query();
        findWool.prepare(QStringLiteral("SELECT ACS, DATUM FROM %1 WHERE SH_VLASNIKA = ? AND TETOVIR = ? AND GODINA = ? ORDER BY DATUM")
                             .arg(woolTable));
        QSqlQuery insertWool = c.query();
        insertWool.prepare(QStringLiteral("INSERT INTO %1 (SH_VLASNIKA, TETOVIR, ACS, GODINA, DATUM, SVEGA) VALUES (?, ?, ?, ?, ?, ?)")
                               .arg(woolTable));
        for (const Row &r : std::as_const(all)) {
            // Turns 'rs0000000007' into the register's 'RS0000000007'; the comparison in SQL tells
            // capitals from small letters.
            sheep.bindValue(0, r.acs.toUpper());
            // A row whose sheep is not found is passed over without being counted, so the check
            // after the loop notices it.
            if (!sheep.exec() || !sheep.next())
                continue;
            const QString acs = sheep.value(0).toString(), tattoo = sheep.value(1).toString(), owner = sheep.value(2).toString();
            // The slots begin at column 4, after the identifier, tattoo, owner and show date; the
            // numbering selects slots alone and starts at 0.
            flock::shows::ShowHistory h = readSlots(sheep, 4);
            // Ends the read before the write; the texts and slots needed later have been copied
            // out by now, and the query stays prepared for the next sheep.
            sheep.finish();
            // The slot rules are the library's own functions, called in the same order here and in
            // the raw numbering, so this side does not restate them.
            flock::shows::shiftMeasurements(h, 2021);
            flock::shows::enterShow(h, 2021, {r.day, r.weight, r.measures, 0}, {2021, r.klass, r.number}, QList<int>(8, 3));
            (void)c.exec(QStringLiteral("SAVEPOINT s"));
            // Same order as the first eight marks of the update. A wool of 0 sends the flag 0 and
            // so leaves VUNA alone, and the class is cut to three characters.
            const QVariantList show{r.number, r.day, r.score, r.weight, r.wool != 0 ? 1 : 0, r.wool, r.klass.left(3), r.key};
            for (int i = 0; i < show.size(); ++i)
                write.bindValue(i, show[i]);
            bindSlots(write, h, int(show.size()));
            write.bindValue(int(show.size()) + slotColumns().size(), acs);
            write.exec();
            // A sheep shown without wool gets no wool row. Otherwise one is inserted only if the
            // owner, tattoo and year have none yet, so taking the same show twice does not double
            // it.
            if (r.wool != 0) {
                findWool.bindValue(0, owner);
                findWool.bindValue(1, tattoo);
                findWool.bindValue(2, 2021);
                findWool.exec();
                const bool found = findWool.next();
                findWool.finish();
                if (!found) {
                    // The wool is dated a random number of days, bounded by 10 and 20, before the
                    // show: a draw of 15 on day 80487 gives 80472.
                    const QVariantList wool{owner, tattoo, acs, 2021, r.day - clock.random(10, 20), r.wool};
                    for (int i = 0; i < wool.size(); ++i)
                        insertWool.bindValue(i, wool[i]);
                    insertWool.exec();
                }
            }
            (void)c.exec(QStringLiteral("RELEASE s"));
            // Counted after the RELEASE. With no transaction around it, SQLite starts one at the
            // outermost SAVEPOINT and commits it at its release, which gives each sheep a commit
            // of its own.
            ++taken;
        }
        if (taken != kSheep)
            state.SkipWithError("raw take failed");
    }
    state.counters["sheep"] = taken;
}

void BM_Number(benchmark::State &state)
{
    flock::shows::FlockRecords records(bigSession(), ovce::recordProfile(), clock);
    benchsupport::shows::number(state, records, kRecord, kItems);
}

void BM_RawNumber(benchmark::State &state)
{
    data::Connection &c = bigSession().connection();
    const QString sheepTable = resolved(QStringLiteral("{Ovce}")), woolTable = resolved(QStringLiteral("{OPROIZ}")),
                  items = resolved(QStringLiteral("{KZAPO_NS}")), heads = resolved(QStringLiteral("{KZAPO_N_NS}"));
    // Picks out the one record, and is shared by the reading of the items, their numbering and the
    // closing of the head.
    const QString inRecord = QStringLiteral("GODINA = 2021 AND OZNAKA = 0 AND SH_VLASNIKA = '0001' AND RASA = 'Pramenka'");
    int numbered = 0;
    for (auto _ : state) {
        numbered = 0;
        (void)c.exec(QStringLiteral("BEGIN IMMEDIATE"));
        // Read after BEGIN IMMEDIATE, which takes SQLite's write lock at once, so no other writer
        // can change the items between this read and their numbering.
        const QList<RecordItem> all = readRecordItems(c, items, inRecord);
        QSqlQuery number = c.query();
        number.prepare(QStringLiteral("UPDATE %1 SET REDBR = ? WHERE %2 AND VRSTA = ? AND TETOVIR = ?").arg(items, inRecord));
        QSqlQuery sheep = c.query();
        sheep.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE ACS = ?").arg(slotColumns().join(QStringLiteral(", ")), sheepTable));
        QSqlQuery write = c.query();
        // Unlike the take's update this one leaves KLJUC alone and sets OCENAOBLIK, so seven show
        // values come before the slots, and the form and identifier after them.
        write.prepare(QStringLiteral("UPDATE %1 SET RBNASMOTRI = ?, DATUMSMOTRE = ?, OCENATIP = ?, MASA = ?, "
                                     "VUNA = CASE WHEN ? = 1 THEN ? ELSE VUNA END, KLASA = ?, %2, OCENAOBLIK = ? WHERE ACS = ?")
                          .arg(sheepTable, slotSet()));
        QSqlQuery findWool = c.query();
        findWool.prepare(QStringLiteral("SELECT DATUM FROM %1 WHERE ACS = ? AND GODINA = 2021 ORDER BY DATUM LIMIT 1").arg(woolTable));
        QSqlQuery dateWool = c.query();
        // The old date picks the row to move. A NULL date is read as 0 by toInt, and COALESCE lets
        // that 0 find the same row again.
        dateWool.prepare(QStringLiteral("UPDATE %1 SET DATUM = ? WHERE ACS = ? AND GODINA = 2021 AND COALESCE(DATUM, 0) = ?").arg(woolTable));
        QSqlQuery insertWool = c.query();
        insertWool.prepare(QStringLiteral("INSERT INTO %1 (SH_VLASNIKA, TETOVIR, ACS, GODINA, DATUM, SVEGA) VALUES (?, ?, ?, 2021, ?, ?)")
                               .arg(woolTable));
        int n = 0;
        for (const RecordItem &i : all) {
            // Counts every item, even one whose sheep is then not found, so the numbers have no
            // gaps; numbered counts only the sheep written.
            ++n;
            number.bindValue(0, n);
            number.bindValue(1, i.category);
            number.bindValue(2, i.tattoo);
            number.exec();
            sheep.bindValue(0, i.id);
            if (!sheep.exec() || !sheep.next())
                continue;
            flock::shows::ShowHistory h = readSlots(sheep, 0);
            sheep.finish();
            flock::shows::shiftMeasurements(h, 2021);
            // Day 80250 is the date the fill gave the record's head.
            flock::shows::enterShow(h, 2021, {80250, i.weight, i.measures, i.horns}, {2021, i.klass, n}, QList<int>(8, 3), true);
            const QVariantList show{n, 80250, i.score, i.weight, i.wool != 0 ? 1 : 0, i.wool, i.klass.left(3)};
            for (int v = 0; v < show.size(); ++v)
                write.bindValue(v, show[v]);
            bindSlots(write, h, int(show.size()));
            // With seven show values and s slots, the form goes to position 7 + s and the
            // identifier to 8 + s.
            write.bindValue(int(show.size()) + slotColumns().size(), i.form);
            write.bindValue(int(show.size()) + slotColumns().size() + 1, i.id);
            write.exec();
            ++numbered;
            // Comes after the count, so an item without wool still counts as numbered.
            if (i.wool == 0)
                continue;
            const int shorn = 80250 - clock.random(10, 20);
            findWool.bindValue(0, i.id);
            findWool.exec();
            // A sheep with a wool row for the year only has its date moved and keeps its yield,
            // where the take leaves such a row untouched. Without one, a new row is inserted.
            if (findWool.next()) {
                // Read before finish, which ends the result and with it access to the value.
                const int old = findWool.value(0).toInt();
                findWool.finish();
                dateWool.bindValue(0, shorn);
                dateWool.bindValue(1, i.id);
                dateWool.bindValue(2, old);
                dateWool.exec();
            } else {
                findWool.finish();
                const QVariantList wool{i.owner, i.tattoo, i.id, shorn, i.wool};
                for (int v = 0; v < wool.size(); ++v)
                    insertWool.bindValue(v, wool[v]);
                insertWool.exec();
            }
        }
        // Marked inside the same transaction, so the numbers and the head's mark are committed
        // together.
        QSqlQuery done = c.query();
        done.exec(QStringLiteral("UPDATE %1 SET GOTOV = 1 WHERE %2").arg(heads, inRecord));
        (void)c.exec(QStringLiteral("COMMIT"));
        if (numbered != kItems)
            state.SkipWithError("raw numbering failed");
    }
    state.counters["items"] = numbered;
}

// One pass handles the whole take or record, so each time shown is for 50,000 rows or 30,000
// items.
BENCHMARK(BM_Take)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawTake)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Number)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawNumber)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Set before the application is made, because Qt chooses its platform then; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::shows::runBenchmarks(argc, argv, session);
}
