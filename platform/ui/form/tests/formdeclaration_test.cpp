// Forms and code lists that take their display from the dictionary: prompts,
// pictures, headers and fixed values from the declaration with overrides,
// lookups from the dictionary's lookup and the table's registered picker,
// typed field handles refused for another table, and one code-list
// declaration registering its list, form and picker.

#include "formtestsupport.h"

#include "formtest_dict/tables/DISTRICT.h"
#include "formtest_dict/tables/TOWN.h"

#include "platform/data/tableaccess.h"
#include "platform/ui/form/codelist.h"

#include <QtWidgets/QAbstractButton>

#include <type_traits>

using namespace Qt::StringLiterals;
using formtest::DISTRICT;
using formtest::TOWN;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

// A form of TOWN with its declaration helpers opened up, to ask the compiler
// which handles they take.
class TownForm : public ui::FormOf<TOWN>
{
public:
    using FormOf::FormOf;
    using FormOf::entry;
    using FormOf::optionGroup;

protected:
    void declare() override
    {
        setTable();
        entry(F::CODE).required();
        entry(F::NAME, u"@s10"_s);                 // a picture of its own
        entry(u"Okrug (šifra)"_s, F::DISTRICT);    // a prompt of its own
        optionGroup(F::KIND);
        entry(F::NOTE);                            // nothing declared: the type's picture, no prompt
    }
};

// The same form with no "..." beside the district, which is still looked up.
class TownFormWithoutButton : public TownForm
{
public:
    using TownForm::TownForm;

protected:
    void declare() override
    {
        TownForm::declare();
        field(F::DISTRICT)->noLookupButton();
    }
};

template<class Form, class Handle>
concept TakesEntry = requires(Form &form, Handle handle) { form.entry(handle); };

static_assert(TakesEntry<TownForm, decltype(TOWN::F::NAME)>);
static_assert(!TakesEntry<TownForm, decltype(DISTRICT::F::NAME)>, "another table's field is refused");
static_assert(!TakesEntry<TownForm, int>, "a bare index is refused by the typed form");
static_assert(!std::is_convertible_v<data::FieldRef<DISTRICT>, data::FieldRef<TOWN>>);
static_assert(std::is_convertible_v<data::FieldRef<TOWN>, int>, "a handle still goes where an index does");
static_assert(TOWN::F::KIND == TOWN::Field::KIND);

class FormDeclarationTest : public formtest_support::FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        for (const QString &name : kNames)
            registry.remove(name);
        registry.add(ui::FormWindow::procedure<TownForm>(u"UpdateTown"_s));
        registry.add(ui::FormWindow::procedure<TownFormWithoutButton>(u"UpdateTownWithoutButton"_s));
        registry.add(u"PickDistrict"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &call) {
                         ++picks;
                         call.session->record<DISTRICT>().CODE = 5;
                         EXPECT_TRUE(call.session->access<DISTRICT>().fetch(DISTRICT::Key::Po_Code));
                         return ResponseCode::Completed;
                     });
        ui::registerPicker(DISTRICT::def(), QString());
        addDistrict(5, u"Banatski"_s);
    }

    void TearDown() override
    {
        for (const QString &name : kNames)
            ui::ProcedureRegistry::program().remove(name);
        ui::registerPicker(DISTRICT::def(), QString());
        FormFixture::TearDown();
    }

    void addDistrict(int code, const QString &name)
    {
        data::TableAccess &a = session->access<DISTRICT>();
        ASSERT_TRUE(a.open());
        session->record<DISTRICT>().CODE = qint16(code);
        session->record<DISTRICT>().NAME = name;
        ASSERT_TRUE(a.insert());
        a.close();
    }

    static ui::FormField &field(ui::FormWindow &form, int index) { return *form.field(index); }

    const QStringList kNames = {u"UpdateTown"_s, u"UpdateTownWithoutButton"_s, u"PickDistrict"_s, u"BrowseTown"_s,
                                u"UpdateTownList"_s};
    int picks = 0;
};

} // namespace

