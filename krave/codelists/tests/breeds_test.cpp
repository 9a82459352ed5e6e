// Breeds and culling reasons: insert, change, delete and pick through their
// lists and forms; the link to the central breed list.

#include "codelistsfixture.h"

#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/RIZL.h"

#include "platform/data/statement.h"
#include "platform/ui/form/formfield.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace codelists_test;

namespace {

// Adds nothing to the fixture and only groups these tests. Each test gets a fresh world with the
// breeds HF, SIM and BS and the culling reasons 0, 1 and 3.
class BreedsTest : public CodeListFixture
{
};

TEST_F(BreedsTest, BreedsAreInsertedRefusedPastThreeLettersChangedAndLinked)
{
    ui::ListWindow *list = startList(u"BrowseRase"_s);
    ASSERT_TRUE(list);
    // SetUp writes HF, SIM, BS in that sequence, so this also shows that the list sorts by the
    // breed code.
    EXPECT_EQ(column(*list->list(), 1), (QStringList{u"BS"_s, u"HF"_s, u"SIM"_s}));
    // A breed not yet linked shows no identifier.
    EXPECT_EQ(column(*list->list(), 0), (QStringList{QString(), u"1"_s, u"2"_s}));

    // Armed before the click on insert, because the form is modal: the click does not return until
    // this handler has run and the form is closed.
    whenOpen(u"UpdateRase"_s, [this](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_EQ(form.window()->windowTitle(), u"Record Will Be Added"_s);
        // Past the three letters of a code the breed is refused with a word, never cut.
        EXPECT_FALSE(enter(form, u"RASA:"_s, u"RHFX"_s));
        EXPECT_EQ(messages->messages().last().text, u"RASA: „RHFX“ je duže nego što polje prima (najviše 3)."_s);
        // The refusal leaves the field usable: a code of exactly three letters is taken straight
        // afterwards.
        EXPECT_TRUE(enter(form, u"RASA:"_s, u"RHF"_s));
        form.pressOk();
    });
    click(list, u"insert"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {Rase} WHERE RASA = :r"_s, {{u"r"_s, u"RHF"_s}}).toInt(), 1);
    // After the form closes the list stands on the new row, not on the one that was current before
    // the insert.
    EXPECT_EQ(list->list()->current()->texts.value(1), u"RHF"_s);

    // The link button picks from the central list; Close keeps the link as it was.
    ASSERT_TRUE(moveTo(list, u"BS"_s, 1));
    // The search above names column 1 because BS has no identifier yet, so its text in the default
    // column 0 is empty.
    whenOpen(u"UpdateRase"_s, [this](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        auto *link = form.widget()->findChild<QPushButton *>(u"chooseBreed"_s);
        ASSERT_TRUE(link);
        // A second handler is armed while the first is still running, since the picker opens on
        // top of the form and blocks the link button's click in turn.
        whenOpen(u"BrowseRaseGOO"_s, [](ui::WindowController &picker) {
            auto &l = static_cast<ui::ListWindow &>(picker);
            EXPECT_EQ(l.window()->windowTitle(), u"RASE GOVEDA"_s);
            ASSERT_TRUE(moveTo(&l, u"3"_s));
            l.button(u"select"_s)->click();
        });
        link->click();
        EXPECT_EQ(form.fieldByPrompt(u"ID RASE:"_s)->displayText().trimmed(), u"3"_s);
        // With an empty action the picker is just closed by its Close button. The form must then
        // still show 3, the choice made a moment ago.
        whenOpen(u"BrowseRaseGOO"_s, {});   // closed without a choice
        link->click();
        EXPECT_EQ(form.fieldByPrompt(u"ID RASE:"_s)->displayText().trimmed(), u"3"_s);
        form.pressOk();
    });
    click(list, u"change"_s);
    // Read from the table and not from the form: BS was written with identifier 0 and now holds 3.
    EXPECT_EQ(scalar(u"SELECT IDRASE FROM {Rase} WHERE RASA = :r"_s, {{u"r"_s, u"BS"_s}}).toInt(), 3);
    EXPECT_EQ(list->list()->current()->texts.value(0), u"3"_s);
}

TEST_F(BreedsTest, ABreedInUseIsDeletedAndTheAnimalsKeepTheirCode)
{
    herd.owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s);
    // One animal of breed SIM makes the breed used, which is the condition this test is about.
    herd.animal(u"RS1000000001"_s, u"0001"_s, at(u"21000"_s, u"SIM"_s));
    ui::ListWindow *list = startList(u"BrowseRase"_s);
    ASSERT_TRUE(moveTo(list, u"SIM"_s, 1));
    click(list, u"delete"_s);
    ASSERT_FALSE(messages->messages().isEmpty());
    // The confirmation is the last message recorded, so no refusal followed it. Three breeds were
    // written and two remain.
    EXPECT_EQ(messages->messages().last().caption, u"Confirm Delete"_s);
    EXPECT_EQ(count(krave::Rase::def()), 2);
    EXPECT_EQ(scalar(u"SELECT RASA FROM {GRLA} WHERE IDG = :g"_s, {{u"g"_s, u"RS1000000001"_s}}).toString(), u"SIM"_s);
    EXPECT_EQ(column(*list->list(), 1), (QStringList{u"BS"_s, u"HF"_s}));
}

TEST_F(BreedsTest, DuplicateBreedIsRefusedAndTheFormStaysOpen)
{
    ui::ListWindow *list = startList(u"BrowseRase"_s);
    bool stayed = false;
    whenOpen(u"UpdateRase"_s, [&](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        // Typed in small letters on purpose: the code must still collide with the stored HF.
        EXPECT_TRUE(enter(form, u"RASA:"_s, u"hf"_s));
        EXPECT_FALSE(form.pressOk());
        // Read inside the handler, because whenOpen cancels a form left open as soon as the
        // handler returns, and after the click it would be too late.
        stayed = form.isOpen();
    });
    click(list, u"insert"_s);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(count(krave::Rase::def()), 3);
    ASSERT_FALSE(messages->messages().isEmpty());
}

TEST_F(BreedsTest, BreedListPicksABreedForItsCaller)
{
    // The select button must be visible here because the list is called with a Select request.
    whenOpen(u"BrowseRase"_s, [](ui::WindowController &c) {
        auto &l = static_cast<ui::ListWindow &>(c);
        EXPECT_TRUE(l.button(u"select"_s)->isVisible());
        ASSERT_TRUE(moveTo(&l, u"SIM"_s, 1));
        l.button(u"select"_s)->click();
    });
    ui::ProcedureCall caller;
    caller.name = u"BrowseTest"_s;
    caller.session = session;
    caller.frame = frame.get();
    EXPECT_EQ(registry.call(u"BrowseRase"_s, ui::RequestCode::Select, caller, frame.get()), ui::ResponseCode::Completed);
    // A picker hands its choice back through the table's record buffer in the session; the
    // response only says whether a choice was made.
    EXPECT_EQ(session->record<krave::Rase>().RASA, u"SIM"_s);
    // Closed, a picker answers cancelled.
    EXPECT_EQ(callWindow(u"BrowseRase"_s, ui::RequestCode::Select), ui::ResponseCode::Cancelled);
}

TEST_F(BreedsTest, CullingReasonsHideCodeZeroAndAreKeptThroughTheForm)
{
    ui::ListWindow *list = startList(u"BrowseRIZL"_s);
    ASSERT_TRUE(list);
    // Three reasons are written but two are listed: code 0 is left out, and the others are shown
    // with two digits.
    EXPECT_EQ(column(*list->list(), 0), (QStringList{u"01"_s, u"03"_s}));

    whenOpen(u"UpdateRIZL"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(enter(form, u"SIFRA:"_s, u"2"_s));
        EXPECT_TRUE(enter(form, u"RAZLOG:"_s, u"Uginuće"_s));
        form.pressOk();
    });
    click(list, u"insert"_s);
    // The 2 typed above is shown as 02 and falls between its neighbours by code, although it was
    // written last.
    EXPECT_EQ(column(*list->list(), 0), (QStringList{u"01"_s, u"02"_s, u"03"_s}));
    EXPECT_EQ(list->list()->current()->texts.value(1), u"Uginuće"_s);

