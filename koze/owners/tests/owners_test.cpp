// Koze's owners over 30 owners in three places of two regional offices: the
// register's filters, colours, count and place tab; the application to the
// central registry; the holding picker; the culling after a deactivation; the
// contract merged by the goats' rule; the farm file; the link to the registry;
// the header sort of the register and the breeder picker; the inactive breeders.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "windowdriver.h"

#include "families/flock/tests/owners/flockcullingcases.h"
#include "families/flock/tests/owners/flockholdingsfixture.h"
#include "families/flock/tests/owners/flockownerprintsfixture.h"
#include "families/flock/tests/owners/flockownersfixture.h"
#include "tools/testmain/qstringprinter.h"

#include "koze/codelists/codelistprocedures.h"
#include "koze/frame/kozeprofile.h"
#include "koze/owners/applications.h"
#include "koze/owners/kozeowners.h"
#include "koze/owners/ownerprocedures.h"
#include "koze/dictionary/kozetables.h"
#include "koze_dict/tables/PISMA.h"

#include "families/flock/frame/registration.h"
#include "common/letters/letterqueue.h"
#include "common/owners/farmhandoff.h"
#include "common/owners/inactivebreederswindow.h"
#include "families/flock/owners/flockownerforms.h"
#include "families/flock/owners/flockownerprints.h"
#include "families/flock/owners/holdinglistwindow.h"
#include "families/flock/owners/registrylink.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "reportgolden.h"

#include <QtCore/QTemporaryDir>

#include <QtCore/QFile>
#include <QtGui/QTextDocument>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;


namespace {

using namespace koze;
using ui::RequestCode;
using ui::ResponseCode;
using V = VLASNICI::Field;
using Register = flock::FlockOwnerRegister<OwnerTables>;

using namespace flockownerstest;

// Koze's side of the owners' fixture (families/flock/tests/owners/flockownersfixture.h):
// thirty owners, each with a BPG but every third; the organisation's name,
// address, place and first staff member; office 2 known to the registry as 11.
struct OwnersTraits : kozetest::ProgramTraits
{
    using OwnerTables = koze::OwnerTables;
    static constexpr int ownerCount = 30;
    static void registerProcedures(ui::ProcedureRegistry &registry)
    {
        koze::registerCodeListProcedures(registry);
        koze::registerOwnerProcedures(registry);
    }
    static void settings(ui::AppState &state)
    {
        for (auto [name, value] : {std::pair{"NAZIVFIRME", "OOO Pirot"}, std::pair{"ADRESA", "Trg 1"},
                                   std::pair{"MESTO", "Pirot"}, std::pair{"KADAR1", "Jovan Jovanović"}})
            state.setSetting(QString::fromLatin1(name), QString::fromUtf8(value));
    }
    static void office(Sluzbe &office) { office.IDROO_O = office.SH_SLUZBE == 2 ? 11 : 0; }
    static void owner(VLASNICI &row, const flockownerstest::FixtureOwner &o) { row.BPG = o.bpg(); }
    // The holdings' owners with their identifiers; each holding of office 99.
    static inline const QStringList holdingsSetUp = {
        u"UPDATE {VLASNICI} SET JMBG = '0101990710011', HID = 'RS0001' WHERE SH_VLASNIKA IN ('0001', '0003', '0004')"_s};
    static void holding(pkpo &p) { p.IDROO = 99; }
    static inline const std::optional<QColor> inactiveHoldingColour;
    // Goats of owners 0001 (two in the herd, one culled before) and 0002 (one in the herd).
    static constexpr flockownerstest::CullingAnimal cullingAnimals[] = {
        {.id = "RS01", .owner = "0001"},
        {.id = "RS02", .owner = "0001"},
        {.id = "RS03", .owner = "0001", .culled = 70000},
        {.id = "RS04", .owner = "0002"}};
    static QStringList culledAfterDeactivation(qint32 today)
    {
        return {u"RS01|%1|Prekid kontrole"_s.arg(today), u"RS02|%1|Prekid kontrole"_s.arg(today), u"RS03|70000|Prodaja"_s,
                u"RS04|0|"_s};
    }
};

using KozeOwners = flockownerstest::OwnersFixture<OwnersTraits>;

// The goat owners, only the active ones while "Samo aktivni" is ticked; grey
// when inactive, red when active without a holding only while the registry
// was reachable; "Aktivnih u GOO" of the active linked owners; the third tab
// the place of the owner the list stood on, then the place chosen.
TEST_P(KozeOwners, RegisterFiltersColoursCountsAndListsAPlace)
{
    // Red marks an owner still to be registered: only while the organisation
    // is linked to the registry (its number there) and the registry answered
    // at start. A new installation, linked to nothing, shows no owner red.
    const struct { qint32 organisation; bool reachable, red; } links[] = {
        {5, true, true}, {5, false, false}, {0, true, false}, {0, false, false}};
    for (const auto &link : links) {
        flock::setRegistryLink({.organisation = link.organisation, .reachable = link.reachable});
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<Register &>(asList(c));
            w.list()->setOrder(1);
            const QString linked = QString::number(
                owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive() && o.centralId() != 0; }).size());
            EXPECT_EQ(column(w, 0), owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive(); }));
            EXPECT_EQ(w.linkedCount()->text(), linked);
            w.activeBox()->setChecked(false);
            EXPECT_EQ(column(w, 0), owners([](const FixtureOwner &o) { return o.keepsAnimals(); }));
            EXPECT_EQ(w.linkedCount()->text(), linked);
            for (int i = 0; i < w.list()->rowCount(); ++i) {
                const FixtureOwner o{w.list()->row(i)->texts.value(0).toInt()};
                const QColor expected = o.inactive() ? grey : link.red && o.centralId() == 0 ? red : QColor();
                EXPECT_EQ(w.list()->row(i)->colours.text, expected) << o.code().toStdString() << " " << link.organisation << " " << link.reachable;
            }
            // The box stays as it is when the tab changes.
            w.list()->setOrder(0);
            EXPECT_FALSE(w.activeBox()->isChecked());
            EXPECT_EQ(w.list()->rowCount(), owners([](const FixtureOwner &o) { return o.keepsAnimals(); }).size());
        });
    }

    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<Register &>(asList(c));
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));   // place 20
        w.list()->setOrder(2);
        EXPECT_EQ(w.place(), u"20"_s);
        EXPECT_EQ(column(w, 0).size(),
                  owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive() && o.place() == u"20"_s; }).size());
        pickPlace(w, u"Sjenica"_s);
        w.list()->refresh();
        EXPECT_EQ(w.place(), u"12"_s);
        ui::ProcedureCall print = w.call();
        print.caller = w.widget();
        EXPECT_EQ(flock::listedPlace(print, QString()), u"12"_s);
        EXPECT_EQ(column(w, 0),
                  owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive() && o.place() == u"12"_s; }));
    });
}