TEST_F(FormDeclarationTest, FieldsTakePromptPictureAndValuesFromTheDeclarationUnlessGiven)
{
    runForm(u"UpdateTown"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        struct Case { int field; QString prompt; int width; };
        const Case cases[] = {
            {TOWN::Field::CODE, u"Šifra"_s, 5},            // both declared
            {TOWN::Field::NAME, u"Naziv mesta"_s, 10},     // the form's picture
            {TOWN::Field::DISTRICT, u"Okrug (šifra)"_s, 3},   // the form's prompt
            {TOWN::Field::NOTE, QString(), 20},            // nothing declared
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field);
            EXPECT_EQ(field(form, c.field).prompt(), c.prompt);
            EXPECT_EQ(field(form, c.field).picture().width(), c.width);
        }
        // The fixed values are the option group's choices and store their values.
        ui::FormField &kind = field(form, TOWN::Field::KIND);
        EXPECT_EQ(kind.prompt(), u"Vrsta"_s);
        kind.typeText(u"Grad"_s);
        EXPECT_TRUE(kind.accept());
        EXPECT_EQ(form.record<TOWN>().KIND, u"G"_s);
    });
}

// A field shown without a prompt, by the form or by the dictionary, is named
// in its refusal by its name as declared, and what was typed stays to be mended.
TEST_F(FormDeclarationTest, AFieldWithoutAPromptIsNamedInItsRefusal)
{
    runForm(u"UpdateTown"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField &note = field(form, TOWN::Field::NOTE);
        ASSERT_TRUE(note.prompt().isEmpty());
        EXPECT_EQ(note.name(), u"NOTE"_s);
        note.typeText(u"Napomena duža od dvadeset"_s);
        EXPECT_FALSE(note.accept());
        EXPECT_EQ(note.displayText(), u"Napomena duža od dvadeset"_s);
        EXPECT_TRUE(form.record<TOWN>().NOTE.isEmpty());
    });
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown().first(),
              u"Neispravna vrednost: NOTE: „Napomena duža od dvadeset“ je duže nego što polje prima (najviše 20)."_s);
}

TEST_F(FormDeclarationTest, LookupFromTheDictionaryOpensTheTablesPickerOnlyWhenOneIsRegistered)
{
    // No picker: an unknown district is refused with the dictionary's message.
    runForm(u"UpdateTown"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField &district = field(form, TOWN::Field::DISTRICT);
        ASSERT_TRUE(district.hasLookup());
        EXPECT_TRUE(district.lookupSpec().picker.isEmpty());
        district.typeText(u"9"_s);
        EXPECT_FALSE(district.accept());
        district.typeText(u"5"_s);
        EXPECT_TRUE(district.accept());
    });
    EXPECT_EQ(picks, 0);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(u"DISTRICT"_s)) << shown().first().toStdString();

    // With the table's picker registered, the unknown code opens it and takes the choice.
    ui::registerPicker(DISTRICT::def(), u"PickDistrict"_s);
    runForm(u"UpdateTown"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField &district = field(form, TOWN::Field::DISTRICT);
        district.typeText(u"9"_s);
        EXPECT_TRUE(district.accept());
        EXPECT_EQ(district.displayText(), u"005"_s);
    });
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(shown().size(), 1);
}

// A lookup shows its "..." only where it has a list to pick from: without
// one the button stays hidden and, pressed all the same, opens nothing.
TEST_F(FormDeclarationTest, ALookupShowsItsButtonOnlyWithAListToPickFrom)
{
    for (const bool withPicker : {false, true}) {
        SCOPED_TRACE(withPicker ? "with the table's picker" : "without a picker");
        ui::registerPicker(DISTRICT::def(), withPicker ? u"PickDistrict"_s : QString());
        picks = 0;
        const qsizetype before = shown().size();
        runForm(u"UpdateTown"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
            ui::FormField &district = field(form, TOWN::Field::DISTRICT);
            ASSERT_TRUE(district.hasLookup());
            QAbstractButton *button = district.lookupButton();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isVisibleTo(form.window()), withPicker);
            const QString typed = district.displayText();
            button->click();
            EXPECT_EQ(district.displayText(), withPicker ? u"005"_s : typed);
        });
        EXPECT_EQ(picks, withPicker ? 1 : 0);
        EXPECT_EQ(shown().size(), before) << "no message of a procedure that is not there";
    }
}

