// Koze's closed lactations of a period, an office and a breed: the period
// window (an end before the start refused with a word), the list (closed
// ones only, both ends of the period, office 0, the ID that contains the
// typed digits, the owner codes filled in) and its print per present owner
// with the parents, the totals and the signatures.

#include "milkwindowfixture.h"

#include "koze/milk/milk_p.h"

#include "families/flock/tests/milkrecording/flockclosedlactationsfixture.h"

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;

struct ClosedLactationTraits
{
    using Tables = koze::Internal::LactationTables;
    using Office = koze::Sluzbe;
    using Breed = koze::Rase;
    using Place = koze::MESTA;
    static inline const QString breed = u"Sanska"_s;
    static std::span<const flockmilktest::ClosedPlace> places()
    {
        static const flockmilktest::ClosedPlace p[] = {{"M1", "Sombor", 5}, {"M2", "Apatin", 6}, {"M0", "Bač", 0}};
        return p;
    }
    static flock::lactation::SeasonSheetTexts sheetTexts() { return {u"KOZE"_s, u"Koze"_s, QString()}; }
    static QStringList refusedPeriod() { return {u"\"Do datuma\" je pre \"Od datuma\"!"_s}; }
    // On "2) ID" the digits 12 keep the IDs that contain them anywhere; cleared, all are back.
    // The closing day as dates stand, with "&Help".
    static constexpr Qt::Alignment closingAlignment = Qt::AlignRight;
    static constexpr bool helpShown = true;
    static inline const QString typedId = u"12"_s;
    static void narrowed(ui::ListWindow &list)
    {
        QTest::keyClick(list.list()->table(), Qt::Key_Backspace);
        QTest::keyClick(list.list()->table(), Qt::Key_Backspace);
        uitest::settle();
        EXPECT_EQ(list.list()->rowCount(), 4);
    }
    static inline const QStringList listedRows = {u"K1|Petrović Petar"_s, u"K2|Petrović Petar"_s, u"K3|Jovanović Jovan"_s,
                                                  u"K12|Jovanović Jovan"_s};
    static inline const QString listedCount = u"UKUPNO: 4"_s;
    static inline const QString emptyBreed = u"Alpina"_s;
    static inline const QString emptyOffice = u"6"_s;
};

class KozeClosedLactations : public flockmilktest::ClosedLactationsFixture<MilkWindowTest, ClosedLactationTraits>
{
protected:
    void flock() override
    {
        owner("0004", "Ilić Ivan", 0, 0);
        run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M2' WHERE SH_VLASNIKA = '0003'"_s);
        run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M0' WHERE SH_VLASNIKA = '0004'"_s);
        goat("RS0000000004", "K4", "0003", 0);
        goat("RS0000000005", "K5", "0001", 0);
        goat("RS0000000006", "K6", "0004", 0);
        goat("RS0000000009", "J1", "0003", 0);   // the sire, under another owner
        goat("RS0000000012", "K12", "0002", 0);
        run(u"UPDATE {Ovce} SET RASA = 'Sanska', HB = 'HB' || TETOVIR WHERE ACS <> 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET RASA = 'Alpina' WHERE ACS = 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'J1', O_ID = 'RS0000000009', TETOVIR_M = 'M9', HBMAJKE = 'HBM9' "
            "WHERE ACS = 'RS0000000001'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'J2', O_ID = 'RS0000000077' WHERE ACS = 'RS0000000002'"_s);
        closed("RS0000000006", "0004", 2024, 1, "Z", day(2024, 3, 1), 90, 110);    // office 0
        closed("RS0000000012", "0002", 2024, 1, "Z", day(2024, 5, 1), 180, 240);
    }
};

FLOCK_CLOSED_LACTATIONS_CASES(KozeClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_BAD_DATES(KozeClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_UNKNOWN_CODES(KozeClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_LIST_CASE(KozeClosedLactations, ClosedLactationTraits)

TEST_P(KozeClosedLactations, OfficeZeroListsOnlyItsPlaces)
{
    periodAnswered();
    period(0);
    EXPECT_EQ(listed().first, QStringList{u"K6|Ilić Ivan"_s});
}

FLOCK_CLOSED_LACTATIONS_EMPTY_CASE(KozeClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_WIDE_AVERAGES(KozeClosedLactations, ClosedLactationTraits)

TEST_P(KozeClosedLactations, ThePrintGroupsThePresentOwnersWithTheirTotalsParentsAndSignatures)
{
    ASSERT_TRUE(flock::lactation::fillSeasonLactationOwners<ClosedLactationTraits::Tables>(*windows));
    // K1's sire's herd-book number comes from his own row, under another owner.
    report::testing::expectMatchesGolden(printed(QString()), QStringLiteral(HERDBOOK_TEST_DATA "/closedlactations.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeClosedLactations, HB_ENGINES);

} // namespace
