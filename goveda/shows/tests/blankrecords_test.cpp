// The blank commission records over Goveda's tables on each engine: place P1
// with owners 0001 (a cow scored 7.5, a heifer, a bull of 400 days, a culled
// cow) and 0002 (a suckler cow whose dam is missing) and an inactive owner
// 0003; the place members, the owner members by herd kind, the recorded
// scores only when chosen, each owner's count.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/shows/blankrecords.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include "showtestsupport.h"

namespace {

using namespace Qt::StringLiterals;

// A fixed day instead of today, so that ages, and with them the stored expected text, do not
// change from one run to the next.
const qint32 kFormDay = core::dayNumber(2025, 5, 15);

TEST(GovedaBlankRecords, AgeOnTheShowDay)
{
    // The expected pairs follow from years of 365 days and the rest in months of 31. 400 days are
    // one year and 35 days, which hold one month; 364 days hold no year and 364 / 31 = 11 months,
    // where dividing by 30 would give 12.
    const struct { int days, years, months; } cases[] = {{400, 1, 1}, {364, 0, 11}, {0, 0, 0}};
    for (const auto &c : cases) {
        const goveda::BlankAge age = goveda::blankAge(kFormDay - c.days, kFormDay);
        EXPECT_EQ(age.years, c.years) << c.days;
        EXPECT_EQ(age.months, c.months) << c.days;
    }
}

// Gives each test a new set of rows on one engine. What a report shows is steered by three things
// outside its arguments: the report day in the application state, the choice held by
// blankRecordChoice(), and the place or owner code standing in the session's records.
class GovedaBlankRecordsTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base's SetUp returns only from that function, so it has
        // to be asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        // The period is taken out, changed and put back: editing the local object alone would
        // leave the state with its former report day.
        ui::Period period = state->period();
        period.reportDate = kFormDay;
        period.breed.clear();
        state->setPeriod(period);
        // The choice outlives a single test, so it is reset here; otherwise the owner test's
        // scores and herd kind would carry over into whichever test runs next.
        goveda::blankRecordChoice() = {};
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.NAZIV1 = u"ROO Kraljevo"_s;
        });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = u"P1"_s;
            m.NAZIV = u"Vitanovac"_s;
            m.SH_SLUZBE = 1;
        });
        // The first element is spelled as a pair to fix the element type; the braces after it
        // convert to that. The number is the inactive flag, set for 0003 alone.
        for (const auto &[code, inactive] : {std::pair{u"0001"_s, 0}, {u"0002"_s, 0}, {u"0003"_s, 1}})
            datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
                v.SH_VLASNIKA = code;
                v.SH_MESTA = u"P1"_s;
                v.IME = u"Vlasnik "_s + code;
                v.ADRESA = u"Kraljevačkih žrtava 12"_s;
                v.TELEFON1 = u"036 123456"_s;
                v.TELEFON2 = u"064 123456"_s;
                v.NEAKTIVAN = quint8(inactive);
            });
        // The only animal with scores, which makes 7.5 and IA usable as proof of whether recorded
        // scores are printed.
        animal(u"C1"_s, u"0001"_s, [](goveda::GRLA &g) {
            g.OKVIR = 7.5;
            g.KLASA = u"IA"_s;
            g.RB = u"77"_s;
        });
        animal(u"H1"_s, u"0001"_s, [](goveda::GRLA &g) {
            g.JUNICA = 1;
            g.IDM2 = u"RS987654321098"_s;
        });
        // Overrides the 1000 days that animal() sets, so that 400 days print as one year and one
        // month.
        animal(u"B1"_s, u"0001"_s, [](goveda::GRLA &g) {
            g.POL = u"M"_s;
            g.DATUM = kFormDay - 400;
        });
        // Same owner as the three living animals, so if the culled one were let through it would
        // also raise that owner's total from 3 to 4.
        animal(u"X1"_s, u"0001"_s, [](goveda::GRLA &g) { g.STATUS = u"I"_s; });
        // NOPE matches no animal in the register, which leaves only the dam's register number 55
        // to print.
        animal(u"D1"_s, u"0002"_s, [](goveda::GRLA &g) {
            g.VRSTA = u"Dojilje"_s;
            g.IDM = u"NOPE"_s;
            g.RBMAJKE = u"55"_s;
        });
        // A living animal: what keeps it off the record is its owner being inactive, not its own
        // status.
        animal(u"N1"_s, u"0003"_s);
        // The place test sets no selection of its own and relies on this code.
        session->record<goveda::MESTA>().SH_MESTA = u"P1"_s;
    }
    void TearDown() override
    {
        // The state goes before the engine, the reverse of how SetUp builds them. TearDown also
        // runs after a skipped SetUp, when state is still null and reset() does nothing.
        state.reset();
        EngineTest::TearDown();
    }
    // Adds a living female fattening animal of 1000 days at place P1. The fill function runs last,
    // so whatever it sets replaces these defaults.
    void animal(const QString &idg, const QString &owner, const std::function<void(goveda::GRLA &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = idg;
            g.SH_VLASNIKA = owner;
            g.SH_MESTA = u"P1"_s;
            g.RASA = u"ANGUS"_s;
            g.VRSTA = u"Tovne"_s;
            g.POL = u"Z"_s;
            g.DATUM = kFormDay - 1000;
            if (fill)
                fill(g);
        }));
    }
    // Runs the named member's record and returns its text, checking titles, outcome and layout on
    // the way. It uses EXPECT because the ASSERT macros need a function that returns nothing. A
    // name not in the list gives an empty string, so a test should also look for a text that must
    // be present.
    QString print(const QString &name)
    {
        for (const goveda::BlankRecordMember &m : goveda::blankRecordMembers())
            if (m.name == name) {
                report::testing::CheckedPages text;
                const auto record = goveda::blankRecord(*session, m);
                EXPECT_EQ(record->controller().progressTitle(), u"Report GRLA"_s);
                EXPECT_EQ(record->definition().title, u"GRLA Report"_s);
                EXPECT_EQ(record->runTo(text), report::ReportOutcome::Completed);
                EXPECT_TRUE(text.faults.isEmpty()) << name.toStdString() << ": " << text.faults.join(u'\n').toStdString();
                return text.text();
            }
        return QString();
    }

    std::unique_ptr<ui::AppState> state;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaBlankRecordsTest, HB_ENGINES);

