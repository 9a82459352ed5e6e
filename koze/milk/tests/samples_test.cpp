// Koze's delivered samples by owner: the period's owners with their counts
// (both ends of the period, an owner without a row listed blank), the total
// under a query and the print's running sum, one owner's samples listed and
// printed in the order chosen, and the list of every sample with its prints
// not written yet.

#include "milkwindowfixture.h"

#include "families/flock/tests/milkrecording/flocksamplesfixture.h"

#include "koze/milk/milk_p.h"
#include "platform/ui/list/listsortheader.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <span>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;
using SampleTables = koze::Internal::MilkTables;

struct SampleTraits
{
    static std::span<const flockmilktest::SamplePairing> pairings()
    {
        static const flockmilktest::SamplePairing p[] = {
            {"B7", "RS0000000001", "K1", "0001", day(2024, 3, 1), 1.25, 1},    // the first day
            {"B2", "RS0000000002", "K2", "0001", day(2024, 3, 31), 0, 1},      // the last day, no milk
            {"B3", "RS0000000001", "K1", "0001", day(2024, 4, 1), 1.0, 1},     // the day after
            {"B4", "RS0000000003", "K3", "0002", day(2024, 2, 29), 1.0, 1},    // the day before
            {"B5", "RS0000000008", "K8", "0009", day(2024, 3, 10), 0.75, 1},   // an owner without a row
            {"B0", "RS0000000002", "K2", "0001", day(2024, 3, 1), 0.5, 2},
            {"B1", "RS0000000001", "K1", "0001", day(2024, 3, 15), 2.5, 1},
            {"B6", "RS0000000003", "K3", "0002", day(2024, 3, 15), 1.5, 2},
        };
        return p;
    }

    // The period's owners with their counts; the total, and under the query.
    static QStringList owners() { return {u"0001|123|Petrović Petar|4"_s, u"0002||Jovanović Jovan|1"_s, u"0009|||1"_s}; }
    static inline const QString ownersQuery = u"QSP:SH_VLASNIKA <> '0002'"_s;
    static inline const QString total = u"od 01.03.2024 do 31.03.2024      6"_s;
    static inline const QString narrowedTotal = u"od 01.03.2024 do 31.03.2024      5"_s;
    static constexpr bool helpShown = true;   // every list of the program shows "&Help"
    static constexpr const char *countedUnder = "OBRADA U TOKU...";

    // The list of every sample: owner, name and bar code by owner, date and number.
    static QStringList everySample()
    {
        return {u"0001|Petrović Petar|B7"_s, u"0001|Petrović Petar|B0"_s, u"0001|Petrović Petar|B1"_s,
                u"0001|Petrović Petar|B2"_s, u"0001|Petrović Petar|B3"_s, u"0002|Jovanović Jovan|B4"_s,
                u"0002|Jovanović Jovan|B6"_s, u"0009||B5"_s};
    }
};

class KozeSamples : public flockmilktest::SamplesFixture<MilkWindowTest, SampleTraits>
{
protected:
    // The print under the same query: its last running sum is the list's total.
    void underQuery(ui::ListWindow &list)
    {
        auto print = flock::seasonSamplesPrint<SampleTables>(*list.session(), SampleTraits::ownersQuery);
        report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/deliveredsamples.txt"));
    }
};

FLOCK_SAMPLES_CASES(KozeSamples, SampleTraits)

TEST_P(KozeSamples, AnOwnersSamplesAreListedAndPrintInTheOrderChosen)
{
    windows->setName(koze::names::QspisakName, u"#zzz_uzorakspis"_s);
    ASSERT_TRUE(flock::fillSeasonSamples<SampleTables>(*windows, day(2024, 3, 1), day(2024, 3, 31)));
    windows->record<koze::QSpisak>().SH_VLASNIKA = u"0001"_s;
    QStringList listed;
    callWindow<ui::ListWindow>(u"UzorciVlasnika"_s, RequestCode::None, [&](ui::ListWindow &list) {
        listed = cells(list, {2, 3, 5, 6});
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
        // Its saved queries are those of the overview of every sample.
        EXPECT_EQ(list.declaration().queryFamily, u"SveKontroleVL"_s);
        // "&Close" and "&Help" stand beneath it.
        for (const QString &name : {u"close"_s, u"help"_s})
            EXPECT_TRUE(list.button(name) && !list.button(name)->isHidden()) << name.toStdString();
        EXPECT_LE(list.window()->window()->width(), 1366);
        // A click on "BCODE" orders them by bar code, a second click backwards, a third back by date.
        ASSERT_TRUE(list.sortHeader());
        const QStringList byDate = cells(list, {5});
        list.sortHeader()->columnClicked(5, Qt::NoModifier);
        EXPECT_EQ(cells(list, {5}), (QStringList{u"B0"_s, u"B1"_s, u"B2"_s, u"B7"_s}));
        list.sortHeader()->columnClicked(5, Qt::NoModifier);
        EXPECT_EQ(cells(list, {5}), (QStringList{u"B7"_s, u"B2"_s, u"B1"_s, u"B0"_s}));
        list.sortHeader()->columnClicked(5, Qt::NoModifier);
        EXPECT_EQ(cells(list, {5}), byDate);
    });
    // By date, tattoo and bar code; the day after the period and another owner's samples are not there.
    EXPECT_EQ(listed, (QStringList{u"01/03/24|K1|B7|1.25"_s, u"01/03/24|K2|B0|0.50"_s, u"15/03/24|K1|B1|2.50"_s,
                                   u"31/03/24|K2|B2|0.00"_s}));
    // By goat and date, then by bar code; milk 0 prints blank.
    for (const auto &[order, golden] : {std::pair{u"PO_IDG"_s, u"/ownersamples_idg.txt"_s},
                                        std::pair{u"PO_BCODE"_s, u"/ownersamples_bcode.txt"_s}}) {
        auto samples = flock::seasonOwnerSamplesPrint<SampleTables>(*windows, u"0001"_s, QString(), order);
        report::testing::expectMatchesGolden(rendered(*samples), QStringLiteral(HERDBOOK_TEST_DATA) + golden);
    }
}

// The owners' list moves to the first owner whose code begins with the
// character typed, and a click on a heading orders it by that column.
TEST_P(KozeSamples, TheOwnersListStepsByTheCodeAndSortsByAHeading)
{
    QStringList byCount;
    callWindow<ui::ListWindow>(u"QSpisakUzoraka"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.declaration().orders.first().locator, ui::LocatorKind::Step);
        ASSERT_TRUE(list.sortHeader()) << "the headings sort";
        emit list.list()->table()->horizontalHeader()->sectionClicked(4);
        byCount = cells(list, {0, 4});
    });
    EXPECT_EQ(byCount, (QStringList{u"0002|1"_s, u"0009|1"_s, u"0001|4"_s}));
}

// The overview of every sample shows "&Close" and "&Help" beneath it, and
// neither "&Select" nor "&View".
TEST_P(KozeSamples, TheOverviewOfEverySampleShowsCloseAndHelp)
{
    callWindow<ui::ListWindow>(u"SveKontroleVL"_s, RequestCode::None, [&](ui::ListWindow &list) {
        for (const QString &name : {u"close"_s, u"help"_s})
            EXPECT_TRUE(list.button(name) && !list.button(name)->isHidden()) << name.toStdString();
        for (const QString &name : {u"select"_s, u"view"_s})
            EXPECT_TRUE(!list.button(name) || list.button(name)->isHidden()) << name.toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeSamples, HB_ENGINES);

} // namespace
