// Ovce's code lists driven as a user drives them, on every engine: each list
// opens with its rows, adds, changes and deletes through its form, refuses a
// code it has, and picks (a choice answers completed with the row, Close
// cancelled); a place's office looked up also for code 0; a district in use
// kept; a place's new code carried to its owners; offices and breeds grey
// until linked centrally, a central breed filling only the number, the
// central list's button beside its identifier; the prints
// that are not defined; the services' price in hundredths; the places' print
// in its three orders.

#include "codelistsfixture.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/USLUGE.h"

#include "common/codelists/assistantsprint.h"
#include "ovce/frame/ovcemenu.h"

#include "common/codelists/placesprint.h"

#include "common/codelists/tests/codelistformrounds.h"

#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/menudeclaration.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include "reportgolden.h"

using namespace Qt::StringLiterals;
using namespace ovce_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;

class OvceCodeLists : public CodeListFixture
{
protected:
    int count(const char *label)
    {
        return rows(u"SELECT COUNT(*) FROM {%1}"_s.arg(QLatin1String(label))).value(0).toInt();
    }
};

// Every list of the menu and the pickers opens with the rows of its table, in its first order.
TEST_P(OvceCodeLists, EveryListOpensWithItsRows)
{
    const struct { const char *list; int column; QStringList shown; } cases[] = {
        {"BrowseAsist", 1, {u"Petrović Petar"_s, u"Anić Ana"_s}},
        {"BrowseMesta", 1, {u"Sjenica"_s, u"Babušnica"_s}},
        {"SelectMESTA", 1, {u"Sjenica"_s, u"Babušnica"_s}},
        {"BrowseTrezor", 1, {u"Zlatiborski"_s, u"Pirotski"_s}},
        {"BrowseSluzbe", 2, {u"PSS Sjenica"_s, u"PSS Pirot"_s}},
        {"BrowseROO", 1, {u"ROO Sjenica"_s, u"ROO Pirot"_s}},
        {"BrowseRase", 1, {u"PRAMENKA"_s, u"VIRTEMBERG"_s}},
        {"BrowseRaseGOO", 1, {u"Pramenka"_s, u"Virtemberg"_s}},
        {"BrowseUgovori", 1, {u"Osnovni"_s}},
        {"BrowseMetode", 1, {u"Čista rasa"_s}},
        {"BrowseBoksovi", 1, {u"Boks jedan"_s}},
        {"BrowseUsluge", 1, {u"Markiranje"_s}},
    };
    for (const auto &c : cases) {
        bool opened = false;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            opened = true;
            EXPECT_EQ(column(asList(w), c.column), c.shown) << c.list;
        });
        EXPECT_TRUE(opened) << c.list;
    }
    // The places list shows the office and the district of each place.
    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(asList(w).list()->row(1)->texts.mid(0, 6),
                  (QStringList{u"20"_s, u"Babušnica"_s, QString(), QString(), u"PSS Pirot"_s, u"Pirotski"_s}));
    });
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
}