// Shows who is let in across both active owners at once: four animals printed, X1 left out by its
// status and N1 by its owner.
TEST_P(GovedaBlankRecordsTest, PlaceMembersPrintTheLivingAnimalsOfActiveOwners)
{
    const QString all = print(u"ZapisnikKraveMS"_s);
    for (const char *idg : {"C1", "H1", "B1", "D1"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(idg))) << idg;
    EXPECT_FALSE(all.contains(u"X1"_s));
    EXPECT_FALSE(all.contains(u"N1"_s));
    EXPECT_TRUE(all.contains(u"junica"_s));
    EXPECT_TRUE(all.contains(u"muško"_s));
    EXPECT_TRUE(all.contains(u"RB:77"_s));
    EXPECT_TRUE(all.contains(u"RS987654321098"_s)) << "the dam's identifier whole";
    EXPECT_TRUE(all.contains(u"| 01 | 01"_s)) << all.toStdString();   // 400 days: a year and a month
    EXPECT_FALSE(all.contains(u"7.5"_s));   // no scores unless chosen
    // C1, H1 and B1 make the 3 of owner 0001, and D1 alone the 1 of owner 0002, so the totals are
    // kept per owner and not for the place.
    EXPECT_TRUE(all.contains(u"Ukupno grla: | 3"_s));
    EXPECT_TRUE(all.contains(u"Ukupno grla: | 1"_s));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/blankrecordplace.txt"));
    // The two narrower members split the herd by the heifer flag: H1 has JUNICA set and C1 has
    // not.
    const QString cows = print(u"BlankoZapisnikK"_s);
    EXPECT_FALSE(cows.contains(u"H1"_s));
    EXPECT_TRUE(cows.contains(u"C1"_s));
    const QString heifers = print(u"BlankoZapisnikJ"_s);
    EXPECT_TRUE(heifers.contains(u"H1"_s));
    EXPECT_FALSE(heifers.contains(u"C1"_s));
}