// "ePRIJAVA": the owner's row in registration column by column; refused
// while his office has no ID in the registry; a second application of the
// same owner refused by the registry's key, and a row the central database
// refuses, each told with what to do and the engine's words; off while the
// registry cannot take it; nothing for an owner linked already.
TEST_P(KozeOwners, ApplicationSendsTheOwnersRowAndIsRefusedWhereItMust)
{
    exec(u"UPDATE {VLASNICI} SET IDPO_O = 0, JMBG = '0101990710011', HID = 'RS07', HID1 = 'H1', HID2 = 'H2', HID3 = 'H3', "
         u"ADRESA_HID1 = 'A1', ADRESA_HID2 = 'A2', ADRESA_HID3 = 'A3', MESTO_HID1 = 'M1', MESTO_HID2 = 'M2', "
         u"MESTO_HID3 = 'M3', RASA1 = 'Sanska', RASA2 = 'Alpina', RASA3 = 'Domaca', PIB = '100200300', "
         u"ADRESA = 'Šumska 3', TELEFON1 = '010111', TELEFON2 = '064222', EMAIL = 'v@primer.rs', MATBROJ = '123' "
         u"WHERE SH_VLASNIKA IN ('0007', '0003')"_s);
    exec(u"UPDATE {MESTA} SET PTT = '18330' WHERE SH_MESTA = '20'"_s);
    const auto apply = [&](const QString &code, bool enabled = true) {
        onOwner(code, [&](Register &w) {
            EXPECT_EQ(w.button(u"application"_s)->isEnabled(), enabled);
            if (enabled)
                w.runAction(u"application"_s);
        });
    };
    const QString sql =
        u"SELECT SH_VLASNIKA, BPG, HID, HID1, HID2, HID3, ADRESA_HID1, ADRESA_HID2, ADRESA_HID3, MESTO_HID1, MESTO_HID2, "
        u"MESTO_HID3, RASA1, RASA2, RASA3, JMBG, MB, PIB, IME, PREZIME, ADRESA, MESTO, ZIP, TELEFON1, TELEFON2, EMAIL, "
        u"IDOOO, IDROO, DATUMPRIJAVE, FIZPRA, IDPKPO FROM {pkpoIN} ORDER BY SH_VLASNIKA"_s;
    apply(u"0001"_s);   // linked already
    EXPECT_TRUE(rows(sql).isEmpty());
    EXPECT_TRUE(shown().isEmpty());

    apply(u"0007"_s);   // place 20, office 2: 11 in the registry
    EXPECT_EQ(rows(sql), QStringList{u"0007|700000000007|RS07|H1|H2|H3|A1|A2|A3|M1|M2|M3|Sanska|Alpina|Domaca|0101990710011||"
                                     u"100200300|Vlasnik 0007||Šumska 3|Babušnica|18330|010111|064222||5|11|%1|0|0"_s.arg(
                                         core::dateOf(state->today()).toString(Qt::ISODate))});
    EXPECT_EQ(shown(), QStringList{u": Prijava je registrovana."_s});

    // What the registry does not take is told in Serbian, what to do, then the engine's words.
    const auto toldRefused = [&](const QString &what) {
        const QString told = shown().last();
        EXPECT_TRUE(told.startsWith(u": "_s + what)) << told.toStdString();
        EXPECT_GT(told.indexOf(u"\n"_s), told.indexOf(what)) << told.toStdString();
        EXPECT_GT(told.section(u'\n', 1).trimmed().size(), 0) << told.toStdString();
    };
    apply(u"0007"_s);   // twice: the registry's key on organisation and owner refuses it
    EXPECT_EQ(rows(sql).size(), 1);
    ASSERT_EQ(shown().size(), 2);
    toldRefused(u"Vlasnik je već prijavljen u GOO, pa prijava nije poslata ponovo."_s);

    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '20' WHERE SH_VLASNIKA = '0003'"_s);
    refuseStatements(u"pkpoIN"_s, u"INSERT"_s);   // the central database refuses the row
    apply(u"0003"_s);
    toldRefused(u"Prijava vlasnika nije upisana u GOO. Proverite internet konekciju i vezu sa GOO, pa pokušajte ponovo."_s);
    EXPECT_TRUE(shown().last().contains(u"refused"_s)) << shown().last().toStdString();
    EXPECT_EQ(rows(sql).size(), 1);
    allowStatements(u"pkpoIN"_s);
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '12' WHERE SH_VLASNIKA = '0003'"_s);

    apply(u"0003"_s);   // place 12, office 1 without an ID in the registry
    EXPECT_EQ(shown().last(), u": "_s + flock::unregisteredOfficeText());
    EXPECT_EQ(rows(sql).size(), 1);

    flock::setRegistryLink({.organisation = 0, .reachable = true});   // not linked
    apply(u"0003"_s, false);
    flock::setRegistryLink({.organisation = 5, .reachable = false});
    apply(u"0003"_s, false);
}

// The holding's ID as its number, in the register and the form; over an
// empty list every tab's print and "&UGOVOR" are off with the other owner
// buttons, and each of them stands in the pop-up menu.
TEST_P(KozeOwners, RegisterShowsTheIdAsItsNumberAndItsOwnerButtonsWaitForARow)
{
    onOwner(u"0001"_s, [&](Register &w) {
        EXPECT_EQ(w.list()->current()->texts.value(1).trimmed(), u"1001"_s);
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            auto *id = qobject_cast<QLineEdit *>(f.field(V::IDPO_O)->widget());
            ASSERT_TRUE(id);
            EXPECT_EQ(id->text().trimmed(), u"1001"_s);
            f.pressCancel();
        });
        const char *ownerButtons[] = {"printName", "printCode",   "printPlace", "registration", "export",
                                      "ownerData", "subsidy",     "application", "landRequest", "contract",
                                      "coordination", "farmFile", "holdings"};
        const auto shown = [&](const char *name) {
            QPushButton *b = w.button(QString::fromLatin1(name));
            return b && b->isVisibleTo(w.widget()->window()) ? b : nullptr;
        };
        for (const bool empty : {false, true}) {
            if (empty) {
                ASSERT_TRUE(w.setQuery(u"UPPER(VLA:Ime) = 'NIKO'"_s));
                ASSERT_EQ(w.list()->rowCount(), 0);
            }
            for (int tab = 0; tab < 3; ++tab) {
                w.list()->setOrder(tab);
                QStringList inMenu;
                for (const int i : w.menuActions())
                    inMenu << w.declaration().actions.at(i).name;
                int visible = 0;
                for (const char *name : ownerButtons)
                    if (QPushButton *b = shown(name)) {
                        ++visible;
                        EXPECT_EQ(b->isEnabled(), !empty) << name << " on tab " << tab;
                        EXPECT_TRUE(inMenu.contains(QString::fromLatin1(name))) << name << " on tab " << tab;
                    }
                EXPECT_EQ(visible, 11) << "tab " << tab;   // one tab's print of the three
            }
        }
    });
}