// The menu's items of the code lists start these procedures, and each opens its window.
TEST_P(OvceCodeLists, TheMenuItemsOfTheCodeListsOpenTheirLists)
{
    QStringList served;
    const std::function<void(const QList<ui::MenuEntry> &)> walk = [&](const QList<ui::MenuEntry> &entries) {
        for (const ui::MenuEntry &e : entries) {
            walk(e.children);
            if (e.kind == ui::MenuEntry::Kind::Item && registry.names().contains(e.procedure))
                served << e.procedure;
        }
    };
    walk(ovce::frameDeclaration().menu);
    for (const char *item : {"BrowseAsist", "BrowseMesta", "BrowseTrezor", "BrowseSluzbe", "BrowseRase",
                             "BrowseUgovori", "BrowseMetode", "BrowseBoksovi", "BrowseUsluge", "BrowseROO"})
        EXPECT_TRUE(served.contains(QString::fromLatin1(item))) << item;
    for (const QString &procedure : served) {
        bool opened = false;
        callWindow(procedure, RequestCode::None, [&](ui::WindowController &) { opened = true; });
        EXPECT_TRUE(opened) << procedure.toStdString();
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
}

// Each code list adds a row through its form, refuses the same code again,
// changes the row and deletes it.
TEST_P(OvceCodeLists, FormsAddChangeAndDeleteAndRefuseACodeTheListHas)
{
    const codelisttest::FormRound cases[] = {
        {"BrowseAsist", "UpdateAsist", "Asist", {{Asist::F::SHASIST, u"3"_s}, {Asist::F::NAZIV, u"Jović Jana"_s}},
         1, u"Jović Jana"_s, Asist::F::NAZIV, u"Jović Jelena"_s},
        {"BrowseMesta", "UpdateMesta", "MESTA",
         {{MESTA::F::SH_MESTA, u"13"_s}, {MESTA::F::NAZIV, u"Duga Poljana"_s}, {MESTA::F::SH_SLUZBE, u"1"_s},
          {MESTA::F::SHTREZORA, u"1"_s}},
         1, u"Duga Poljana"_s, MESTA::F::NAZIV, u"Duga Poljana II"_s},
        {"BrowseTrezor", "UpdateTrezor", "Trezor", {{Trezor::F::SHTREZORA, u"3"_s}, {Trezor::F::NAZIV, u"Raški"_s}},
         1, u"Raški"_s, Trezor::F::NAZIV, u"Raški okrug"_s},
        {"BrowseSluzbe", "UpdateSluzbe", "Sluzbe", {{Sluzbe::F::SH_SLUZBE, u"3"_s}, {Sluzbe::F::NAZIV1, u"PSS Tutin"_s}},
         2, u"PSS Tutin"_s, Sluzbe::F::NAZIV1, u"PSS Novi Pazar"_s},
        {"BrowseRase", "UpdateRase", "Rase", {{Rase::F::RASA, u"AVASI"_s}}, 1, u"AVASI"_s, Rase::F::RASA, u"ŠAROLE"_s},
        {"BrowseUgovori", "UpdateUgovori", "Ugovori",
         {{Ugovori::F::SH_UGOVORA, u"B"_s}, {Ugovori::F::NAZIVUGOVORA, u"Dopunski"_s}}, 1, u"Dopunski"_s,
         Ugovori::F::NAZIVUGOVORA, u"Dopunski ugovor"_s},
        {"BrowseMetode", "UpdateMETODE", "METODE",
         {{METODE::F::SHMETODE, u"2"_s}, {METODE::F::OPISMETODE, u"Ukrštanje"_s}}, 1, u"Ukrštanje"_s,
         METODE::F::OPISMETODE, u"Oplemenjivanje"_s},
        {"BrowseBoksovi", "UpdateBOKSOVI", "BOKSOVI",
         {{BOKSOVI::F::OZNAKABOKSA, u"b2"_s}, {BOKSOVI::F::NAZIVBOKSA, u"Boks dva"_s}}, 1, u"Boks dva"_s,
         BOKSOVI::F::NAZIVBOKSA, u"Boks za ovnove"_s},
        {"BrowseUsluge", "UpdateUsluge", "USLUGE", {{USLUGE::F::ARTIKAL, u"02"_s}, {USLUGE::F::NAZIV, u"Ocena"_s}},
         1, u"Ocena"_s, USLUGE::F::NAZIV, u"Ocena grla"_s},
    };
    codelisttest::runFormRounds(
        cases, {.count = [this](const char *table) { return count(table); },
                .open = [this](const QString &name, const auto &act) { callWindow(name, RequestCode::None, act); },
                .shown = [this] { return shown(); },
                .forget = [this] { answerMessages(1); }});
}

// Opened to pick, a list answers completed with the chosen row in its
// table's buffer; Close answers cancelled.
TEST_P(OvceCodeLists, PickersHandTheChosenRowBackAndCloseCancels)
{
    data::Session &s = *windows;
    // The central lists start with nothing chosen.
    expectPickersHandBack({
        {"BrowseMesta", 1, "Babušnica", [&] { return s.record<MESTA>().SH_MESTA; }, "20"},
        {"SelectMESTA", 1, "Babušnica", [&] { return s.record<MESTA>().SH_MESTA; }, "20"},
        {"BrowseTrezor", 1, "Pirotski", [&] { return QString::number(s.record<Trezor>().SHTREZORA); }, "2"},
        {"BrowseSluzbe", 2, "PSS Pirot", [&] { return QString::number(s.record<Sluzbe>().SH_SLUZBE); }, "2"},
        {"BrowseROO", 1, "ROO Pirot", [&] { return QString::number(s.record<ROO>().IDROO); }, "12", "0"},
        {"BrowseRase", 1, "VIRTEMBERG", [&] { return s.record<Rase>().RASA; }, "VIRTEMBERG"},
        {"BrowseRaseGOO", 1, "Virtemberg", [&] { return QString::number(s.record<RaseGOO>().IDRASE); }, "9", "0"},
        {"BrowseAsist", 1, "Anić Ana", [&] { return QString::number(s.record<Asist>().SHASIST); }, "2"},
        {"BrowseUgovori", 1, "Osnovni", [&] { return s.record<Ugovori>().SH_UGOVORA; }, "A"},
        {"BrowseMetode", 1, "Čista rasa", [&] { return QString::number(s.record<METODE>().SHMETODE); }, "1"},
        {"BrowseBoksovi", 1, "Boks jedan", [&] { return s.record<BOKSOVI>().OZNAKABOKSA; }, "B1"},
        {"BrowseUsluge", 1, "Markiranje", [&] { return s.record<USLUGE>().ARTIKAL; }, "01"},
    });
}

// A place's office and district are looked up for every code, 0 included:
// an unknown one opens the list to pick from; cancelled, the field keeps the
// focus and OK cannot finish; picked, the code is the chosen one.
TEST_P(OvceCodeLists, APlacesOfficeCodeZeroOpensTheOfficesToPickFrom)
{
    callWindow(u"UpdateMesta"_s, RequestCode::Insert, [&](ui::WindowController &w) {
        ui::FormWindow &form = asForm(w);
        enter(form, MESTA::F::SH_MESTA, u"14"_s);
        enter(form, MESTA::F::NAZIV, u"Prijepolje"_s);
        enter(form, MESTA::F::SHTREZORA, u"1"_s);
        bool opened = false;
        bool accepted = true;
        actOn(u"BrowseSluzbe"_s, [&](ui::WindowController &picker) {
            opened = true;
            click(asList(picker), u"close"_s);
        }, [&] { accepted = enter(form, MESTA::F::SH_SLUZBE, u"0"_s); });
        EXPECT_TRUE(opened);
        EXPECT_FALSE(accepted);
        actOn(u"BrowseSluzbe"_s, [&](ui::WindowController &picker) {
            ASSERT_TRUE(moveTo(asList(picker), u"PSS Pirot"_s, 2));
            click(asList(picker), u"select"_s);
        }, [&] { accepted = enter(form, MESTA::F::SH_SLUZBE, u"0"_s); });
        EXPECT_TRUE(accepted);
        EXPECT_EQ(form.record<MESTA>().SH_SLUZBE, 2);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT SH_SLUZBE FROM {MESTA} WHERE SH_MESTA = '14'"_s), QStringList{u"2"_s});
}

// A district that a place uses is not deleted; once the place moved on, it is.
// A place's new code is carried to its owners.
TEST_P(OvceCodeLists, APlaceKeepsItsDistrictAndCarriesANewCodeToItsOwners)
{
    callWindow(u"BrowseTrezor"_s, RequestCode::None, [&](ui::WindowController &w) {
        ASSERT_TRUE(moveTo(asList(w), u"Zlatiborski"_s, 1));
        click(asList(w), u"delete"_s);
    });
    EXPECT_EQ(count("Trezor"), 2);
    EXPECT_TRUE(shown().join(u'\n').contains(u"cannot be deleted"_s)) << shown().join(u'\n').toStdString();

    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"Sjenica"_s, 1));
        withForm(list, u"change"_s, u"UpdateMesta"_s, [&](ui::FormWindow &form) {
            enter(form, MESTA::F::SH_MESTA, u"13"_s);
            enter(form, MESTA::F::SHTREZORA, u"2"_s);
            EXPECT_TRUE(form.pressOk());
        });
    });
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, SH_MESTA FROM {VLASNICI} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|13"_s, u"0002|13"_s, u"0003|20"_s}));
    callWindow(u"BrowseTrezor"_s, RequestCode::None, [&](ui::WindowController &w) {
        ASSERT_TRUE(moveTo(asList(w), u"Zlatiborski"_s, 1));
        click(asList(w), u"delete"_s);
    });
    EXPECT_EQ(count("Trezor"), 1);
}