// The organisation's name, address and place head every page at 10 pt, 3 mm into the page
// header, in up to 35 characters that stand clear of the title and the heading line.
TEST_P(GovedaBlankRecordsTest, TheLetterheadPrintsAtTenPoints)
{
    // The first two values are longer than 35 characters on purpose. The name has 42 and is cut to
    // "Poljoprivredna stručna služba Mačva", which is exactly 35.
    const std::pair<const char *, QString> letterhead[] = {
        {"NAZIVFIRME", u"Poljoprivredna stručna služba Mačva d.o.o."_s},
        {"ADRESA", u"Bulevar kralja Aleksandra Karađorđevića 1"_s},
        {"MESTO", u"15000 Šabac"_s}};
    for (const auto &[name, value] : letterhead)
        state->setSetting(QString::fromLatin1(name), value);
    report::PageCollector pages;
    ASSERT_EQ(goveda::blankRecord(*session, goveda::blankRecordMembers().first())->runTo(pages), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    EXPECT_EQ(report::layoutFaults(pages.pages.first()), QStringList());
    // The lines stand 5 mm apart, so the three tops are expected at 8, 13 and 18.
    double y = 8;
    for (const auto &[name, value] : letterhead) {
        SCOPED_TRACE(name);
        // The search asks whether the full value starts with the printed text, not the reverse,
        // since the print may be cut short. Blank items are passed over first, because every
        // string starts with an empty one.
        const auto shown = std::find_if(pages.pages.first().items.cbegin(), pages.pages.first().items.cend(),
                                        [&](const report::PlacedItem &p) { return !p.text.trimmed().isEmpty() && value.startsWith(p.text.trimmed()); });
        ASSERT_NE(shown, pages.pages.first().items.cend());
        EXPECT_EQ(shown->text.trimmed(), value.left(35));
        EXPECT_EQ(shown->rect.topLeft(), QPointF(9, y));
        EXPECT_EQ(shown->font.points, 10);
        y += 5;
    }
}

TEST_P(GovedaBlankRecordsTest, OwnerMembersByHerdKindWithTheRecordedScores)
{
    // Turns the recorded scores on and narrows the print to suckler cows; the owner then comes
    // from the session's VLASNICI record.
    goveda::blankRecordChoice() = {true, u"Dojilje"_s};
    session->record<goveda::VLASNICI>().SH_VLASNIKA = u"0002"_s;
    const QString suckler = print(u"BlankoZapisnikKJV"_s);
    EXPECT_TRUE(suckler.contains(u"D1"_s));
    EXPECT_TRUE(suckler.contains(u"RB:55"_s)) << "the dam is missing: her register number";
    EXPECT_TRUE(suckler.contains(u"Dojilje"_s));
    session->record<goveda::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // C1 belongs to this owner but is a fattening animal, so the herd kind alone keeps it out.
    EXPECT_FALSE(print(u"BlankoZapisnikKJV"_s).contains(u"C1"_s));
    // Only the kind is replaced. The scores stay switched on from the start of the test, and with
    // all kinds allowed C1 comes back with its 7.5 and IA.
    goveda::blankRecordChoice().kind = u"Sve"_s;
    const QString scored = print(u"BlankoZapisnikKV"_s);
    EXPECT_TRUE(scored.contains(u"7.5"_s));
    EXPECT_TRUE(scored.contains(u"IA"_s));
    // Also of owner 0001 and of an allowed kind, so H1 is missing because this member leaves
    // heifers out.
    EXPECT_FALSE(scored.contains(u"H1"_s));
}

} // namespace