// The form's buttons with the sign stand beside what they fill: the central
// holding beside "ID GOO", each document's file beside its path.
TEST_P(KozeOwners, SignButtonsStandBesideTheFieldsTheyFill)
{
    onOwner(u"0001"_s, [&](Register &w) {
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            const struct { const char *button; int field; } cases[] = {
                {"pickHolding", V::IDPO_O}, {"file_lk", V::JMBGFILE}, {"file_bpg", V::BPGFILE}};
            for (const auto &c : cases) {
                SCOPED_TRACE(c.button);
                auto *button = f.widget()->findChild<QPushButton *>(QString::fromLatin1(c.button));
                ui::FormField *field = f.field(c.field);
                ASSERT_TRUE(button && field);
                EXPECT_TRUE(field->besideButtons().contains(button));
                EXPECT_EQ(button->parentWidget(), field->row());
                EXPECT_TRUE(button->isEnabled());
            }
            f.pressCancel();
        });
    });
}

// "ID GOO" opens to typing only after Ctrl+O and a "Da", never in view.
TEST_P(KozeOwners, CtrlOOpensTheCentralIdAfterDa)
{
    expectCtrlOOpensTheCentralId();
}

// A place, assistant or contract type the form's lists lack, blank too, opens its list; the method 0 does not.
TEST_P(KozeOwners, BlankCodesOpenTheirListsButTheMethods)
{
    expectBlankCodesOpenTheirLists();
}

// The contract tab's prompts are the goats' own, without the sheep form's colon.
TEST_P(KozeOwners, ContractTabPromptsAreTheGoatsOwn)
{
    onOwner(u"0001"_s, [&](Register &w) {
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            const struct { const char *prompt; int field; } prompts[] = {
                {"Vrsta ugovora", V::SH_UGOVORA}, {"Broj ugovora", V::BROJUGOVORA}, {"Datum ugovora", V::DATUMUGOVORA},
                {"Datum raskida ugovora:", V::DATUMRASKIDA}, {"Razlog raskida ugovora:", V::RAZLOGRASKIDA}};
            for (const auto &p : prompts)
                EXPECT_EQ(f.fieldByPrompt(QString::fromUtf8(p.prompt)), f.field(p.field)) << p.prompt;
            for (const char *other : {"Vrsta ugovora:", "Broj ugovora:"})
                EXPECT_FALSE(f.fieldByPrompt(QString::fromUtf8(other))) << other;
            f.pressCancel();
        });
    });
}

// The owner's second fields stand in their first's row, under its one prompt.
TEST_P(KozeOwners, SecondFieldsStandInTheRowOfTheirPrompt)
{
    onOwner(u"0001"_s, [&](Register &w) {
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            expectSecondFieldsInTheirPromptsRow<V>(f);
            f.pressCancel();
        });
    });
}

// The holdings of the organisation 5 (one inactive, one of organisation 6);
// owners 0001 (place 20, office 2: 11 in the registry), 0003 (place 12,
// office 1 without an ID) and 0004 (inactive).
using KozeHoldings = flockownerstest::HoldingsFixture<KozeOwners, OwnersTraits>;

// The picked holding of an active owner takes his office's ID and his
// identifiers and is marked active; the owner takes its ID.
TEST_P(KozeHoldings, PickedHoldingIsWrittenAndLinked)
{
    pickHolding(u"0001"_s, 9);
    EXPECT_EQ(holding(9), QStringList{u"11|700000000001|RS0001|0101990710011|1"_s});
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"9"_s});
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
}

// What the picker refuses, each time leaving the holding and the owner's ID:
// a closed picker, an inactive owner, an owner whose office has no ID in the
// registry (and one whose place is missing), "Ne" to a holding of another
// person, a write the registry refuses.
TEST_P(KozeHoldings, PickerRefusesAndKeepsTheLinkAsItWas)
{
    const QStringList seven = holding(7);
    const QStringList eight = holding(8);
    pickHolding(u"0001"_s, 0);
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});

    pickHolding(u"0004"_s, 7);
    EXPECT_EQ(centralId(u"0004"_s), QStringList{u"1004"_s});
    EXPECT_TRUE(shown().isEmpty());

    pickHolding(u"0003"_s, 7);
    EXPECT_EQ(shown().value(0), u": "_s + flock::missingOfficeText());
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '99' WHERE SH_VLASNIKA = '0001'"_s);
    const qsizetype told = shown().size();
    onOwner(u"0001"_s, [&](Register &w) {
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            uitest::callAndAct<ui::WindowController>(u"BrowsePKPOup"_s, [&](ui::WindowController &p) {
                ASSERT_TRUE(moveTo(asList(p), u"00000007"_s));
                asList(p).selectCurrent();
            }, [&] {
                f.widget()->window()->findChild<QPushButton *>(u"pickHolding"_s)->click();
                return ResponseCode::None;
            });
            f.pressCancel();
        });
    });
    EXPECT_EQ(shown().mid(told), QStringList{u": "_s + flock::missingOfficeText()});
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '20' WHERE SH_VLASNIKA = '0001'"_s);
    EXPECT_EQ(holding(7), seven);

    messages->setAnswer(2);
    const qsizetype asked = shown().size();
    pickHolding(u"0001"_s, 8);
    ASSERT_EQ(shown().size(), asked + 1);
    EXPECT_TRUE(shown().last().contains(u"2202980715005"_s)) << shown().last().toStdString();
    EXPECT_EQ(holding(8), eight);

    messages->setAnswer(1);
    refuseUpdates(u"pkpo"_s);
    pickHolding(u"0001"_s, 7);
    // The registry's refusal, then the engine's words.
    EXPECT_TRUE(shown().last().startsWith(u": "_s + flock::holdingNotLinkedText() + u'\n')) << shown().last().toStdString();
    EXPECT_TRUE(shown().last().contains(u"refused"_s)) << shown().last().toStdString();
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});
    EXPECT_EQ(holding(7), seven);
}