// An office is grey until "ID ROO:" links it; a new one is "NS"; a
// cancelled pick keeps the link it had.
TEST_P(OvceCodeLists, AnOfficeLinkedThroughItsCentralIdTurnsFromGrey)
{
    const QColor grey(0x80, 0x80, 0x80);
    callWindow(u"BrowseSluzbe"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        EXPECT_FALSE(list.list()->row(0)->colours.text.isValid());
        EXPECT_EQ(list.list()->row(1)->colours.text, grey);
        withForm(list, u"insert"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.record<Sluzbe>().NS_BG, u"NS"_s);
        });
        ASSERT_TRUE(moveTo(list, u"PSS Sjenica"_s, 2));
        withForm(list, u"change"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseRoo"_s, u"BrowseROO"_s, [&](ui::ListWindow &picker) { click(picker, u"close"_s); });
            EXPECT_EQ(form.record<Sluzbe>().IDROO_O, 11);
        });
        ASSERT_TRUE(moveTo(list, u"PSS Pirot"_s, 2));
        withForm(list, u"change"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseRoo"_s, u"BrowseROO"_s, [&](ui::ListWindow &picker) {
                ASSERT_TRUE(moveTo(picker, u"ROO Pirot"_s, 1));
                click(picker, u"select"_s);
            });
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"PSS Pirot"_s, 2));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
    });
    EXPECT_EQ(rows(u"SELECT IDROO_O FROM {Sluzbe} WHERE SH_SLUZBE = 2"_s), QStringList{u"12"_s});
}

