// The ewes that did not lamb in a period: who is listed, the list with its
// count and the print as text, narrowed by the list's query.

#include "planfixture.h"

#include "families/flock/matingplans/barrenfemales.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "reportgolden.h"

#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace ovce_plans_test {
namespace {

using namespace Qt::StringLiterals;
using namespace flock::matingplans;

// Sets up eight ewes that each try one rule of the list, a working period of the whole year 2024
// and a period dialog that answers at once. With that period B1, B4 and B8 are listed, and the
// tests below count on those three.
class Barren : public PlanTest
{
protected:
    // Both days belong to the period. The ewes' lambings are set against them: from - 1 is 31
    // December 2023 and to + 1 is 1 January 2025, one day outside on either side.
    const qint32 from = day(2024, 1, 1), to = day(2024, 12, 31);

    void SetUp() override
    {
        PlanTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // B7 belongs to this owner. She is living, adult and never lambed, so NEAKTIVAN is what
        // keeps her off the list.
        ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(*windows, [&](ovce::VLASNICI &r) {
            r.SH_VLASNIKA = u"0003"_s;
            r.IME = u"Neaktivni"_s;
            r.SH_MESTA = u"11000"_s;
            r.NEAKTIVAN = 1;
        }));
        // A 0 under lambed or culled means that it never happened. B8 shows that a lambing after
        // the period does not count as one in it: the rule is not simply a last lambing before the
        // first day.
        const struct { const char *id, *tattoo, *owner, *sex; qint32 lambed; qint32 culled; bool yearling; } ewes[] = {
            {"RS0000000201", "B1", "0001", "Ž", from - 1, 0, false},   // the day before: listed
            {"RS0000000202", "B2", "0001", "Ž", to, 0, false},         // the last day: not
            {"RS0000000203", "B3", "0002", "Ž", from, 0, false},       // the first day: not
            {"RS0000000204", "B4", "0002", "", 0, 0, false},           // no sex, no lambing: listed
            {"RS0000000205", "B5", "0001", "Ž", 0, 0, true},           // a yearling: not
            {"RS0000000206", "B6", "0001", "Ž", 0, from - 10, false},  // culled: not
            {"RS0000000207", "B7", "0003", "Ž", 0, 0, false},          // an inactive owner: not
            {"RS0000000208", "B8", "0002", "Ž", to + 1, 0, false},     // the day after: listed
        };
        int n = 0;
        for (const auto &e : ewes) {
            ASSERT_TRUE(animal({e.id, e.tattoo, e.owner, e.sex, day(2020, 3, 1), "PRAMENKA", e.culled},
                              [&](ovce::Ovce &o) { o.SILJEZE = e.yearling ? 1 : 0; o.KLASA = u"I"_s; }));
            // B4 to B7 get no lambing row at all, which is a different case from a lambing outside
            // the period.
            if (e.lambed) {
                // The counter moves only for ewes that lambed, so L1 to L4 go to B1, B2, B3 and
                // B8.
                ASSERT_TRUE(birth(u"L%1"_s.arg(++n), QString::fromLatin1(e.id), u"RS0000000010"_s, e.lambed - 150,
                                    e.lambed, u"J"_s, QString::fromLatin1(e.tattoo), QString::fromLatin1(e.owner)));
            }
        }
        // The period is read, changed and written back, so its other settings stay. It has to be
        // in the state beforehand, because the dialog registered below answers Completed without
        // setting any dates.
        ui::Period period = state->period();
        period.from = from;
        period.to = to;
        state->setPeriod(period);
        // The period dialog as completed with the period above.
        registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    }
};

TEST_P(Barren, ListsLivingAdultEwesOfActiveOwnersWithoutALambingInThePeriod)
{
    // The fill returns its error text, so an empty result means that it went through.
    EXPECT_TRUE(fillBarrenFemales(*windows, profile(), from, to).isEmpty());
    EXPECT_EQ(rows(u"SELECT IDG, SH_VLASNIKA, TETOVIR_GR, DATUMSMOTRE, KLASA FROM {SPISAKOJ} ORDER BY IDG"_s),
              (QStringList{u"RS0000000201|0001|B1|0|I"_s, u"RS0000000204|0002|B4|0|I"_s, u"RS0000000208|0002|B8|0|I"_s}));
    // Another period, the table built again: B1 lambed in it, B3 no longer did.
    EXPECT_TRUE(fillBarrenFemales(*windows, profile(), from - 1, from - 1).isEmpty());
    // On 31 December 2023 alone B1 drops out. B2, B3 and B8 lambed after that day and B4 never
    // did, which makes four. B5, B6 and B7 stay out, as their reasons do not depend on this
    // period.
    EXPECT_EQ(rows(u"SELECT TETOVIR_GR FROM {SPISAKOJ} ORDER BY TETOVIR_GR"_s),
              (QStringList{u"B2"_s, u"B3"_s, u"B4"_s, u"B8"_s}));
}