// A place the picker cannot read is told as such, with the engine's words, and
// links nothing; it is not taken for an owner without a registered office.
TEST_P(KozeHoldings, PlaceThatCannotBeReadIsToldAndLinksNothing)
{
    const QStringList seven = holding(7);
    const qsizetype told = shown().size();
    // The places' table under another name while the picker reads it.
    const QString places = data::Statement(*session, u"SELECT 1 FROM {MESTA}"_s).sql().section(u" FROM "_s, 1).trimmed();
    const QString schema = places.contains(u'.') ? places.section(u'.', 0, 0) + u'.' : QString();
    const QString name = places.section(u'.', -1).remove(u'"');
    onOwner(u"0001"_s, [&](Register &w) {
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            uitest::callAndAct<ui::WindowController>(u"BrowsePKPOup"_s, [&](ui::WindowController &p) {
                ASSERT_TRUE(moveTo(asList(p), u"00000007"_s));
                exec(u"ALTER TABLE %1 RENAME TO \"%2_STARO\""_s.arg(places, name));
                asList(p).selectCurrent();
            }, [&] {
                f.widget()->window()->findChild<QPushButton *>(u"pickHolding"_s)->click();
                return ResponseCode::None;
            });
            exec(u"ALTER TABLE %1\"%2_STARO\" RENAME TO \"%2\""_s.arg(schema, name));
            f.pressCancel();
        });
    });
    ASSERT_EQ(shown().size(), told + 1);
    const QString text = shown().last();
    EXPECT_TRUE(text.startsWith(u": Mesto vlasnika ili njegova ROO nisu pročitani, pa gazdinstvo nije povezano."_s))
        << text.toStdString();
    EXPECT_GT(text.section(u'\n', 1).trimmed().size(), 0) << text.toStdString();
    EXPECT_EQ(holding(7), seven);
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});
}

// The menu's list of the holdings, without the HID the owner form's picker shows.
TEST_P(KozeHoldings, MenuListsTheHoldingsAndNarrowsThemByTheTypedId)
{
    expectMenuListOfHoldings();
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeHoldings, HB_ENGINES);

FLOCK_OWNER_CULLING_TESTS(KozeCulling, KozeOwners, OwnersTraits);

// Owner 0001 with every particular the contract names, his contract type U1.
class KozeContracts : public KozeOwners
{
protected:
    void SetUp() override
    {
        KozeOwners::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {Sluzbe} SET ADRESA = 'Nikole Pašića 2', OLICE = 'Marko Marković', MESTO = 'Pirot' WHERE SH_SLUZBE = 2"_s);
        exec(u"UPDATE {VLASNICI} SET IME = 'Petrović Petar', JMBG = '101990710011', BPG = '12345', ADRESA = 'Šumska 3', "
             u"PIB = '100200300', RACUN = '160-1-11', BROJUGOVORA = '12/23', DATUMUGOVORA = :day, SH_UGOVORA = 'U1' "
             u"WHERE SH_VLASNIKA IN ('0001', '0002')"_s,
             {{u"day"_s, core::dayNumber(2023, 3, 5)}});
        ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [](Ugovori &u) {
            u.SH_UGOVORA = u"U1"_s;
            u.NAZIVUGOVORA = u"Ugovor o kontroli"_s;
        }));
        keepContractPrints();
    }
};

// Every marker, every occurrence, letter case kept: "U.OOOMESTO" is the
// organisation's place beside "U.OOO", the JMBG in 13 digits, the date
// dd.mm.yyyy, "u.ime" left; a type without a template prints an empty text.
TEST_P(KozeContracts, ContractFillsEveryMarkerByTheGoatsRule)
{
    printContractsOfOwner0001(u"U.IME u.ime U.IME U.ADRESA U.MESTO U.BPG U.PIB U.RACUN U.SLUZBA U.SADRESA U.DIREKTOR U.SMESTO "
                              u"U.BROJ U.JMBG U.DATUM U.OOOMESTO U.OOOADR U.OOOZAST U.OOO U.OOOMESTO-U.JMBG"_s);
    EXPECT_EQ(contractsPrinted, (QStringList{u"Petrović Petar u.ime Petrović Petar Šumska 3 Babušnica 12345 100200300 160-1-11 "
                                             u"PSS Pirot Nikole Pašića 2 Marko Marković Pirot 12/23 0101990710011 05.03.2023 "
                                             u"Pirot Trg 1 Jovan Jovanović OOO Pirot Pirot-0101990710011"_s,
                                             QString()}));
}

// A contract of 70,000 characters goes to the print whole; two registers
// merging at once each print their own owner's contract.
TEST_P(KozeContracts, LongContractsAndTwoWindowsKeepTheirTexts)
{
    const QString tail = QString(70000, u'x');
    setContractTemplate(u"U.IME "_s + tail);
    exec(u"UPDATE {VLASNICI} SET IME = 'Jovanović Jovan' WHERE SH_VLASNIKA = '0002'"_s);
    onOwner(u"0001"_s, [&](Register &w) { w.runAction(u"contract"_s); });
    ASSERT_EQ(contractsPrinted.size(), 1);
    EXPECT_EQ(contractsPrinted.at(0), u"Petrović Petar "_s + tail);

    // Two windows on sessions of their own: the merge of one stays out of the other's queue.
    contractsPrinted.clear();
    std::shared_ptr<data::Session> a = newSession();
    std::shared_ptr<data::Session> b = newSession();
    ASSERT_TRUE(a->connect() && b->connect());
    a->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    b->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
    for (auto *s : {a.get(), b.get()}) {
        ASSERT_TRUE(s->access<VLASNICI>().open());
        ASSERT_TRUE(s->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    }
    a->attachment<common::LetterQueue>().add(flock::flockOwnerContract<OwnerTables>(*a));
    b->attachment<common::LetterQueue>().add(flock::flockOwnerContract<OwnerTables>(*b));
    ASSERT_EQ(a->attachment<common::LetterQueue>().documents().size(), 1);
    ASSERT_EQ(b->attachment<common::LetterQueue>().documents().size(), 1);
    EXPECT_EQ(plainOf(a->attachment<common::LetterQueue>().documents().at(0).rtf), u"Petrović Petar "_s + tail);
    EXPECT_EQ(plainOf(b->attachment<common::LetterQueue>().documents().at(0).rtf), u"Jovanović Jovan "_s + tail);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeContracts, HB_ENGINES);

// The farm file carries the goats' mark "Koze" (the farm program takes the
// cows' "Krave" only); a copy the cows' program wrote is replaced only after
// "Da".
TEST_P(KozeOwners, FarmFileCarriesTheGoatsMarkAndAsksOverTheCowsFile)
{
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    const QString copy = core::DataRoot::resolve(u"c:\\tolvenk\\regfarmk.tbl"_s);
    QDir().mkpath(QFileInfo(copy).path());
    const common::FarmHandOff cows{3, u"0100"_s, u"Farma krava"_s, u"Krave"_s};
    ASSERT_TRUE(common::writeFarmHandOff(copy, cows));

    // "Da" to the file, then `replace` to the question over another program's copy.
    QStringList asked;
    int replace = 2;
    messages.reset();
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        asked << m.text;
        return m.text.contains(u"Zameniti"_s) ? replace : 1;
    });
    onOwner(u"0002"_s, [&](Register &w) { w.runAction(u"farmFile"_s); });
    EXPECT_EQ(common::readFarmHandOff(copy), std::optional(cows));
    ASSERT_EQ(asked.size(), 2) << asked.join(u'\n').toStdString();
    EXPECT_TRUE(asked.at(1).contains(u"Krave"_s)) << asked.at(1).toStdString();

    replace = 1;
    onOwner(u"0002"_s, [&](Register &w) { w.runAction(u"farmFile"_s); });
    const std::optional<common::FarmHandOff> read = common::readFarmHandOff(copy);
    ASSERT_TRUE(read.has_value()) << asked.join(u'\n').toStdString();
    EXPECT_EQ(*read, (common::FarmHandOff{0, u"0002"_s, u"Vlasnik 0002"_s, u"Koze"_s}));
    EXPECT_TRUE(asked.last().contains(u"Kreiran je registracioni fajl."_s)) << asked.last().toStdString();

    // Its own file again: no question.
    const qsizetype before = asked.size();
    onOwner(u"0003"_s, [&](Register &w) { w.runAction(u"farmFile"_s); });
    EXPECT_EQ(asked.size(), before + 2);
    EXPECT_EQ(common::readFarmHandOff(copy)->owner, u"0003"_s);
    ui::MessageBox::setResponder({});
    messages = std::make_unique<ui::MessageRecorder>(1);
    qputenv("HERDBOOK_DATA_ROOT", root);
}

