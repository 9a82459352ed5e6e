// The closed lactations of a period, an office and a breed: the period
// window, the list (both ends of the period, closed ones only, the present
// owner, the owner codes filled in) and its print per owner with the
// parents, the totals and the signatures.

#include "milkwindowfixture.h"

#include "ovce/milk-recording/milkrecording_p.h"

#include "families/flock/tests/milkrecording/flockclosedlactationsfixture.h"

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;

struct ClosedLactationTraits
{
    using Tables = ovce::Internal::LactationTables;
    using Office = ovce::Sluzbe;
    using Breed = ovce::Rase;
    using Place = ovce::MESTA;
    static inline const QString breed = u"Lakon"_s;
    static std::span<const flockmilktest::ClosedPlace> places()
    {
        static const flockmilktest::ClosedPlace p[] = {{"M1", "Sombor", 5}, {"M2", "Apatin", 6}};
        return p;
    }
    static flock::lactation::SeasonSheetTexts sheetTexts() { return {u"OVCE"_s, u"Ovce"_s, QString()}; }
    // An end before the start is told, and the window stays open.
    static QStringList refusedPeriod() { return {u"\"Do datuma\" je pre \"Od datuma\"!"_s}; }
    // The closing day centred, no "&Help".
    static constexpr Qt::Alignment closingAlignment = Qt::AlignHCenter;
    static constexpr bool helpShown = false;
    static inline const QString typedId = u"0003"_s;
    static void narrowed(ui::ListWindow &) {}
    static inline const QStringList listedRows = {u"E1|Petrović Petar"_s, u"E2|Petrović Petar"_s, u"E3|Jovanović Jovan"_s};
    static inline const QString listedCount = u"UKUPNO: 3"_s;
    static inline const QString emptyBreed = u"Cigaja"_s;
    static inline const QString emptyOffice;
};

class OvceClosedLactations : public flockmilktest::ClosedLactationsFixture<MilkWindowTest, ClosedLactationTraits>
{
protected:
    void flock() override
    {
        ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(*session, [](ovce::VLASNICI &v) {
            v.SH_VLASNIKA = u"0003"_s;
            v.IME = u"Marković Marko"_s;
            v.SH_MESTA = u"M2"_s;
        }));
        ewe("RS0000000004", "E4", "0003", 0);
        ewe("RS0000000005", "E5", "0001", 0);
        ewe("RS0000000009", "O1", "0001", 0);
        run(u"UPDATE {Ovce} SET RASA = 'Lakon', HB = 'HB' || TETOVIR WHERE ACS <> 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET RASA = 'Pramenka' WHERE ACS = 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'O1', TETOVIR_M = 'M9', HBMAJKE = 'HBM9' WHERE ACS = 'RS0000000001'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'O2', O_ID = 'RS0000000077' WHERE ACS = 'RS0000000002'"_s);
    }
};

FLOCK_CLOSED_LACTATIONS_CASES(OvceClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_BAD_DATES(OvceClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_UNKNOWN_CODES(OvceClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_LIST_CASE(OvceClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_EMPTY_CASE(OvceClosedLactations, ClosedLactationTraits)

FLOCK_CLOSED_LACTATIONS_WIDE_AVERAGES(OvceClosedLactations, ClosedLactationTraits)

TEST_P(OvceClosedLactations, ThePrintGroupsThePresentOwnersWithTheirTotalsParentsAndSignatures)
{
    ASSERT_TRUE(flock::lactation::fillSeasonLactationOwners<ClosedLactationTraits::Tables>(*windows));
    report::testing::expectMatchesGolden(printed(QString()), QStringLiteral(HERDBOOK_TEST_DATA "/closedlactations.txt"));
    // Under a query the whole print's count is the owners' left.
    const QString narrowed = printed(u"OVC:TETOVIR <> 'E2'"_s);
    EXPECT_EQ(narrowed.count(u"UKUPNO ZA SVE:"_s), 1);
    EXPECT_TRUE(narrowed.contains(u"UKUPNO: | 2 | 220 | 330"_s)) << narrowed.toStdString();
}

// "&KONTROLE" opens the test days of the highlighted lactation, which the
// test-day list finds in the lactations' buffer.
TEST_P(OvceClosedLactations, TheTestDaysButtonOpensTheHighlightedLactation)
{
    periodAnswered();
    QStringList opened;
    registry.remove(u"VidiKMLEKO"_s);
    registry.add({u"VidiKMLEKO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                  [&opened](const ui::ProcedureCall &call) {
                      const ovce::KPROIZ &l = call.session->record<ovce::KPROIZ>();
                      opened << l.ID.trimmed() + u"/"_s + QString::number(l.GODINA) + u"/"_s + QString::number(l.RBLAKT);
                      return ui::ResponseCode::Completed;
                  }});
    listed([](ui::ListWindow &list) {
        for (const int row : {1, 2}) {
            list.list()->setCurrentIndex(row);
            list.runAction(u"testDays"_s);
        }
    });
    EXPECT_EQ(opened, (QStringList{u"RS0000000002/2024/1"_s, u"RS0000000003/2023/1"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceClosedLactations, HB_ENGINES);

} // namespace