// The central list's "..." stands on its identifier's row, right of the
// entry, in the breed's form and the office's alike.
TEST_P(OvceCodeLists, TheCentralListsButtonStandsBesideItsIdentifier)
{
    const struct { const char *form; int field; const char *button; } cases[] = {
        {"UpdateRase", Rase::F::IDRASE.index, "chooseBreed"},
        {"UpdateSluzbe", Sluzbe::F::IDROO_O.index, "chooseRoo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        callWindow(QString::fromLatin1(c.form), RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &form = asForm(w);
            const ui::FormField *id = form.field(c.field);
            auto *link = w.widget()->findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_TRUE(id && link);
            EXPECT_TRUE(link->isVisible());
            ASSERT_EQ(link->parentWidget(), id->row());
            const QRect entry = id->widget()->geometry();
            EXPECT_GE(link->x(), entry.right());
            EXPECT_LT(link->x() - entry.right(), link->width());
            EXPECT_LT(qAbs(link->geometry().center().y() - entry.center().y()), entry.height() / 2);
        });
    }
}

// Enter walks from the identifier to the next field as from any other: the
// central list's "..." is the mouse's way, as every lookup button is, so a
// clerk typing on never opens the central list and types the next field's
// value into its search.
TEST_P(OvceCodeLists, EnterFromTheCentralIdentifierGoesToTheNextFieldNotItsButton)
{
    const struct { const char *form; int field; const char *button; } cases[] = {
        {"UpdateRase", Rase::F::IDRASE.index, "chooseBreed"},
        {"UpdateSluzbe", Sluzbe::F::IDROO_O.index, "chooseRoo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        callWindow(QString::fromLatin1(c.form), RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &form = asForm(w);
            const ui::FormField *id = form.field(c.field);
            auto *link = w.widget()->findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_TRUE(id && link);
            QWidget *window = w.widget()->window();
            id->widget()->setFocus();
            ASSERT_EQ(window->focusWidget(), id->widget());
            QTest::keyClick(id->widget(), Qt::Key_Return);
            QWidget *next = window->focusWidget();
            ASSERT_TRUE(next);
            EXPECT_NE(next, link);
            EXPECT_NE(next, id->widget());
            EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
        });
    }
}