// "PoveziSaGOO" writes row 2 of GOOLOG; the next start reads it as the
// registration while it is 1 to 999, else as none.
TEST_P(KozeOwners, LinkIsRowTwoReadAtTheNextStart)
{
    addOrganisations({{3, "OOO Zlatibor"}, {999, "OOO Sjenica"}, {1000, "OOO Veliko"}});
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const char *name;
        const char *number;
        const char *registered;
    } cases[] = {{"OOO Sjenica", "999", "OOO Sjenica"}, {"OOO Veliko", "0", ""}, {"OOO Zlatibor", "3", "OOO Zlatibor"}};
    for (const auto &c : cases) {
        linkTo(QString::fromLatin1(c.name));
        EXPECT_TRUE(shown().last().startsWith(u": Registrovano za "_s + QString::fromLatin1(c.name)))
            << shown().last().toStdString();
        ui::AppState next;
        auto start = newSession();
        ASSERT_TRUE(start->connect());
        flock::readRegistration<GOOLOG>(*start, next, koze::kHighestRegisteredNumber);
        EXPECT_EQ(next.setting(QString::fromLatin1(flock::registration::kNumber)), QString::fromLatin1(c.number)) << c.name;
        EXPECT_EQ(next.setting(QString::fromLatin1(flock::registration::kName)).trimmed(), QString::fromLatin1(c.registered))
            << c.name;
    }
    // One link row, ever.
    data::TableAccess &file = windows->access<GOOLOG>();
    ASSERT_TRUE(file.open());
    QStringList stored;
    for (data::Result r = file.first(GOOLOG::Key::PO_RB); r; r = file.next())
        stored << u"%1|%2"_s.arg(windows->record<GOOLOG>().RB).arg(windows->record<GOOLOG>().IDOOO);
    file.close();
    EXPECT_EQ(stored, QStringList{u"2|3"_s});
}

// Owner 0001 with every particular the prints name and four holdings (the
// register prints the first two by identifier, the data sheet three); the
// pseudo-owner 999, active and keeping goats.
using KozeOwnerPrints = flockownerstest::OwnerPrintsFixture<KozeOwners, OwnersTraits>;

// The register under "KOZE" by name with the list's query, by code, and of
// one place; the active goat owners but 999.
TEST_P(KozeOwnerPrints, RegistersPrintTheActiveGoatOwnersInThreeOrders)
{
    ownerListsPrintTheActiveOwners("12", "owners_of_sjenica.txt");
}

// An owner whose holdings cannot be read stops the owners' lists and the data
// sheet, told with the engine's words.
TEST_P(KozeOwnerPrints, OwnerPrintsTellUnreadHoldings)
{
    ownerPrintsTellUnreadHoldings();
}

// The data sheet of an owner with every particular and three of his four
// holdings; the pseudo-owner's prints too.
TEST_P(KozeOwnerPrints, DataSheetPrintsTheOwnerWhateverHisState)
{
    report::testing::expectMatchesGolden(rendered(*flock::flockOwnerDataSheet<OwnerTables>(*windows, u"0001"_s)),
                                         golden("owner_data_sheet.txt"));
    EXPECT_TRUE(rendered(*flock::flockOwnerDataSheet<OwnerTables>(*windows, u"999"_s)).contains(u"Pseudo vlasnik"_s));
}

// The check note on the goats' sheet, the land request of goats, the
// subsidy request, and the priced one of 12 head at 7,000.00 (84,000.00):
// of the owner's five holdings three print.
TEST_P(KozeOwnerPrints, FormsPrintTheOwnerOverTheGoatsForms)
{
    ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
        h.SH_VLASNIKA = u"0001"_s;
        h.HID = u"RS0005"_s;
    }));
    exec(u"UPDATE {MESTA} SET OPSTINA = 'Babušnica' WHERE SH_MESTA = '20'"_s);
    state->setSetting(u"GODINA"_s, u"2024"_s);
    const common::SubsidyCalculation twelve{.animals = 12, .amount = core::Decimal::fromUnits(700000, 2), .copies = 1};
    const struct
    {
        const char *form, *file;
        common::SubsidyCalculation calculation;
    } cases[] = {{"Ispis_koo_ovce", "Ispis_koo_ovce.txt", {}},
                 {"IspisZahtevZem", "IspisZahtevZem.txt", {}},
                 {"IspisPodsticaj", "IspisPodsticaj.txt", {}},
                 {"IspisPodsticajAP", "IspisPodsticajAP.txt", twelve}};
    for (const auto &c : cases) {
        const QString text =
            rendered(*flock::flockOwnerForm<OwnerTables>(*windows, QString::fromLatin1(c.form), u"0001"_s, c.calculation));
        EXPECT_FALSE(text.contains(u"RS0004"_s)) << c.form;
        report::testing::expectMatchesGolden(text, golden(c.file));
    }
}