TEST_P(Barren, TheListCountsItsEwesAndItsQueryNarrowsThePrint)
{
    const ui::ProcedureCall c = caller();
    uitest::callAndAct<ui::ListWindow>(
        u"SpisakNeJagnjene"_s,
        [&](ui::ListWindow &w) {
            EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toLongLong(), 3);
            ASSERT_TRUE(w.setQuery(u"UPPER(SOJ:Sh_Vlasnika) = '0002'"_s));
            // Of the three, B4 and B8 belong to owner 0002 and B1 to 0001, so the total falls to 2
            // with the rows.
            EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toLongLong(), 2);
            EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        },
        [&] { return registry.call(u"SpisakNeJagnjene"_s, ui::RequestCode::None, c, frame.get()); });
    // Filled again after the window has closed, so the prints below do not depend on what its run
    // left in the table.
    ASSERT_TRUE(fillBarrenFemales(*windows, profile(), from, to).isEmpty());
    report::testing::expectMatchesGolden(rendered(*barrenFemalesPrint(*windows, profile(), from, to, QString())),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/IspisNeJagnjene.txt"));
    const QString narrowed =
        rendered(*barrenFemalesPrint(*windows, profile(), from, to, u"UPPER(SOJ:Sh_Vlasnika) = '0002'"_s));
    EXPECT_FALSE(narrowed.contains(u"B1"_s));
    // The printed total must follow the query as well: 2, not the 3 of the full list.
    EXPECT_TRUE(narrowed.contains(u"UKUPNO: | 2\n"_s)) << narrowed.toStdString();
}

// An owner whose place is not among the places: his name alone, no comma after it.
TEST_P(Barren, AnOwnerWithoutAPlaceLeavesNoLoneComma)
{
    ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(*windows, [&](ovce::VLASNICI &r) {
        r.SH_VLASNIKA = u"0004"_s;
        r.IME = u"Vlasnik 0004"_s;
        r.SH_MESTA = u"99999"_s;
    }));
    // No lambing is added for B9, so she is listed and her owner's name reaches the print.
    ASSERT_TRUE(animal({"RS0000000209", "B9", "0004", "Ž", day(2020, 3, 1), "PRAMENKA", 0}));
    ASSERT_TRUE(fillBarrenFemales(*windows, profile(), from, to).isEmpty());
    const QString printed = rendered(*barrenFemalesPrint(*windows, profile(), from, to, QString()));
    // The bar straight after the name shows that the cell ends there; the next check looks for the
    // comma anywhere in the print.
    EXPECT_TRUE(printed.contains(u"| B9 | Vlasnik 0004 |"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"Vlasnik 0004,"_s)) << printed.toStdString();
}

TEST_P(Barren, AnEmptyListCountsZeroAndCannotPrint)
{
    // A day in DATUMIZL takes a sheep out of the living, and here each one gets it, so the list
    // opens with no rows.
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {Ovce} SET DATUMIZL = 1"_s));
    const ui::ProcedureCall c = caller();
    uitest::callAndAct<ui::ListWindow>(
        u"SpisakNeJagnjene"_s,
        [&](ui::ListWindow &w) {
            EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toLongLong(), 0);
            EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
        },
        [&] { return registry.call(u"SpisakNeJagnjene"_s, ui::RequestCode::None, c, frame.get()); });
}

// The period dialog left without OK: no list opens and nothing is told.
TEST_P(Barren, APeriodDialogNotCompletedOpensNoList)
{
    // The dialog that SetUp registered under this name goes first, so that the call reaches the
    // one that cancels.
    registry.remove(u"OdDoDatuma"_s);
    int asked = 0;
    registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&asked](const ui::ProcedureCall &) {
                     ++asked;
                     return ui::ResponseCode::Cancelled;
                 });
    const ui::ProcedureCall c = caller();
    bool opened = false;
    uitest::callAndAct<ui::ListWindow>(
        u"SpisakNeJagnjene"_s, [&](ui::ListWindow &) { opened = true; },
        [&] { return registry.call(u"SpisakNeJagnjene"_s, ui::RequestCode::None, c, frame.get()); });
    // Shows that the run did get as far as the dialog; without it, a call that stopped earlier
    // would also leave the list unopened.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(u" / "_s).toStdString();
}

// Without the lambings the list cannot tell who lambed: it says so, what to
// do, the statement's mark and the engine's words, and lists what it holds.
TEST_P(Barren, AListWithoutTheLambingsTellsItIsNotRight)
{
    // With the table gone, the statement that reads the lambings fails on the engine itself, so
    // the message carries a real error.
    ASSERT_TRUE(dropTable(PJAG::def()));
    const ui::ProcedureCall c = caller();
    uitest::callAndAct<ui::ListWindow>(
        u"SpisakNeJagnjene"_s, [](ui::ListWindow &) {},
        [&] { return registry.call(u"SpisakNeJagnjene"_s, ui::RequestCode::None, c, frame.get()); });
    // Stops the test unless exactly one message came, as first() below needs a list that is not
    // empty.
    ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u" / "_s).toStdString();
    const QString told = shownMessages().first();
    EXPECT_TRUE(told.startsWith(u"Spisak nije sastavljen kako treba, pa je prazan ili netačan. Zatvorite spisak i "
                                "otvorite ga ponovo"_s))
        << told.toStdString();
    // The mark must begin a line of its own, and the next check makes sure that something follows
    // it: the engine's words.
    EXPECT_TRUE(told.contains(u"\n#B "_s)) << told.toStdString();
    EXPECT_FALSE(told.endsWith(u"#B "_s));
}

// Runs each test above once for each engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, Barren, HB_ENGINES);

} // namespace
} // namespace ovce_plans_test
