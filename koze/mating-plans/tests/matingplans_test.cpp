// Koze's mating plans on each engine: the quarter rule on one day (its
// table, day 0 and the quarters that hold no day); the quarter dialog
// showing the working year, passing any digit on and writing only on OK,
// no copies taken as one; a doe in one plan of a from-day only, whatever the
// buck, and a plan with does that cannot be deleted.

#include "planfixture.h"

#include "families/flock/matingplans/planyear.h"
#include "families/flock/matingplans/quarterchoice.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

namespace {

using flock::matingplans::chosenYearQuarter;
using flock::matingplans::setChosenYearQuarter;

using koze_plans_test::day;

// The mating plans' fixture of Koze's plans tests (planfixture.h).
class KozeMatingPlans : public koze_plans_test::PlanTest
{
protected:
    // Runs the dialog, types into its fields and presses `button`.
    ui::ResponseCode dialog(const QString &quarter, const QString &copies, const QString &button, int *copiesOut,
                            QString *yearShown = nullptr)
    {
        const ui::ProcedureCall c = caller();
        // The second lambda opens the dialog and yields the response; the first acts on the window
        // while it is open, so it has to end by pressing a button.
        return uitest::callAndAct<ui::WindowController>(
            u"OdaberiKvartal"_s,
            [&](ui::WindowController &w) {
                // Read before anything is typed or pressed, so this is the year the dialog itself
                // put in the field.
                if (yearShown)
                    *yearShown = w.widget()->findChild<QLineEdit *>(u"year"_s)->text();
                w.widget()->findChild<QLineEdit *>(u"quarter"_s)->setText(quarter);
                // toInt() gives 0 for text that is no number, so a bad copies string would arrive
                // here as no copies.
                w.widget()->findChild<QSpinBox *>(u"copies"_s)->setValue(copies.toInt());
                w.widget()->findChild<QPushButton *>(button)->click();
            },
            [&] {
                ui::ProcedureCall d = c;
                d.name = u"OdaberiKvartal"_s;
                return flock::matingplans::askYearQuarter(d, copiesOut, true);
            });
    }
};

// A plan year begins on 1 October of the year before: 2024/1 is October to December 2023, 1
// February 2024 falls in 2024/2, 1 April in 2024/3, and 30 September 2024 still belongs to 2024/4.
TEST_P(KozeMatingPlans, TheQuarterRuleOnOneDay)
{
    const flock::matingplans::QuarterDays q1 = flock::matingplans::quarterDays(2024, 1);
    EXPECT_EQ(q1.from, day(2023, 10, 1));
    EXPECT_EQ(q1.to, day(2023, 12, 31));
    // Both ends of a quarter belong to it: 1 October and 31 December 2023 are in 2024/1, 30
    // September is not. Quarters 0, 5 and 9 hold no day. Day 0 is refused even for 1801/1, which
    // runs from October to December 1800.
    struct Case { qint32 on; int year, quarter; bool in; } cases[] = {
        {day(2023, 11, 15), 2024, 1, true},  {day(2024, 11, 15), 2024, 1, false},
        {day(2023, 11, 15), 2023, 1, false}, {day(2023, 11, 15), 2023, 4, false},
        {day(2023, 10, 1), 2024, 1, true},   {day(2023, 12, 31), 2024, 1, true},
        {day(2023, 9, 30), 2024, 1, false},  {day(2024, 2, 1), 2024, 2, true},
        {day(2024, 2, 1), 2024, 1, false},   {day(2024, 2, 1), 2024, 3, false},
        {day(2024, 4, 1), 2024, 2, false},   {day(2024, 4, 1), 2024, 3, true},
        {day(2024, 9, 30), 2024, 4, true},   {day(2024, 2, 1), 2024, 0, false},
        {day(2024, 2, 1), 2024, 5, false},   {day(2024, 2, 1), 2024, 9, false},
        {0, 2024, 1, false},                 {0, 1801, 1, false},
    };
    int refused = 0;
    for (const Case &c : cases) {
        EXPECT_EQ(flock::matingplans::checkQuarterDay(c.on, c.year, c.quarter, frame.get()), c.in)
            << c.on << " " << c.year << "/" << c.quarter;
        refused += c.in ? 0 : 1;
    }
    // One message for each refusal and none for an accepted day: 12 of the 18 cases are refused,
    // so 12 messages are expected.
    EXPECT_EQ(messages->messages().size(), refused);
    for (const ui::MessageRequest &m : messages->messages())
        EXPECT_EQ(m.text, u"Datum nije odabranom kvartalu!"_s);
}

TEST_P(KozeMatingPlans, TheQuarterDialogShowsTheWorkingYearAndWritesOnlyOnOk)
{
    state->setSetting(u"GODINA"_s, u"2024"_s);
    // Differs from the working year on purpose: a dialog that showed the last choice would give
    // 2019 instead of 2024.
    setChosenYearQuarter({2019, 3});
    // Neither the 5 typed below nor the 1 that stands for no copies, so any write to it shows.
    int copies = 4;
    QString year;
    // Cancel keeps what was chosen before, whatever was typed.
    EXPECT_EQ(dialog(u"2"_s, u"5"_s, u"cancel"_s, &copies, &year), ui::ResponseCode::Cancelled);
    EXPECT_EQ(year, u"2024"_s);
    EXPECT_EQ(chosenYearQuarter().year, 2019);
    EXPECT_EQ(chosenYearQuarter().quarter, 3);
    EXPECT_EQ(copies, 4);
    // Any digit is passed on as typed; no copies are one.
    EXPECT_EQ(dialog(u"7"_s, u"0"_s, u"ok"_s, &copies), ui::ResponseCode::Completed);
    // The helper types no year, so 2024 comes from the field as the dialog filled it and replaces
    // 2019.
    EXPECT_EQ(chosenYearQuarter().year, 2024);
    // The dialog sets no upper limit of 4 on the quarter; turning away a quarter that holds no day
    // is left to checkQuarterDay.
    EXPECT_EQ(chosenYearQuarter().quarter, 7);
    EXPECT_EQ(copies, 1);
    // The working year again, the quarter last chosen.
    state->setSetting(u"GODINA"_s, u"2025"_s);
    const ui::ProcedureCall c = caller();
    QString quarter;
    // Opened through the registry by name this time, not through askYearQuarter, so the
    // procedure's registration is exercised as well.
    uitest::callAndAct<ui::WindowController>(
        u"OdaberiKvartal"_s,
        [&](ui::WindowController &w) {
            year = w.widget()->findChild<QLineEdit *>(u"year"_s)->text();
            quarter = w.widget()->findChild<QLineEdit *>(u"quarter"_s)->text();
            // The copies in a spin box of one digit.
            const QSpinBox *copiesBox = w.widget()->findChild<QSpinBox *>(u"copies"_s);
            // Guards the pointer for the two checks below. ASSERT_TRUE returns from this lambda
            // only, not from the whole test.
            ASSERT_TRUE(copiesBox);
            EXPECT_EQ(copiesBox->minimum(), 0);
            EXPECT_EQ(copiesBox->maximum(), 9);
            EXPECT_EQ(w.widget()->findChild<QPushButton *>(u"ok"_s)->toolTip(), u"Accept operation"_s);
            EXPECT_EQ(w.widget()->findChild<QPushButton *>(u"cancel"_s)->toolTip(), u"Cancel Operation"_s);
            w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
        },
        [&] { return registry.call(u"OdaberiKvartal"_s, ui::RequestCode::None, c, frame.get()); });
    EXPECT_EQ(year, u"2025"_s);
    // The 7 kept by the OK above; the cancelled first run typed 2, which must not turn up here.
    EXPECT_EQ(quarter, u"7"_s);
}

// A quarter that does not read is refused naming the field, the dialog left
// open and nothing kept (read as 0, the lists took the whole year).
TEST_P(KozeMatingPlans, TheQuarterDialogRefusesAValueThatDoesNotRead)
{
    state->setSetting(u"GODINA"_s, u"2024"_s);
    setChosenYearQuarter({2019, 3});
    // The copies are valid in both cases, so the refusal can only come from the quarter.
    const struct { const char *quarter, *copies; QString refusal; } cases[] = {
        {"x", "1", u"KVARTAL: „x“ nije ispravan broj."_s},
        {"-", "2", u"KVARTAL: „-“ nije ispravan broj."_s},
    };
    for (const auto &c : cases) {
        // Messages pile up over the cases, so the count before the call is also the index of the
        // new message.
        const qsizetype shown = messages->messages().size();
        int copies = 4;
        // Only OK is pressed, yet the response is Cancelled: a refused OK does not complete the
        // dialog, and the three values checked below keep what they held before.
        EXPECT_EQ(dialog(QString::fromLatin1(c.quarter), QString::fromLatin1(c.copies), u"ok"_s, &copies),
                  ui::ResponseCode::Cancelled);
        // Has to stop the test on failure, as the next line reads the message at index `shown`.
        ASSERT_EQ(messages->messages().size(), shown + 1) << c.quarter;
        EXPECT_EQ(messages->messages().at(shown).text, c.refusal);
        EXPECT_EQ(chosenYearQuarter().year, 2019);
        EXPECT_EQ(chosenYearQuarter().quarter, 3);
        EXPECT_EQ(copies, 4);
    }
}

// The dialog's year typed in two digits is the year a date's two digits are;
// one of three digits is refused naming the field, nothing kept.
TEST_P(KozeMatingPlans, TheQuarterDialogsYearInTwoDigitsIsTheYearADateReads)
{
    state->setSetting(u"GODINA"_s, u"2024"_s);
    setChosenYearQuarter({2019, 3});
    // Unlike dialog(), this types the year too. Quarter and copies get valid values, so a refusal
    // can only be about the year.
    const auto typeYear = [this](const QString &typed) {
        const ui::ProcedureCall c = caller();
        int copies = 4;
        return uitest::callAndAct<ui::WindowController>(
            u"OdaberiKvartal"_s,
            [&](ui::WindowController &w) {
                w.widget()->findChild<QLineEdit *>(u"year"_s)->setText(typed);
                w.widget()->findChild<QLineEdit *>(u"quarter"_s)->setText(u"2"_s);
                w.widget()->findChild<QSpinBox *>(u"copies"_s)->setValue(1);
                w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            },
            [&] {
                ui::ProcedureCall d = c;
                d.name = u"OdaberiKvartal"_s;
                return flock::matingplans::askYearQuarter(d, &copies, true);
            });
    };
    const qsizetype shown = messages->messages().size();
    EXPECT_EQ(typeYear(u"202"_s), ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages->messages().size(), shown + 1);
    EXPECT_EQ(messages->messages().at(shown).text,
              u"GODINA: „202“ nije ispravna godina. Upišite godinu sa četiri cifre (2025) ili sa poslednje dve (25)."_s);
    EXPECT_EQ(chosenYearQuarter().year, 2019);
    EXPECT_EQ(typeYear(u"25"_s), ui::ResponseCode::Completed);
    // The working year is 2024 and the earlier choice 2019, so 2025 can only have come from the
    // typed 25.
    EXPECT_EQ(chosenYearQuarter().year, 2025);
}

// A planned line is unique by doe and from-day, with the buck playing no part. The test first has
// a second buck's line for the same doe refused, then uses the result: one plan with a doe and one
// without, to be deleted in turn.
TEST_P(KozeMatingPlans, ADoeStandsInOnePlanOfAFromDayAndAPlanWithDoesStays)
{
    data::Session &s = *session;
    for (const char *buck : {"RKB1", "RKB2"})
        ASSERT_TRUE(datatest::insertRow<koze::Ovce>(s, [&](koze::Ovce &o) {
            o.ACS = QString::fromLatin1(buck);
            o.POL = u"M"_s;
        }));
    const qint32 from = day(2023, 10, 5);
    for (const char *buck : {"RKB1", "RKB2"})
        ASSERT_TRUE(datatest::insertRow<koze::SPARN>(s, [&](koze::SPARN &n) {
            n.ID = QString::fromLatin1(buck);
            n.GODINA = 2024;
            n.KVARTAL = 1;
            n.ODDANA = from;
            // Days are plain numbers, so this is 30 days on: 5 October gives 4 November 2023.
            n.DODANA = from + 30;
        }));
    data::TableAccess &lines = windows->access<koze::SPARS>();
    ASSERT_TRUE(lines.open());
    auto line = [&](const char *buck) {
        koze::SPARS &l = windows->record<koze::SPARS>();
        // The record is the one shared buffer that insert() writes from; clearing it keeps values
        // of the previous line out of the next.
        l = koze::SPARS();
        l.ID = QString::fromLatin1(buck);
        l.GODINA = 2024;
        l.KVARTAL = 1;
        l.ODDANA = from;
        l.ID_OVCE = u"RKD1"_s;
        return bool(lines.insert());
    };
    ASSERT_TRUE(line("RKB1"));
    // Only the buck differs from the line just inserted, so the refusal rests on the doe and
    // from-day they share.
    EXPECT_FALSE(line("RKB2"));
    // Deletion goes through the relations, not the plain table access, because it is there that a
    // plan's lines are looked at before it goes.
    data::TableRelations &plans = windows->relations<koze::SPARN>();
    ASSERT_TRUE(plans.open());
    koze::SPARN &plan = windows->record<koze::SPARN>();
    // RKB1 holds the doe, so his plan stays; RKB2's line was refused above, which leaves his plan
    // empty and free to be removed.
    for (auto [buck, removed] : {std::pair{"RKB1", false}, std::pair{"RKB2", true}}) {
        plan.ID = QString::fromLatin1(buck);
        plan.GODINA = 2024;
        plan.KVARTAL = 1;
        plan.ODDANA = from;
        // The fetch finds the plan by the key fields just set in the buffer, and remove() then
        // acts on that record; a failed fetch must stop the test before it.
        ASSERT_TRUE(windows->access<koze::SPARN>().fetch(koze::SPARN::Key::PO_ID)) << buck;
        EXPECT_EQ(bool(plans.remove()), removed) << buck;
    }
}

// Runs each TEST_P above once for every engine in HB_ENGINES; without an instantiation none of
// them would run.
INSTANTIATE_TEST_SUITE_P(Engines, KozeMatingPlans, HB_ENGINES);

} // namespace