// The goats' check note and the subsidy request are Serbian Cyrillic forms:
// their own texts print in Cyrillic letters, as the PDF file reads them.
TEST_P(KozeOwnerPrints, TheCheckNoteAndTheSubsidyRequestAreCyrillic)
{
    if (!report::testing::toolAvailable(u"pdftotext"_s))
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils): the PDF file's text was not read";
    state->setSetting(u"GODINA"_s, u"2024"_s);
    const struct { const char *form; QStringList cyrillic, latin; } cases[] = {
        {"Ispis_koo_ovce", {u"Датум провере:"_s, u"Јарчеви"_s, u"Одгајивач"_s},
         {u"Datum provere:"_s, u"Jarčevi"_s}},
        {"IspisPodsticaj", {u"ОСНОВНИ ПОДАЦИ"_s, u"ИЗЈАВА"_s, u"Подносилац захтева"_s},
         {u"OSNOVNI PODACI"_s, u"IZJAVA"_s, u"Podnosilac zahteva"_s}},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        report::PdfReportWriter writer;
        writer.setFileName(dir.filePath(QString::fromLatin1(c.form) + u".pdf"_s));
        ASSERT_EQ(flock::flockOwnerForm<OwnerTables>(*windows, QString::fromLatin1(c.form), u"0001"_s)->runTo(writer),
                  report::ReportOutcome::Completed);
        const QString text = report::testing::runTool(u"pdftotext"_s, {writer.fileName(), u"-"_s}).simplified();
        for (const QString &word : c.cyrillic)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
        for (const QString &word : c.latin)
            EXPECT_FALSE(text.contains(word)) << word.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeOwnerPrints, HB_ENGINES);

// The breeders whose contract ended within the period, by name, each numbered
// by his owner's code under "R. br."; a contract ended the day before or after
// the period, or never, leaves its owner out; the list's query narrows them.
TEST_P(KozeOwners, InactiveBreedersPrintNumbersThemByTheirCode)
{
    core::FixedClock clock(QDateTime(QDate(2023, 7, 5), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    const qint32 from = core::dayNumber(2023, 1, 1);
    const qint32 to = core::dayNumber(2023, 6, 30);
    state->setPeriod(ui::Period{.from = from, .to = to, .reportDate = 0, .workingDate = core::dayNumber(2023, 7, 5),
                                .breed = {}, .regionalOffice = {}});
    const struct { const char *code; qint32 ended; const char *reason; } contracts[] = {
        {"0002", from, "Prodao stado"}, {"0006", to, "Preselio se"}, {"0003", from - 1, "Ranije"},
        {"0004", to + 1, "Kasnije"},     {"0005", 0, ""},           {"0017", from + 30, "Penzija"}};
    for (const auto &c : contracts)
        exec(u"UPDATE {VLASNICI} SET DATUMRASKIDA = :ended, RAZLOGRASKIDA = :reason, ADRESA = :address "
             u"WHERE SH_VLASNIKA = :code"_s,
             {{u"ended"_s, c.ended}, {u"reason"_s, QString::fromUtf8(c.reason)},
              {u"address"_s, u"Ulica "_s + QString::fromLatin1(c.code)}, {u"code"_s, QString::fromLatin1(c.code)}});
    for (const auto &[query, file] : {std::pair{QString(), "inactive_breeders.txt"},
                                      std::pair{u"UPPER(MES:NAZIV) = 'PIROT'"_s, "inactive_breeders_pirot.txt"}}) {
        SCOPED_TRACE(file);
        const auto print = flock::flockInactiveBreedersPrint<OwnerTables>(*windows, query);
        report::testing::expectMatchesGolden(rendered(*print), golden(file));
    }
}

// The list of the contracts ended within the period, both ends in, with its
// count; a typed name moves to its owner and the list keeps every owner.
TEST_P(KozeOwners, InactiveBreedersListLocatesTheTypedName)
{
    registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ResponseCode::Completed; });
    const qint32 from = core::dayNumber(2023, 1, 1);
    const qint32 to = core::dayNumber(2023, 6, 30);
    state->setPeriod(ui::Period{.from = from, .to = to, .reportDate = 0, .workingDate = core::dayNumber(2023, 7, 5),
                                .breed = {}, .regionalOffice = {}});
    const struct { const char *code; qint32 ended; } contracts[] = {
        {"0002", from}, {"0006", to}, {"0003", from - 1}, {"0004", to + 1}, {"0017", from + 30}};
    for (const auto &c : contracts)
        exec(u"UPDATE {VLASNICI} SET DATUMRASKIDA = :ended WHERE SH_VLASNIKA = :code"_s,
             {{u"ended"_s, c.ended}, {u"code"_s, QString::fromLatin1(c.code)}});
    callWindow(u"BrowseNeaktivnihO"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<common::InactiveBreedersWindow &>(*qobject_cast<ui::ListWindow *>(&c));
        const auto names = [&] {
            QStringList out;
            for (int i = 0; i < w.list()->rowCount(); ++i)
                out << w.list()->row(i)->texts.value(0).trimmed();
            return out;
        };
        const QStringList all{u"Vlasnik 0002"_s, u"Vlasnik 0006"_s, u"Vlasnik 0017"_s};
        EXPECT_EQ(names(), all);
        EXPECT_EQ(w.count()->text().trimmed(), u"3"_s);
        w.list()->locate(u"Vlasnik 0006"_s);
        EXPECT_EQ(names(), all);
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(w.list()->current()->texts.value(0).trimmed(), u"Vlasnik 0006"_s);
    });
}