// A field declared without its "..." shows none although its table has a
// picker, and a code typed that the table lacks still opens that picker.
TEST_F(FormDeclarationTest, AFieldDeclaredWithoutALookupButtonIsStillLookedUpWithThePicker)
{
    ui::registerPicker(DISTRICT::def(), u"PickDistrict"_s);
    runForm(u"UpdateTownWithoutButton"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField &district = field(form, TOWN::Field::DISTRICT);
        ASSERT_TRUE(district.hasLookup());
        EXPECT_FALSE(district.lookupButton() && district.lookupButton()->isVisibleTo(form.window()));
        district.typeText(u"9"_s);
        EXPECT_TRUE(district.accept());
        EXPECT_EQ(district.displayText(), u"005"_s);
    });
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(FormDeclarationTest, OneCodeListDeclarationGivesTheListTheFormAndThePicker)
{
    using F = TOWN::F;
    ui::CodeList<TOWN> c(u"BrowseTown"_s, u"MESTA"_s, u"UpdateTownList"_s);
    c.order(u"&1) Šifra"_s, TOWN::Key::Po_Code);
    c.fields({F::CODE, F::NAME});
    c.field(F::DISTRICT).formOnly().picture(u"@n3"_s);
    c.field(F::KIND).as(ui::FieldKind::OptionGroup).titled(u"V"_s);
    const int district = c.list.join(DISTRICT::def(), data::View::Join::LeftOuter, {{F::DISTRICT, DISTRICT::F::CODE}});
    c.joined(district, DISTRICT::F::NAME);

    const ui::ListDeclaration d = c.listDeclaration();
    EXPECT_EQ(d.primary, &TOWN::def());
    EXPECT_EQ(d.title, u"MESTA"_s);
    EXPECT_EQ(d.form, u"UpdateTownList"_s);
    ASSERT_EQ(d.columns.size(), 4);
    struct Column { QString header; QString picture; int field; int table; };
    const Column expected[] = {
        {u"Sifra"_s, u"@s5"_s, TOWN::Field::CODE, 0},
        {u"Naziv"_s, u"@s25"_s, TOWN::Field::NAME, 0},
        {u"V"_s, QString(), TOWN::Field::KIND, 0},
        {u"Naziv okruga"_s, u"@s20"_s, DISTRICT::Field::NAME, district},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.columns[i].header, expected[i].header);
        EXPECT_EQ(d.columns[i].picture, expected[i].picture);
        EXPECT_EQ(d.columns[i].field, expected[i].field);
        EXPECT_EQ(d.columns[i].table, expected[i].table);
    }

    c.add(ui::ProcedureRegistry::program());
    EXPECT_TRUE(ui::ProcedureRegistry::program().contains(u"BrowseTown"_s));
    EXPECT_EQ(ui::pickerOf(TOWN::def()), u"BrowseTown"_s);
    ui::registerPicker(TOWN::def(), QString());

    // The form: the fields shown in it, in order, as declared or as overridden.
    runForm(u"UpdateTownList"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        QStringList prompts;
        for (ui::FormField *f : form.fields())
            prompts << f->prompt();
        EXPECT_EQ(prompts, (QStringList{u"Šifra"_s, u"Naziv mesta"_s, u"Okrug"_s, u"Vrsta"_s}));
        EXPECT_EQ(field(form, TOWN::Field::DISTRICT).picture().width(), 3);
        EXPECT_EQ(field(form, TOWN::Field::KIND).kind(), ui::FieldKind::OptionGroup);
        field(form, TOWN::Field::CODE).typeText(u"23000"_s);
        field(form, TOWN::Field::DISTRICT).typeText(u"5"_s);
        field(form, TOWN::Field::KIND).typeText(u"Selo"_s);
        EXPECT_TRUE(form.pressOk());
    });
    // A row is known by its code: a blank one is refused, naming the field.
    bool blankSaved = true;
    runForm(u"UpdateTownList"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        field(form, TOWN::Field::NAME).typeText(u"Bez šifre"_s);
        blankSaved = form.pressOk();
    });
    EXPECT_FALSE(blankSaved);
    EXPECT_TRUE(shown().contains(u"Obavezno polje: Polje Šifra mora da se popuni."_s)) << shown().join(u'\n').toStdString();
    data::TableAccess &towns = session->access<TOWN>();
    ASSERT_TRUE(towns.open());
    session->record<TOWN>().CODE = QString();
    EXPECT_FALSE(towns.fetch(TOWN::Key::Po_Code));
    session->record<TOWN>().CODE = u"23000"_s;
    ASSERT_TRUE(towns.fetch(TOWN::Key::Po_Code));
    EXPECT_EQ(session->record<TOWN>().KIND, u"S"_s);
    EXPECT_EQ(session->record<TOWN>().DISTRICT, 5);
    towns.close();
}
