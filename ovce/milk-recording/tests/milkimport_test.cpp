// The import of the laboratory's result file on each engine: a fixture file
// giving the test days, the lactations and the refused lines of every class;
// the archive of a clean file only; malformed lines; the retroactive mode and
// its date; a write failure leaving its line unbooked; the lactation's
// computation over the tables; the send file byte for byte.

#include "milkfixture.h"

#include "families/flock/tests/milkrecording/flockmilkbookingcases.h"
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
    static flock::FlockMilkRuns &runs() { return ovce::milkRuns(); }
    static inline const QString header = u"H"_s;
    static constexpr const char *retroProtein = "5.1";
    static constexpr const char *retroFat = "6.0";
    static constexpr const char *lineProtein = "5.1";
    static constexpr const char *lineFat = "6.2";
    using Work = ovce::HBZAHTEV;
    // The refused lines of the every-class file, in line order.
    static inline const QStringList refusedRows = {
        u"3|3860000009999||Nema barkoda ?|0"_s, u"4|B002|E2|Lakt. br.  1 je već zaključena|2"_s,
        u"5|B003|E9|Nema grla ili vlasnika ?|0"_s, u"6|B005|E3|Nije preneto, greška pri upisu|1"_s,
        u"7|B006|E1|OSTECEN|9"_s, u"8|B007|E1|Neispravan broj u redu !|1"_s, u"9|B008|E1|Red ima manje od 10 polja !|1"_s};
    static inline const QStringList milkings = {u"B006|Jutro|10"_s, u"B007|Veče|14"_s, u"B008|Jutro|10"_s};
    // The test day: 60 days in milk, the morning sampled (24 - 14 = 10 hours).
    static constexpr double bookedMilk24 = 0.8 * 2.0 - 0.01 * (60 - 158);
    static inline const QString bookedTestDay = u"0001|E1|RS0000000001|2024|60|Jutro|10|2|-0.01|1.1|0.8|6.2|5.1"_s;
    static constexpr flockmilktest::BookedValue bookedValues[] = {
        {.query = u"SELECT MMKOR FROM {KMLEKO}", .value = 6.82},
        {.query = u"SELECT SVEGA FROM {KMLEKO}", .value = bookedMilk24}};
    static constexpr const char *changedFat = "7.5";
    static constexpr const char *closedFat = "8.0";
    // What the import does not set is kept.
    static inline const QString againQuery = u"SELECT MM_PROC, MLEKAKG, JV FROM {KMLEKO}"_s;
    static inline const QString againRow = u"7.5|7|Jutro"_s;
};

class OvceMilkImport : public flockmilktest::MilkImportFixture<MilkTest, ImportTraits>
{
};

FLOCK_MILK_IMPORT_CASES(OvceMilkImport, ImportTraits)

FLOCK_MILK_BOOKING_CASES(OvceMilkImport, ImportTraits)

INSTANTIATE_TEST_SUITE_P(Engines, OvceMilkImport, HB_ENGINES);

} // namespace