// "IZBOR PRIJAVE" opens on a natural person and the quality form, with the
// program's breed and date; "&OK" starts the form of the kind chosen, and the
// breed and date typed (a cleared date too) stay the program's.
TEST_P(KozeOwners, ApplicationChoiceStartsTheFormOfTheKindChosen)
{
    QStringList started;
    for (const char *name : {"IspisPrijaveOP", "IspisPrijaveOP_A", "IspisPrijaveOF", "IspisprijaveOF_A"}) {
        const QString procedure = QString::fromLatin1(name);
        registry.remove(procedure);
        registry.add(procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&started, procedure](const ui::ProcedureCall &) {
                         started << procedure;
                         return ResponseCode::Completed;
                     });
    }
    ui::Period period = state->period();
    period.breed = u"Alpina"_s;
    period.workingDate = core::dayNumber(2024, 4, 15);
    state->setPeriod(period);
    const struct
    {
        const char *person;
        bool autochthonous;
        const char *breed, *day, *form;
        qint32 taken;
    } cases[] = {{"FIZIČKO LICE", false, "Sanska", "15/04/24", "IspisPrijaveOF", core::dayNumber(2024, 4, 15)},
                 {"PRAVNO LICE", false, "", "16/04/24", "IspisPrijaveOP", core::dayNumber(2024, 4, 16)},
                 {"FIZIČKO LICE", true, "Balkanska", "", "IspisprijaveOF_A", 0},
                 {"PRAVNO LICE", true, "Balkanska", "17/04/24", "IspisPrijaveOP_A", core::dayNumber(2024, 4, 17)}};
    QString shownBreed = u"Alpina"_s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        started.clear();
        const ResponseCode response = callWindow(u"IzborPrijave"_s, RequestCode::None, [&](ui::WindowController &w) {
            QWidget *page = w.widget();
            auto *natural = page->findChild<QRadioButton *>(u"FIZIČKO LICE"_s);
            auto *autochthonous = page->findChild<QCheckBox *>(u"ARASE"_s);
            auto *breed = page->findChild<QLineEdit *>(u"RASA"_s);
            auto *day = page->findChild<QLineEdit *>(u"DANAS"_s);
            ASSERT_TRUE(natural && autochthonous && breed && day);
            EXPECT_TRUE(natural->isChecked());
            EXPECT_FALSE(autochthonous->isChecked());
            EXPECT_EQ(breed->text(), shownBreed);
            page->findChild<QRadioButton *>(QString::fromUtf8(c.person))->setChecked(true);
            autochthonous->setChecked(c.autochthonous);
            breed->setText(QString::fromLatin1(c.breed));
            day->setText(QString::fromLatin1(c.day));
            page->findChild<QPushButton *>(u"ok"_s)->click();
        });
        EXPECT_EQ(response, ResponseCode::Completed);
        EXPECT_EQ(started, QStringList{QString::fromLatin1(c.form)});
        EXPECT_EQ(state->period().breed, QString::fromLatin1(c.breed));
        EXPECT_EQ(state->period().workingDate, c.taken);
        shownBreed = QString::fromLatin1(c.breed);
    }
    // "&Cancel" starts nothing.
    started.clear();
    EXPECT_EQ(callWindow(u"IzborPrijave"_s, RequestCode::None,
                         [&](ui::WindowController &w) { w.widget()->findChild<QPushButton *>(u"cancel"_s)->click(); }),
              ResponseCode::Cancelled);
    EXPECT_TRUE(started.isEmpty());
}

// Owner 0001's goats of three breeds (Alpina, Balkanska, Sanska in breed
// order): does by their number ("rb" and "Rb" register numbers, one
// beginning with a blank a herd-book number), a buck yearling counted once as
// a yearling, a buck, and a culled and a left-out doe never counted.
class KozeApplications : public KozeOwnerPrints
{
protected:
    void SetUp() override
    {
        KozeOwnerPrints::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The director, tax number, e-mail and way of keeping as long as the forms print them.
        exec(u"UPDATE {VLASNICI} SET SHASIST = 99, DIREKTOR = 'Ana Anić-Petrović, dipl. inž.', MATBROJ = '0712345', "
             u"PIB = '1002003004005', EMAIL = 'petar.petrovic@stara-planina-odgajivaci-koza.rs', "
             u"NACINDRZANJA = 'Poluintenzivni, ispaša od aprila do oktobra, zimi u štali', "
             u"HID1 = 'RS1001', HID2 = 'RS1002', HID3 = 'RS1003' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {VLASNICI} SET IME = 'Zadruga Stara planina', SHASIST = 3 WHERE SH_VLASNIKA = '0002'"_s);
        exec(u"UPDATE {METODE} SET OPISW = 'Odabir po proizvodnji mleka' WHERE SHMETODE = 2"_s);
        exec(u"UPDATE {MESTA} SET OPSTINA = 'Babušnica' WHERE SH_MESTA = '20'"_s);
        const ApplicationAnimal goats[] = {
            {.id = "RS01", .breed = "Balkanska", .sex = "Z", .book = "HB123"},
            {.id = "RS02", .breed = "Balkanska", .sex = "Z", .book = "rb55"},
            {.id = "RS03", .breed = "Balkanska", .sex = "Z", .book = "Rb56"},
            {.id = "RS04", .breed = "Balkanska", .sex = "Z"},
            {.id = "RS05", .breed = "Balkanska", .sex = "M", .book = "HB7", .yearling = 1},
            {.id = "RS06", .breed = "Balkanska", .sex = "M", .book = "HB9"},
            {.id = "RS07", .breed = "Alpina", .sex = "Z", .book = " RB1"},
            {.id = "RS08", .breed = "Alpina", .sex = "Z", .yearling = 1},
            {.id = "RS09", .breed = "Sanska", .sex = "Z", .book = "HB1"},
            {.id = "RS10", .breed = "Balkanska", .sex = "Z", .book = "HB2", .culled = 70001},
            {.id = "RS11", .breed = "Alpina", .sex = "Z", .book = "HB3", .leftOut = 1},
            {.id = "RS12", .breed = "Alpina", .sex = "M"}};
        addApplicationAnimals(goats);
    }

    QString form(flock::ApplicationForm form, const char *owner, const QString &breed = QString())
    {
        QString error;
        const auto print = applicationReport(*windows, form, QString::fromLatin1(owner), breed,
                                             core::dayNumber(2024, 4, 15), &error);
        EXPECT_TRUE(print) << error.toStdString();
        return print ? rendered(*print) : QString();
    }
};

// The goats counted by breed and category, a typed breed alone, a breed the
// owner does not keep nothing.
TEST_P(KozeApplications, GoatsAreCountedByBreedAndCategory)
{
    const auto tally = [&](const QString &breed) { return breedTallyRows(*windows, Ovce::def(), u"0001"_s, breed); };
    EXPECT_EQ(tally(QString()), (QStringList{u"Alpina 1/0/0/1/1"_s, u"Balkanska 1/2/1/1/1"_s, u"Sanska 1/0/0/0/0"_s}));
    EXPECT_EQ(tally(u"Balkanska"_s), QStringList{u"Balkanska 1/2/1/1/1"_s});
    EXPECT_EQ(tally(u"Saanen"_s), QStringList{});
}

