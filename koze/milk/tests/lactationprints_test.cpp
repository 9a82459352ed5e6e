// A goat's milk prints as text: the test-day sheet of a lactation (the kg of
// each control period, since the kidding and the lactation's test-interval
// total) and the lactations of its tattoo with their sums and averages.

#include "milkwindowfixture.h"

#include "koze/milk/milk_p.h"

#include "checkedpages.h"
#include "koze_dict/tables/MESTA.h"
#include "families/flock/lactationlists/seasonwindows.h"
#include "families/flock/tests/milkrecording/flockmilkselect.h"
#include "families/flock/tests/milkrecording/flockprocesswatch.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;
using LactTables = koze::Internal::LactationTables;

class KozeLactationPrints : public MilkWindowTest
{
protected:
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka organizacija"_s);
        state->setSetting(u"GODINA"_s, u"2024"_s);
        ASSERT_TRUE(datatest::insertRow<koze::MESTA>(*session, [](koze::MESTA &m) {
            m.SH_MESTA = u"M1"_s;
            m.NAZIV = u"Sombor"_s;
        }));
        data::Statement place(*session, u"UPDATE {VLASNICI} SET SH_MESTA = 'M1' WHERE SH_VLASNIKA = '0001'"_s);
        ASSERT_TRUE(place.exec());
    }

    void control(const char *barcode, qint32 on, double milk)
    {
        ASSERT_TRUE(datatest::insertRow<koze::KMLEKO>(*session, [&](koze::KMLEKO &k) {
            k.BCODE = QString::fromLatin1(barcode);
            k.ID = u"RS0000000001"_s;
            k.SH_VLASNIKA = u"0001"_s;
            k.TETOVIR = u"K1"_s;
            k.GODINA = 2024;
            k.DATUM = on;
            k.VECE = milk / 2;
            k.JUTRO = milk / 2;
            k.SVEGA = milk;
            k.MM_PROC = 4.0;
            k.PROT_PROC = 3.0;
        }));
    }

    // Loads the lactation and its goat into the windows' buffers.
    void select(int year, int number)
    {
        flockmilktest::selectLactation<koze::KPROIZ, koze::Ovce>(*windows, "RS0000000001", year, number);
    }
};

TEST_P(KozeLactationPrints, TheTestDaySheetSumsThePeriodsApartFromTheLactationsTestIntervalTotal)
{
    const qint32 k = day(2024, 1, 20);   // K1's kidding
    control("T1", k + 30, 2.0);
    control("T2", k + 60, 3.0);
    control("T3", k + 90, 2.5);
    lactation("RS0000000001", 2024, 1, "A");
    select(2024, 1);
    // Periods 60, 90 and 75 kg (225), since the kidding 60, 180 and 225; the lactation 210 kg.
    flockmilktest::ProcessWatch watch(*messages);
    auto print = flock::lactation::seasonSheetPrint<LactTables>(*windows, {});
    // The figures are made under "Obrada u toku...", whose bar goes all three steps.
    EXPECT_EQ(watch.shown, QStringList{u"Obrada u toku...|3|100% Completed"_s});
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/testdaysheet.txt"));
    EXPECT_EQ(column(u"SELECT MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"0"_s});   // the sheet writes nothing
}

// Without a kidding the sheet says so over its progress window, which stops
// with the births read, and prints no lines.
TEST_P(KozeLactationPrints, WithoutAKiddingTheSheetSaysSoOverItsProgressAndHasNoLines)
{
    control("T1", day(2024, 3, 1), 2.0);
    lactation("RS0000000001", 2024, 1, "A");
    data::Statement none(*session, u"DELETE FROM {PJAG} WHERE IDM = 'RS0000000001'"_s);
    ASSERT_TRUE(none.exec());
    select(2024, 1);
    flockmilktest::ProcessWatch watch(*messages);
    QStringList told;
    auto print = flock::lactation::seasonSheetPrint<LactTables>(
        *windows, [&](const QString &text, bool) { told << text; });
    EXPECT_EQ(told, QStringList{u"Nema podataka o datumu jarenja!"_s});
    EXPECT_EQ(watch.shown, QStringList{u"Obrada u toku...|2|66% Completed"_s});
    ASSERT_TRUE(print);
    EXPECT_FALSE(rendered(*print).contains(u"01/03/24"_s));   // no line of the test day
}

TEST_P(KozeLactationPrints, OneLactationShowsTheSameFiguresUnderItsTotalAndItsAverage)
{
    ASSERT_TRUE(datatest::insertRow<koze::KPROIZ>(*session, [&](koze::KPROIZ &k) {
        k.ID = u"RS0000000001"_s;
        k.SH_VLASNIKA = u"0001"_s;
        k.TETOVIR = u"K1"_s;
        k.GODINA = 2024;
        k.RBLAKT = 1;
        k.DUZINA_LAK = 210;
        k.MLEKA_KG = 420;
        k.PROTKG = 12.6;
        k.MMKG = 16.8;
        k.PROT_PROC = 3;
        k.MM_PROC = 4;
        k.STATUSL = u"Z"_s;
    }));
    select(2024, 1);
    auto print = flock::lactation::seasonLactationsPrint<LactTables>(*windows);
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/lactations.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeLactationPrints, HB_ENGINES);

} // namespace