    // Code 0 is taken: the change is refused as a duplicate and the form stays open.
    ASSERT_TRUE(moveTo(list, u"03"_s));
    whenOpen(u"UpdateRIZL"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_EQ(form.fieldByPrompt(u"RAZLOG:"_s)->displayText().trimmed(), u"Bolest vimena"_s);
        EXPECT_TRUE(enter(form, u"SIFRA:"_s, u"0"_s));
        EXPECT_FALSE(form.pressOk());
    });
    click(list, u"change"_s);
    // Counts the table and not the list: the codes 0, 1 and 3 from SetUp plus the new 2 make four,
    // with the hidden one included.
    EXPECT_EQ(count(krave::RIZL::def()), 4);
    // Once code 0 is free, a reason saved with it leaves the list.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {RIZL} WHERE SIFRA = 0"_s).exec());
    whenOpen(u"UpdateRIZL"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(enter(form, u"SIFRA:"_s, u"0"_s));
        EXPECT_TRUE(form.pressOk());
    });
    // The list still stands on 03, because the refused change moved nothing, so the same reason is
    // opened again.
    click(list, u"change"_s);
    EXPECT_EQ(column(*list->list(), 0), (QStringList{u"01"_s, u"02"_s}));
    EXPECT_EQ(scalar(u"SELECT RAZLOG FROM {RIZL} WHERE SIFRA = 0"_s).toString(), u"Bolest vimena"_s);
    ASSERT_TRUE(moveTo(list, u"01"_s));
    click(list, u"delete"_s);
    EXPECT_EQ(column(*list->list(), 0), (QStringList{u"02"_s}));
    // Of the four rows one went by the statement and one by the delete button. Code 2 and the
    // hidden code 0 are left.
    EXPECT_EQ(count(krave::RIZL::def()), 2);

    // The list started from the menu is still open under the same name. The handler looks at modal
    // windows only, so it gets the picker and not that list.
    EXPECT_EQ(callWindow(u"BrowseRIZL"_s, ui::RequestCode::Select,
                         [](ui::WindowController &c) {
                             auto &l = static_cast<ui::ListWindow &>(c);
                             ASSERT_TRUE(moveTo(&l, u"02"_s));
                             l.button(u"select"_s)->click();
                         }),
              ui::ResponseCode::Completed);
    // The buffer holds the number 2, while the list shows it as 02.
    EXPECT_EQ(session->record<krave::RIZL>().SIFRA, 2);
}

} // namespace
