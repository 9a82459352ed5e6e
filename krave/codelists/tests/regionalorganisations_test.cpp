// Regional organisations: the list's grey unlinked rows and its work buttons,
// the form with its link to the central list, delete refused while places
// belong to the organisation, and picking.

#include "codelistsfixture.h"

#include "krave_dict/tables/Sluzbe.h"

#include "krave/codelists/kravecodelistvalues.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formfield.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using namespace codelists_test;

namespace {

class RegionalOrganisationsTest : public CodeListFixture
{
};

// Walks one organisation, code 7, through insert, link and change. Each whenOpen is set before the
// click that opens its window, so the steps are waiting when the window comes up.
TEST_F(RegionalOrganisationsTest, InsertPrimesNSChangeLinksToTheCentralList)
{
    ui::ListWindow *list = startList(u"BrowseSluzbe"_s);
    // A null list ends the test here; the lines below dereference it.
    ASSERT_TRUE(list);
    // Unlinked organisations are grey.
    EXPECT_FALSE(list->list()->row(0)->colours.text.isValid());
    // An invalid text colour means the row has none of its own. Row 0 is the linked case, row 1
    // the unlinked one.
    EXPECT_EQ(list->list()->row(1)->colours.text, QColor(0x80, 0x80, 0x80));

    whenOpen(u"UpdateSluzbe"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        // Read before anything is entered, so NS can only come from the form's own priming.
        EXPECT_EQ(form.fieldByPrompt(u"G.O.O."_s)->displayText(), u"NS"_s);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"7"_s));
        // The code is shown padded to two digits, while the queries below look for the number 7:
        // the list is searched by "07", the database by 7.
        EXPECT_EQ(form.fieldByPrompt(u"Šifra"_s)->displayText(), u"07"_s);
        EXPECT_TRUE(enter(form, u"Naziv"_s, u"PSS Kikinda"_s));
        EXPECT_TRUE(enter(form, u"Godina (smotra)"_s, u"2025"_s));
        EXPECT_TRUE(enter(form, u"GOTOV ZAPISNIK"_s, u"1"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"insert"_s);
    EXPECT_EQ(scalar(u"SELECT NS_BG FROM {Sluzbe} WHERE SH_SLUZBE = 7"_s).toString(), u"NS"_s);
    EXPECT_EQ(scalar(u"SELECT GODINA FROM {Sluzbe} WHERE SH_SLUZBE = 7"_s).toInt(), 2025);
    EXPECT_EQ(scalar(u"SELECT GOTOVO FROM {Sluzbe} WHERE SH_SLUZBE = 7"_s).toInt(), 1);
    // The highlight lands on the inserted row, which is why the later change click needs no moveTo
    // to reach organisation 7.
    EXPECT_EQ(list->list()->current()->texts.value(0), u"07"_s);
    EXPECT_TRUE(list->list()->current()->colours.text.isValid());

    // Linked through the small button, the row shows normally; Close keeps the link.
    whenOpen(u"UpdateSluzbe"_s, [this](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        auto *link = form.widget()->findChild<QPushButton *>(u"chooseRoo"_s);
        // ASSERT inside a lambda leaves only the lambda, not the test. The checks after the change
        // click would still run and fail on their own.
        ASSERT_TRUE(link);
        // The picker opens from within the form, so its handler is set here, just ahead of the
        // link button's click.
        whenOpen(u"BrowseROO"_s, [](ui::WindowController &picker) {
            auto &l = static_cast<ui::ListWindow &>(picker);
            EXPECT_EQ(l.window()->windowTitle(), u"Šifarnik ROO"_s);
            EXPECT_FALSE(l.button(u"insert"_s)->isVisible());
            ASSERT_TRUE(moveTo(&l, u"12"_s));
            l.button(u"select"_s)->click();
        });
        link->click();
        // The second opening gets an empty handler and nothing is selected in it. The 12 read
        // afterwards must therefore be left from the first opening.
        whenOpen(u"BrowseROO"_s, {});
        link->click();
        EXPECT_EQ(form.fieldByPrompt(u"ID ROO:"_s)->displayText(), u"12"_s);
        // Replaces the primed NS, to show that the priming is a starting value the user can
        // change.
        EXPECT_TRUE(enter(form, u"G.O.O."_s, u"BG"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"change"_s);
    EXPECT_EQ(scalar(u"SELECT IDROO_G FROM {Sluzbe} WHERE SH_SLUZBE = 7"_s).toInt(), 12);
    EXPECT_EQ(scalar(u"SELECT NS_BG FROM {Sluzbe} WHERE SH_SLUZBE = 7"_s).toString(), u"BG"_s);
    // The same row had a colour after the insert; with IDROO_G now 12 it has none.
    EXPECT_FALSE(list->list()->current()->colours.text.isValid());
}

TEST_F(RegionalOrganisationsTest, ViewedTheLinkButtonIsDisabled)
{
    ui::ListWindow *list = startList(u"BrowseSluzbe"_s);
    whenOpen(u"UpdateSluzbe"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_EQ(form.window()->windowTitle(), u"View Record"_s);
        EXPECT_FALSE(form.widget()->findChild<QPushButton *>(u"chooseRoo"_s)->isEnabled());
        EXPECT_TRUE(form.fieldByPrompt(u"Naziv"_s)->isReadOnly());
    });
    click(list, u"view"_s);
}

TEST_F(RegionalOrganisationsTest, DeleteIsRefusedWhilePlacesBelongToTheOrganisation)
{
    ui::ListWindow *list = startList(u"BrowseSluzbe"_s);
    click(list, u"delete"_s);
    // Also guards the last() below, which must not be called on an empty list.
    ASSERT_GE(messages->messages().size(), 2);
    EXPECT_EQ(messages->messages().last().caption, u"Referential Integrity Delete Error"_s);
    EXPECT_EQ(count(krave::Sluzbe::def()), 2);

    // The counter-case: organisation 9 raises the count from 2 to 3, and its delete brings it back
    // to 2.
    addOrganisation(9, u"PSS bez mesta"_s, 0);
    // The row was added behind the list's back, so without a refresh moveTo could not count on
    // finding "09".
    list->list()->refresh();
    ASSERT_TRUE(moveTo(list, u"09"_s));
    click(list, u"delete"_s);
    EXPECT_EQ(count(krave::Sluzbe::def()), 2);
    EXPECT_EQ(column(*list->list(), 0), (QStringList{u"01"_s, u"02"_s}));
}

TEST_F(RegionalOrganisationsTest, WorkButtonsRunOnTheHighlightedOrganisationAndNeedRows)
{
    // The clock is fixed before the list starts, because opening the list is what sets showDate.
    // It is declared before its override and so outlives it.
    core::FixedClock clock(QDateTime(QDate(2025, 10, 15), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    // Values the opening must replace: 40 becomes 0, and 1 becomes the day number of the fixed
    // date.
    krave::codeListValues().firstSerialHF = 40;
    krave::codeListValues().showDate = 1;
    ui::ListWindow *list = startList(u"BrowseSluzbe"_s);
    EXPECT_EQ(krave::codeListValues().showDate, core::dayNumber(2025, 10, 15));
    EXPECT_EQ(krave::codeListValues().firstSerialHF, 0);
    // Row 02 is not the first, so the 2 in the record buffer below shows that the highlighted row
    // was used.
    ASSERT_TRUE(moveTo(list, u"02"_s));
    click(list, u"linearHF"_s);
    click(list, u"hbRequest"_s);
    EXPECT_EQ(called, (QStringList{u"IspisLO_HF"_s, u"BrowseHBizGrla"_s}));
    EXPECT_EQ(session->record<krave::Sluzbe>().SH_SLUZBE, 2);
    EXPECT_EQ(list->button(u"eReport"_s)->text(), u"e L.O."_s);
    EXPECT_EQ(list->button(u"eReport"_s)->toolTip(), u"Slanje elektronskog izvestaja u GOO"_s);
    // All but the herd-book request are repeated in the pop-up menu.
    int inMenu = 0;
    for (const ui::ListAction &a : list->declaration().actions)
        inMenu += a.inMenu ? 1 : 0;
    EXPECT_FALSE(list->declaration().actions[0].inMenu);
    EXPECT_EQ(inMenu, 6);

    // Places refer to organisations through SH_SLUZBE, so they go first; this order holds even
    // where the engine checks the reference.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {MESTA}"_s).exec());
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {Sluzbe}"_s).exec());
    list->list()->refresh();
    // The action's name is added to the failure text, since the loop alone would not tell which
    // button stayed enabled.
    for (const ui::ListAction &a : list->declaration().actions)
        EXPECT_FALSE(list->button(a.name)->isEnabled()) << a.name.toStdString();
}

TEST_F(RegionalOrganisationsTest, PickedOrganisationIsLeftInTheRecordBuffer)
{
    EXPECT_EQ(callWindow(u"BrowseSluzbe"_s, ui::RequestCode::Select,
                         [](ui::WindowController &c) {
                             auto &l = static_cast<ui::ListWindow &>(c);
                             // Sorted by name, Novi Sad comes before Sombor, which the next line
                             // uses to prove the order changed.
                             l.tabs()->setCurrentIndex(1);   // by name
                             EXPECT_EQ(column(*l.list(), 1).first(), u"PSS Novi Sad"_s);
                             ASSERT_TRUE(moveTo(&l, u"PSS Sombor"_s, 1));
                             l.button(u"select"_s)->click();
                         }),
              ui::ResponseCode::Completed);
    // The choice comes back through the session's record, not through the response code, which
    // only says that the window completed.
    EXPECT_EQ(session->record<krave::Sluzbe>().SH_SLUZBE, 2);
}

} // namespace