// A breed picked centrally takes only the number, the name stays as typed; a
// closed picker keeps the number. Renaming a breed leaves the sheep's breed
// text as it was.
TEST_P(OvceCodeLists, ABreedPickedCentrallyFillsOnlyItsNumber)
{
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
        o.ACS = u"RS100"_s;
        o.RASA = u"VIRTEMBERG"_s;
    }));
    callWindow(u"BrowseRase"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"VIRTEMBERG"_s, 1));
        EXPECT_EQ(list.list()->current()->colours.text, QColor(0x80, 0x80, 0x80));
        withForm(list, u"change"_s, u"UpdateRase"_s, [&](ui::FormWindow &form) {
            enter(form, Rase::F::RASA, u"VIRTEMBERŠKA"_s);
            withPicker(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&](ui::ListWindow &picker) { click(picker, u"close"_s); });
            EXPECT_EQ(form.record<Rase>().IDRASE, 0);
            withPicker(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&](ui::ListWindow &picker) {
                ASSERT_TRUE(moveTo(picker, u"Virtemberg"_s, 1));
                click(picker, u"select"_s);
            });
            EXPECT_EQ(form.record<Rase>().IDRASE, 9);
            EXPECT_EQ(form.record<Rase>().RASA, u"VIRTEMBERŠKA"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"VIRTEMBERŠKA"_s, 1));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
    });
    EXPECT_EQ(rows(u"SELECT RASA, IDRASE FROM {Rase} ORDER BY IDRASE"_s),
              (QStringList{u"PRAMENKA|7"_s, u"VIRTEMBERŠKA|9"_s}));
    EXPECT_EQ(rows(u"SELECT RASA FROM {Ovce}"_s), QStringList{u"VIRTEMBERG"_s});
}

// The prints of districts and pens are not defined: the platform's
// message and nothing else.
TEST_P(OvceCodeLists, ThePrintsNotDefinedSaySo)
{
    const struct { const char *list, *print; } cases[] = {
        {"BrowseTrezor", "IspisTrezor"}, {"BrowseBoksovi", "IspisBoksova"}};
    for (const auto &c : cases) {
        answerMessages(1);
        callWindow(QString::fromLatin1(c.list), RequestCode::None,
                   [&](ui::WindowController &w) { click(asList(w), u"print"_s); });
        EXPECT_EQ(shown(), QStringList{u"Procedure not defined: The Procedure %1 has not been defined."_s.arg(
                               QLatin1String(c.print))})
            << c.list;
    }
}

// A service's price is stored in whole hundredths, its rate as typed.
TEST_P(OvceCodeLists, AServicesPriceIsStoredInHundredths)
{
    callWindow(u"UpdateUsluge"_s, RequestCode::Insert, [&](ui::WindowController &w) {
        ui::FormWindow &form = asForm(w);
        enter(form, USLUGE::F::ARTIKAL, u"03"_s);
        enter(form, USLUGE::F::NAZIV, u"Prevoz"_s);
        form.record<USLUGE>().CENA = 10.0 / 3.0;
        form.refresh();
        enter(form, USLUGE::F::STOPA, u"20"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT CENA, STOPA FROM {USLUGE} WHERE ARTIKAL = '03'"_s), QStringList{u"3.33|20"_s});
}

// "SPISAK MESTA" by code, by name and by office then code, a place without an
// office too.
TEST_P(OvceCodeLists, ThePlacesPrintInItsThreeOrders)
{
    ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"05"_s;
        m.NAZIV = u"Zlatar"_s;
        m.PTT = u"31320"_s;
    }));
    for (const char *order : {"PO_SIFRI", "PO_NAZIVU", "Po_Sluzbi"}) {
        common::PlacesPrint<MESTA, Sluzbe> print(*windows, QString::fromLatin1(order));
        report::TextRenderer text;
        ASSERT_EQ(print.print.runTo(text, print.print.request()), report::ReportOutcome::Completed)
            << print.print.controller().errorString().toStdString();
        report::testing::expectMatchesGolden(
            text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/places_%1.txt").arg(QString::fromLatin1(order).toLower()));
    }
}

// "Asistenti": every assistant by code.
TEST_P(OvceCodeLists, TheAssistantsPrintListsThemByCode)
{
    const std::unique_ptr<report::ViewReport> print = common::assistantsPrint<Asist>(*windows);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
        << print->controller().errorString().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/assistants.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceCodeLists, HB_ENGINES);

} // namespace
