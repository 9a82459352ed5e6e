// The import of the laboratory's result file on each engine: a fixture file
// giving the test days, the lactations and the refused lines of every class;
// the archive of a clean file only; malformed lines; the retroactive mode and
// its date; a write failure leaving its line unbooked; the lactation's
// computation over the tables; the send file byte for byte.

#include "milkfixture.h"

#include "families/flock/tests/milkrecording/flockmilkimportfixture.h"

#include "families/flock/laboratory/seasonwindows.h"
#include "ovce/milk-recording/milkruns.h"

#include "checkedpages.h"
#include "ovce_dict/tables/HBZAHTEV.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;
namespace lab = common::laboratory;

struct ImportTraits
{
    static constexpr char tattoo = 'E';
    static constexpr int closedLactation = 1;
    static constexpr const char *protein = "5.10";
    static constexpr const char *fat = "6.20";
    static common::FlockMilkRuns &runs() { return ovce::milkRuns(); }
    static inline const QString header = u"H"_s;
    static constexpr const char *retroProtein = "5.1";
    static constexpr const char *retroFat = "6.0";
    static constexpr const char *lineProtein = "5.1";
    static constexpr const char *lineFat = "6.2";
    using Work = ovce::HBZAHTEV;
    // The refused lines of the every-class file, in line order.
    static inline const QStringList refusedRows = {
        u"3|B999||Nema barkoda ?|0"_s, u"4|B002|E2|Lakt. br.  1 je već zaključena|2"_s,
        u"5|B003|E9|Nema grla ili vlasnika ?|0"_s, u"6|B005|E3|Nije preneto, greška pri upisu|1"_s,
        u"7|B006|E1|OSTECEN|9"_s, u"8|B007|E1|Neispravan broj u redu !|1"_s, u"9|B008|E1|Red ima manje od 10 polja !|1"_s};
    static inline const QStringList milkings = {u"B006|Jutro|10"_s, u"B007|Veče|14"_s, u"B008|Jutro|10"_s};
};

class OvceMilkImport : public flockmilktest::MilkImportFixture<MilkTest, ImportTraits>
{
};

TEST_P(OvceMilkImport, AFileBooksItsTestDayAndTheLactation)
{
    const common::laboratory::SeasonImport r = importEveryClass();
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    // The test day: 60 days in milk, the morning sampled (24 - 14 = 10 hours).
    const double milk24 = 0.8 * 2.0 - 0.01 * (60 - 158);
    const QStringList kml = column(u"SELECT SH_VLASNIKA, TETOVIR, ID, GODINA, UKDANA, JV, INTERVAL, FAKTOR, KOVARIJANSA, "
                                   "FAKTORMAST, JUTRO, MM_PROC, PROT_PROC FROM {KMLEKO}"_s);
    EXPECT_EQ(kml, QStringList{u"0001|E1|RS0000000001|2024|60|Jutro|10|2|-0.01|1.1|0.8|6.2|5.1"_s});
    EXPECT_NEAR(column(u"SELECT MMKOR FROM {KMLEKO}"_s).value(0).toDouble(), 6.82, 1e-9);
    EXPECT_NEAR(column(u"SELECT MLEKAKG24 FROM {KMLEKO}"_s).value(0).toDouble(), milk24, 1e-9);
    EXPECT_NEAR(column(u"SELECT SVEGA FROM {KMLEKO}"_s).value(0).toDouble(), milk24, 1e-9);
    // The pairing flagged, the others untouched.
    EXPECT_EQ(column(u"SELECT BCODE, PREUZET, UKNJIZEN, MM, PROTEINI FROM {UPARENO} WHERE PREUZET = 1"_s),
              QStringList{u"B001|1|1|6.2|5.1"_s});
    // A new lactation numbered above the earlier years', computed from the lambing.
    const QStringList kpr = column(u"SELECT RBLAKT, STATUSL, DATUM, DATUMZ, DUZINA_LAK FROM {KPROIZ} "
                                   "WHERE ID = 'RS0000000001' AND GODINA = 2024"_s);
    EXPECT_EQ(kpr, QStringList{u"3|A|%1|%2|60"_s.arg(day(2024, 1, 20)).arg(day(2024, 3, 20))});
    EXPECT_NEAR(column(u"SELECT MLEKA_KG FROM {KPROIZ} WHERE RBLAKT = 3"_s).value(0).toDouble(), 60 * milk24, 1e-6);
    // The ewe without a lambing is refused silently; no message but none of a factor.
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
}

TEST_P(OvceMilkImport, ResultsStoredAreBookedAgainOnlyWhenAskedAndTheLactationIsOpen)
{
    const QString header = u"H"_s;
    ASSERT_EQ(import(writeFile(u"a.txt"_s, {header, line("B006", "5.1", "6.2")})).booked, 1);
    data::Statement keep(*session, u"UPDATE {KMLEKO} SET MLEKAKG = 7"_s);
    ASSERT_TRUE(keep.exec());
    const QString changed = writeFile(u"b.txt"_s, {header, line("B006", "5.1", "7.5")});
    // Not asked: passed over, neither counted nor listed.
    const common::laboratory::SeasonImport passed = import(changed);
    EXPECT_EQ(passed.booked, 0);
    EXPECT_TRUE(passed.failures.isEmpty());
    EXPECT_EQ(column(u"SELECT MM_PROC FROM {KMLEKO}"_s), QStringList{u"6.2"_s});
    // Asked: the row replaced, what the import does not set kept.
    lab::SeasonImportOptions again;
    again.again = true;
    EXPECT_EQ(import(changed, again).booked, 1);
    EXPECT_EQ(column(u"SELECT MM_PROC, MLEKAKG, JV FROM {KMLEKO}"_s), QStringList{u"7.5|7|Jutro"_s});
    // A closed lactation: passed over even when asked.
    data::Statement close(*session, u"UPDATE {KPROIZ} SET STATUSL = 'Z' WHERE GODINA = 2024"_s);
    ASSERT_TRUE(close.exec());
    const common::laboratory::SeasonImport closed = import(writeFile(u"c.txt"_s, {header, line("B006", "5.1", "8.0")}), again);
    EXPECT_EQ(closed.booked, 0);
    EXPECT_TRUE(closed.failures.isEmpty());
    EXPECT_EQ(column(u"SELECT MM_PROC FROM {KMLEKO}"_s), QStringList{u"7.5"_s});
}

FLOCK_MILK_IMPORT_CASES(OvceMilkImport, ImportTraits)

INSTANTIATE_TEST_SUITE_P(Engines, OvceMilkImport, HB_ENGINES);

} // namespace