// The four forms of the breeder 0001 (the assistant 99: "Odgajivač"; his
// name split at the last blank on the natural person's forms), the first two
// breeds in the rows and the total; the legal person 0002 without goats,
// under "Kontrolni asistent", blank counts.
TEST_P(KozeApplications, FormsPrintTheOwnerAndHisFirstTwoBreeds)
{
    using F = flock::ApplicationForm;
    const struct
    {
        F kind;
        const char *owner, *file;
    } cases[] = {{F::LegalPerson, "0001", "IspisPrijaveOP.txt"},
                 {F::LegalPersonAutochthonous, "0001", "IspisPrijaveOP_A.txt"},
                 {F::NaturalPerson, "0001", "IspisPrijaveOF.txt"},
                 {F::NaturalPersonAutochthonous, "0001", "IspisprijaveOF_A.txt"},
                 {F::LegalPerson, "0002", "IspisPrijaveOP_0002.txt"}};
    for (const auto &c : cases)
        report::testing::expectMatchesGolden(form(c.kind, c.owner), golden(c.file));
    EXPECT_FALSE(form(F::LegalPerson, "0001", u"Saanen"_s).contains(u"Balkanska"_s));
}

// A goat table that cannot be read stops the form with what to do and the
// engine's words; nothing is printed.
TEST_P(KozeApplications, UnreadableGoatsStopTheFormWithAMessage)
{
    // A view of the table's name without its columns: the table is there, its columns are not.
    const QString table = data::Statement(*session, u"SELECT 1 FROM {Ovce}"_s).sql().section(u" FROM "_s, 1).trimmed();
    exec(u"DROP TABLE {Ovce}"_s);
    exec(u"CREATE VIEW %1 AS SELECT 1 AS X"_s.arg(table));
    QString error;
    EXPECT_FALSE(applicationReport(*windows, flock::ApplicationForm::LegalPerson, u"0001"_s, QString(), 0, &error));
    EXPECT_FALSE(error.isEmpty());
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(registry.call(u"IspisPrijaveOP"_s, RequestCode::None, caller, frame.get()), ResponseCode::Cancelled);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().at(0).startsWith(u"Prijava: Grla vlasnika se ne mogu pročitati, pa prijava nije odštampana. "
                                         u"Proverite vezu sa bazom i pokušajte ponovo; ako se greška ponovi, javite je "
                                         u"podršci.\n"_s + error))
        << shown().at(0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeApplications, HB_ENGINES);

// A letter template goes through the editor and back unchanged; a second
// template of the same name is refused; a text longer than the table holds
// is refused at save, nothing stored.
TEST_P(KozeOwners, LetterTemplatesKeepTheirTextWhole)
{
    const QString text = u"Poštovani P:IME, dugujete P:Duguje dinara."_s;
    const auto edit = [&](const char *button, const QString &name, const QString &body, bool saved) {
        callWindow(u"BrowsePisma"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &list = asList(c);
            if (QByteArray(button) == "change")
                list.list()->setCurrentIndex(0);
            uitest::callAndAct<ui::WindowController>(u"UpdatePisma"_s, [&](ui::WindowController &f) {
                auto &form = asForm(f);
                if (!name.isEmpty()) {
                    form.field(PISMA::F::NAZIVPISMA)->typeText(name);
                    form.field(PISMA::F::NAZIVPISMA)->accept();
                }
                auto *editor = form.widget()->window()->findChild<QTextEdit *>();
                if (!body.isNull())
                    editor->setPlainText(body);
                else
                    EXPECT_EQ(editor->toPlainText(), text);
                EXPECT_EQ(form.pressOk(), saved);
                if (!saved)
                    form.pressCancel();
            }, [&] {
                list.button(QString::fromLatin1(button))->click();
                return ResponseCode::None;
            });
        });
    };
    edit("insert", u"Opomena"_s, text, true);
    edit("change", QString(), QString(), true);
    edit("insert", u"OPOMENA"_s, u"drugi"_s, false);
    edit("change", QString(), QString(8000, u'x'), false);
    QTextDocument doc;
    exchange::RtfReader::read(rows(u"SELECT TEKST FROM {PISMA}"_s).value(0).toUtf8(), &doc);
    EXPECT_EQ(doc.toPlainText(), text);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PISMA}"_s), QStringList{u"1"_s});
}

// The start's link: the registered number, and the registry reachable while its holdings open.
TEST_P(KozeOwners, StartTakesTheLinkToTheRegistry)
{
    flock::setRegistryLink({});
    flock::takeRegistryLink<pkpo>(*windows, 7);
    EXPECT_EQ(flock::registryLink(), (flock::RegistryLink{.organisation = 7, .reachable = true}));
    EXPECT_TRUE(flock::registryLink().usable());
}

// A click on a column's header orders the register and the breeder picker by
// that column within the tab; the picker lists every owner, of whatever
// species and state, the inactive ones silver.
TEST_P(KozeOwners, ColumnHeadersOrderTheRegisterAndThePickerListsEveryOwner)
{
    const auto codes = [](const ui::RecordListView &list) {
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i)
            out << list.row(i)->texts.value(0).trimmed();
        return out;
    };
    onOwner(u"0001"_s, [&](Register &w) {
        ASSERT_TRUE(w.sortHeader());
        w.list()->setOrder(0);
        w.sortHeader()->columnClicked(0, Qt::NoModifier);   // by code, ascending
        w.sortHeader()->columnClicked(0, Qt::NoModifier);   // descending
        w.list()->first();
        const QStringList shown = codes(*w.list());
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first(), u"0029"_s);   // 0030 keeps no animals of the flock
        QStringList descending = shown;
        std::sort(descending.begin(), descending.end(), std::greater<>());
        EXPECT_EQ(shown, descending);
    });
    callWindow(u"SelectOdgajivac"_s, RequestCode::Select, [&](ui::WindowController &c) {
        auto &w = *qobject_cast<ui::ListWindow *>(&c);
        ASSERT_TRUE(w.sortHeader());
        w.list()->setOrder(1);
        w.list()->first();
        QStringList all;
        for (int i = 1; i <= 30; ++i)
            all << u"%1"_s.arg(i, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(codes(*w.list()), all);
        for (int i = 0; i < w.list()->rowCount(); ++i) {
            const bool inactive = (i + 1) % 4 == 0;
            const ui::RowColours colours = w.declaration().rowColours(*w.list(), w.list()->row(i)->values());
            EXPECT_EQ(colours.text, inactive ? QColor(192, 192, 192) : QColor()) << i + 1;
            EXPECT_EQ(colours.selectedBackground, inactive ? QColor(192, 192, 192) : QColor()) << i + 1;
        }
        w.sortHeader()->columnClicked(0, Qt::NoModifier);
        w.sortHeader()->columnClicked(0, Qt::NoModifier);
        w.list()->first();
        EXPECT_EQ(codes(*w.list()).value(0), u"0030"_s);
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeOwners, HB_ENGINES);

} // namespace
