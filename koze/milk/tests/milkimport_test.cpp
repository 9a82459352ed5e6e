// The import of the laboratory's result file into Koze's tables on each
// engine: a fixture file giving the test days, the lactations and the refused
// lines of every class with their print; the 24-hour estimate of each test
// day; the archive of a clean file only; results booked again only when asked;
// the retroactive mode and its date; a write failure leaving no trace.

#include "milkfixture.h"

#include "families/flock/tests/milkrecording/flockmilkbookingcases.h"
#include "families/flock/tests/milkrecording/flockmilkimportfixture.h"

#include "families/flock/laboratory/seasonwindows.h"
#include "families/flock/laboratory/smallruminantprofile.h"
#include "koze/milk/milkruns.h"

#include "checkedpages.h"
#include "koze_dict/tables/HBZAHTEV.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;
namespace lab = flock::laboratory;

const QString kHeader = u"BARCODE;ID;NAPOMENA;PROT;X;MM;Y;;;MLEKO;"_s;

struct ImportTraits
{
    static constexpr char tattoo = 'K';
    static constexpr int closedLactation = 2;
    static constexpr const char *protein = "3.10";
    static constexpr const char *fat = "4.20";
    static flock::FlockMilkRuns &runs() { return koze::milkRuns(); }
    static inline const QString header = kHeader;
    static constexpr const char *retroProtein = "3.1";
    static constexpr const char *retroFat = "4.0";
    static constexpr const char *lineProtein = "3.1";
    static constexpr const char *lineFat = "4.2";
    using Work = koze::HBZAHTEV;
    // The refused lines of the every-class file, in line order.
    static inline const QStringList refusedRows = {
        u"3|3860000009999||Nema barkoda ?|0"_s, u"4|B002|K2|Lakt. br.  2 je već zaključena|2"_s,
        u"5|B003|K9|Nema grla ili vlasnika ?|0"_s, u"6|B005|K3|Nije preneto, greška pri upisu|1"_s,
        u"7|B006|K1|OSTECEN|9"_s, u"8|B007|K1|Neispravan broj u redu !|1"_s, u"9|B008|K1|Red ima manje od 10 polja !|1"_s};
    static inline const QStringList milkings = {u"B006|Jutro|14"_s, u"B007|Veče|10"_s, u"B008|Jutro|14"_s};
    // The test day: 60 days in milk, the morning sampled (24 - 10 = 14 hours, the band of 11).
    static constexpr double bookedMilk24 = 0.8 * 1.9 - 0.004 * (60 - 158);
    static inline const QString bookedTestDay = u"0001|K1|RS0000000001|2024|60|Jutro|14|1.9|-0.004|1.1|0.8|4.2|3.1"_s;
    static constexpr flockmilktest::BookedValue bookedValues[] = {
        {.query = u"SELECT VECE FROM {KMLEKO}", .value = bookedMilk24 - 0.8}};
    static constexpr const char *changedFat = "5.5";
    static constexpr const char *closedFat = "6.0";
    static inline const QString againQuery = u"SELECT BCODE, MM_PROC FROM {KMLEKO}"_s;
    static inline const QString againRow = u"B006|5.5"_s;
};

class KozeMilkImport : public flockmilktest::MilkImportFixture<MilkTest, ImportTraits>
{
};

struct EstimateCase
{
    const char *name;
    const char *owner;
    int kiddingBefore;          // days before the test day; negative: after it
    const char *earlier;        // the milking of an earlier test day of the year, or null
    double sample;
    const char *booked;         // "JV|INTERVAL|FAKTOR|UKDANA", or null: refused
    double milk24;
    double other;               // the milking not sampled
};

TEST_P(KozeMilkImport, EachTestDayIsEstimatedFromItsSampledMilking)
{
    const qint32 d = day(2024, 3, 20);
    const QList<EstimateCase> cases = {
        // No interval, no earlier test day, no last milking: the morning of 12 hours.
        {"MorningOfTwelveHours", "0002", 58, nullptr, 1.4, "Jutro|12|1.9|58", 3.06, 1.66},
        // After a morning the evening, the owner's 10 hours: the band of 9.
        {"EveningAfterAMorning", "0001", 60, "Jutro", 1.0, "Veče|10|2.5|60", 1.0 * 2.5 - 0.01 * (60 - 158),
         1.0 * 2.5 - 0.01 * (60 - 158) - 1.0},
        {"ThreeHundredAndOneDays", "0001", 301, nullptr, 1.0, nullptr, 0, 0},
        {"OnlyAKiddingAfterTheTestDay", "0001", -5, nullptr, 1.0, nullptr, 0, 0},
        // 16 hours apart: the morning's 8 hours lie below the lowest band.
        {"BelowTheLowestBand", "0003", 60, nullptr, 1.0, nullptr, 0, 0},
    };
    QStringList lines{kHeader};
    for (int i = 0; i < cases.size(); ++i) {
        const EstimateCase &c = cases[i];
        const QByteArray id = "RS00000001" + QByteArray::number(i + 10);
        const QByteArray tattoo = "K" + QByteArray::number(i + 10), code = "E" + QByteArray::number(i + 10);
        goat(id.constData(), tattoo.constData(), c.owner, d - c.kiddingBefore);
        if (c.earlier)
            testDay(("P" + QByteArray::number(i)).constData(), id.constData(), d - 30, 1.0, 2024, c.earlier);
        pairing(code.constData(), id.constData(), tattoo.constData(), c.owner, d, c.sample, i + 10);
        lines << line(code.constData());
    }
    const lab::SeasonImport r = import(writeFile(u"est.txt"_s, lines));
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    for (int i = 0; i < cases.size(); ++i) {
        const EstimateCase &c = cases[i];
        SCOPED_TRACE(c.name);
        const QString code = u"E%1"_s.arg(i + 10);
        const QStringList row =
            column(u"SELECT JV, INTERVAL, FAKTOR, UKDANA, MLEKAKG24, JUTRO, VECE, SVEGA FROM {KMLEKO} WHERE BCODE = '%1'"_s
                       .arg(code));
        const QStringList failed = column(u"SELECT HBSPISAK FROM {HBZAHTEV} WHERE TETOVIR_GR = '%1'"_s.arg(code));
        if (!c.booked) {
            EXPECT_TRUE(row.isEmpty());
            EXPECT_EQ(failed, QStringList{u"1"_s});
            continue;
        }
        ASSERT_EQ(row.size(), 1);
        const QStringList f = row.first().split(u'|');
        EXPECT_EQ(f.mid(0, 4).join(u'|'), QString::fromUtf8(c.booked));
        EXPECT_NEAR(f[4].toDouble(), c.milk24, 1e-9);
        const bool morning = f[0] == u"Jutro"_s;
        EXPECT_NEAR(f[morning ? 5 : 6].toDouble(), c.sample, 1e-9);
        EXPECT_NEAR(f[morning ? 6 : 5].toDouble(), c.other, 1e-9);
        EXPECT_NEAR(f[7].toDouble(), c.milk24, 1e-9);
        EXPECT_TRUE(failed.isEmpty());
    }
    EXPECT_TRUE(told.contains(u"K14: Nema podataka o faktoru za mleko za uneti interval!"_s)) << told.join(u'|').toStdString();
}

FLOCK_MILK_IMPORT_CASES(KozeMilkImport, ImportTraits)

FLOCK_MILK_BOOKING_CASES(KozeMilkImport, ImportTraits)

INSTANTIATE_TEST_SUITE_P(Engines, KozeMilkImport, HB_ENGINES);

} // namespace
