// Ovce's owners driven as a user drives them, on every engine: the register's
// filter, colours with the central registry reachable and not, its count of
// the linked active owners and its place tab; the three pickers; the owner
// form's culling of the sheep still in the flock (told when it fails, the
// owner saved all the same) and the refusals the postings impose.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "windowdriver.h"

#include "common/frame/workingyear.h"
#include "families/flock/tests/owners/flockcullingcases.h"
#include "families/flock/tests/owners/flockholdingsfixture.h"
#include "families/flock/tests/owners/flockownerprintsfixture.h"
#include "families/flock/tests/owners/flockownersfixture.h"

#include "common/owners/inactivebreederswindow.h"
#include "families/flock/owners/centralholdings.h"
#include "common/owners/farmhandoff.h"
#include "families/flock/owners/registrylink.h"
#include "families/flock/owners/holdinglistwindow.h"
#include "common/owners/inactivebreeders.h"
#include "common/letters/letterqueue.h"
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "ovce/codelists/codelistprocedures.h"
#include "ovce/finance/ovcefinanceprocedures.h"
#include "ovce/owners/applications.h"
#include "ovce/owners/ovceowners.h"
#include "families/flock/owners/flockownerforms.h"
#include "families/flock/owners/flockownerprints.h"
#include "ovce/owners/ownerprocedures.h"
#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/dataroot.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"
#include "tools/testmain/qstringprinter.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtGui/QTextDocument>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtTest/QTest>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;
using ui::RequestCode;
using ui::ResponseCode;
using V = VLASNICI::Field;
using BrowseVLASNICI = flock::FlockOwnerRegister<OwnerTables>;

using namespace flockownerstest;

// Ovce's side of the owners' fixture (families/flock/tests/owners/flockownersfixture.h):
// forty owners, no organisation settings, no office or owner particulars more.
struct OwnersTraits : ovcetest::ProgramTraits
{
    using OwnerTables = ovce::OwnerTables;
    static constexpr int ownerCount = 40;
    static void registerProcedures(ui::ProcedureRegistry &registry)
    {
        ovce::registerCodeListProcedures(registry);
        ovce::registerOwnerProcedures(registry);
    }
    static void settings(ui::AppState &) {}
    static void office(Sluzbe &) {}
    static void owner(VLASNICI &, const flockownerstest::FixtureOwner &) {}
    // Office 2 known to the registry as 11; the holdings' owners with their identifiers.
    static inline const QStringList holdingsSetUp = {
        u"UPDATE {Sluzbe} SET IDROO_O = 11 WHERE SH_SLUZBE = 2"_s,
        u"UPDATE {VLASNICI} SET JMBG = '0101990710011', BPG = '123456789012', HID = 'RS0001' WHERE SH_VLASNIKA IN ('0001', '0004')"_s};
    static void holding(pkpo &) {}
    static inline const std::optional<QColor> inactiveHoldingColour = QColor::fromRgb(0x808080);
    static constexpr flockownerstest::CullingAnimal cullingAnimals[] = {
        {.id = "RS01", .owner = "0001"}, {.id = "RS02", .owner = "0001"}, {.id = "RS03", .owner = "0001", .culled = 70000}};
    static QStringList culledAfterDeactivation(qint32 today)
    {
        return {u"RS01|%1|Prekid kontrole"_s.arg(today), u"RS02|%1|Prekid kontrole"_s.arg(today), u"RS03|70000|Prodaja"_s};
    }
};

using OvceOwners = flockownerstest::OwnersFixture<OwnersTraits>;

// The register lists the sheep owners, only the active ones while "Samo
// aktivni" is ticked; an inactive owner is grey, an active one without a
// holding red only while the registry was reachable; the count is of the
// active linked owners under the list's filter.
TEST_P(OvceOwners, RegisterFiltersColoursAndCountsItsOwners)
{
    // Red marks an owner still to be registered: only while the organisation
    // is linked to the registry (its number there) and the registry answered
    // at start. A new installation, linked to nothing, shows no owner red.
    const struct { qint32 organisation; bool reachable, red; } links[] = {
        {5, true, true}, {5, false, false}, {0, true, false}, {0, false, false}};
    for (const auto &link : links) {
        flock::setRegistryLink({.organisation = link.organisation, .reachable = link.reachable});
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<BrowseVLASNICI &>(flockownerstest::asList(c));
            w.list()->setOrder(1);
            const QStringList active = owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive(); });
            const QString linked = QString::number(
                owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive() && o.centralId() != 0; }).size());
            EXPECT_EQ(column(w, 0), active);
            EXPECT_EQ(w.linkedCount()->text(), linked);
            w.activeBox()->setChecked(false);
            EXPECT_EQ(column(w, 0), owners([](const FixtureOwner &o) { return o.keepsAnimals(); }));
            EXPECT_EQ(w.linkedCount()->text(), linked) << "the count stays of the active owners";
            for (int i = 0; i < w.list()->rowCount(); ++i) {
                const FixtureOwner o{w.list()->row(i)->texts.value(0).toInt()};
                const QColor expected = o.inactive()                          ? grey
                                        : link.red && o.centralId() == 0 ? red
                                                                          : QColor();
                EXPECT_EQ(w.list()->row(i)->colours.text, expected) << o.code().toStdString() << " " << link.organisation << " " << link.reachable;
            }
            // The ID is shown with its zeros, blank when there is none.
            EXPECT_EQ(column(w, 1).value(0), u"00001001"_s);
            EXPECT_EQ(column(w, 1).value(4), QString());
        });
    }
}

// The third tab lists the place of the owner the list stood on in another
// tab, then the place chosen with "IZABERI MESTO".
TEST_P(OvceOwners, PlaceTabListsTheOwnersPlaceThenTheChosenOne)
{
    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<BrowseVLASNICI &>(flockownerstest::asList(c));
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));   // place 20
        w.list()->setOrder(2);
        EXPECT_EQ(w.place(), u"20"_s);
        QStringList inPlace = owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive() && o.place() == u"20"_s; });
        EXPECT_EQ(column(w, 0).size(), inPlace.size());
        for (const QString &place : column(w, 3))
            EXPECT_EQ(place, u"Babušnica"_s);
        pickPlace(w, u"Pirot"_s);
        w.list()->refresh();
        EXPECT_EQ(w.place(), u"30"_s);
        // The print of the tab takes the same place.
        ui::ProcedureCall print = w.call();
        print.caller = w.widget();
        EXPECT_EQ(flock::listedPlace(print, print.session->record<MESTA>().SH_MESTA), u"30"_s);
        EXPECT_FALSE(column(w, 3).isEmpty());
        for (const QString &place : column(w, 3))
            EXPECT_EQ(place, u"Pirot"_s);
    });
}

// The pickers: the active sheep owners in VLASNICI; every owner in AVLASNICI,
// the breeders' grey when inactive; a choice in AVLASNICI leaves the owner
// held in VLASNICI; Close cancels.
TEST_P(OvceOwners, PickersShowTheirOwnersAndAnswerWithTheirBuffer)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0007"_s;
    const auto pick = [&](const char *picker, const QString &code, const QStringList &expected) {
        return callWindow(QString::fromLatin1(picker), RequestCode::Select, [&](ui::WindowController &c) {
            auto &w = flockownerstest::asList(c);
            w.list()->setOrder(1);
            EXPECT_EQ(column(w, 0), expected) << picker;
            if (code.isEmpty())
                return;
            ASSERT_TRUE(moveTo(w, code)) << picker;
            w.selectCurrent();
        });
    };
    const QStringList all = owners([](const FixtureOwner &) { return true; });
    EXPECT_EQ(pick("IzborVlasnika1", u"0003"_s, owners([](const FixtureOwner &o) { return o.keepsAnimals() && !o.inactive(); })),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA, u"0003"_s);
    EXPECT_EQ(pick("IzborVlasnika2", u"0010"_s, all), ResponseCode::Completed);
    EXPECT_EQ(windows->record<AVLASNICI>().SH_VLASNIKA, u"0010"_s);
    EXPECT_EQ(pick("SelectOdgajivac", u"0004"_s, all), ResponseCode::Completed);
    EXPECT_EQ(windows->record<AVLASNICI>().SH_VLASNIKA, u"0004"_s);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA, u"0003"_s);
    EXPECT_EQ(pick("IzborVlasnika2", QString(), all), ResponseCode::Cancelled);

    callWindow(u"SelectOdgajivac"_s, RequestCode::Select, [&](ui::WindowController &c) {
        auto &w = flockownerstest::asList(c);
        w.list()->setOrder(1);
        for (int i = 0; i < w.list()->rowCount(); ++i)
            EXPECT_EQ(w.list()->row(i)->colours.text, FixtureOwner{i + 1}.inactive() ? grey : QColor()) << i;
        EXPECT_EQ(column(w, 2).value(0), u"Babušnica"_s);
        // No form: "&View" shows the highlighted breeder read only, the pick still open.
        QPushButton *view = w.button(u"view"_s);
        ASSERT_TRUE(view && view->isVisibleTo(w.window()));
        ASSERT_TRUE(moveTo(w, u"0004"_s));
        answerMessages();
        view->click();
        ASSERT_EQ(shownWithCaptions().size(), 1);
        EXPECT_TRUE(shownWithCaptions()[0].startsWith(u"EVIDENCIJA ODGAJIVAČA: Sifra: 0004\nIme: "_s))
            << shownWithCaptions()[0].toStdString();
        EXPECT_EQ(column(w, 0).value(w.list()->currentIndex()), u"0004"_s);
    });
}

// Owner 0001's sheep: two in the flock, one culled before.
FLOCK_OWNER_CULLING_TESTS(OvceCulling, OvceOwners, OwnersTraits);

// An owner with ledger postings can be neither deleted nor given another code.
TEST_P(OvceOwners, PostingsKeepTheOwnerAndHisCode)
{
    ASSERT_TRUE(datatest::insertRow<FPROMENE>(*session, [](FPROMENE &p) { p.SH_VLASNIKA = u"0001"_s; }));
    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = flockownerstest::asList(c);
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            f.field(V::SH_VLASNIKA)->setEditValue(u"0099"_s);
            f.field(V::SH_VLASNIKA)->commit();
            EXPECT_FALSE(f.pressOk());
            f.pressCancel();
        });
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        withForm(w, u"delete"_s, [&](ui::FormWindow &f) {
            EXPECT_FALSE(f.pressOk());
            f.pressCancel();
        });
    });
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {VLASNICI} WHERE SH_VLASNIKA IN ('0001', '0099')"_s), QStringList{u"0001"_s});
    EXPECT_GE(shown().size(), 2);
}

// The personal number typed from the keyboard stays as typed: anything but
// digits is refused at OK naming the field, the form kept open and nothing
// stored; digits, or a blank, are stored as typed.
TEST_P(OvceOwners, APersonalNumberThatIsNoDigitsIsRefusedAtOk)
{
    const struct
    {
        const char *typed, *told;
    } cases[] = {
        {"0101990x10011", "JMBG: „0101990x10011“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "JMBG: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "JMBG: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"0101990710012", nullptr},
        {"", nullptr},
    };
    exec(u"UPDATE {VLASNICI} SET JMBG = '0101990710011' WHERE SH_VLASNIKA = '0001'"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype before = shown().size();
        bool stored = false;
        QString kept;
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &cw) {
            auto &w = flockownerstest::asList(cw);
            w.list()->setOrder(1);
            ASSERT_TRUE(moveTo(w, u"0001"_s));
            withForm(w, u"change"_s, [&](ui::FormWindow &f) {
                auto *entry = qobject_cast<QLineEdit *>(f.field(V::JMBG)->widget());
                ASSERT_TRUE(entry);
                entry->clear();
                QTest::keyClicks(entry, QString::fromUtf8(c.typed));
                stored = f.pressOk();
                kept = entry->text();
                if (!stored)
                    f.pressCancel();
            });
        });
        EXPECT_EQ(stored, !c.told);
        EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        EXPECT_EQ(shown().mid(before), c.told ? QStringList{u": "_s + QString::fromUtf8(c.told)} : QStringList{});
        EXPECT_EQ(rows(u"SELECT JMBG FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s),
                  QStringList{c.told ? u"0101990710011"_s : QString::fromUtf8(c.typed)});
        exec(u"UPDATE {VLASNICI} SET JMBG = '0101990710011' WHERE SH_VLASNIKA = '0001'"_s);
    }
}

// "ID GOO" opens to typing only after Ctrl+O and a "Da", never in view.
TEST_P(OvceOwners, CtrlOOpensTheCentralIdAfterDa)
{
    expectCtrlOOpensTheCentralId();
}

// A place, assistant or contract type the form's lists lack, blank too, opens its list; the method 0 does not.
TEST_P(OvceOwners, BlankCodesOpenTheirListsButTheMethods)
{
    expectBlankCodesOpenTheirLists();
}

// The owner's second fields stand in their first's row, under its one prompt.
TEST_P(OvceOwners, SecondFieldsStandInTheRowOfTheirPrompt)
{
    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = flockownerstest::asList(c);
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            flockownerstest::expectSecondFieldsInTheirPromptsRow<V>(f);
            f.pressCancel();
        });
    });
}

// Enter walks the first tab field by field: the "..." of the central holdings
// and of the documents are the mouse's way, so a clerk typing an owner in with
// Enter never lands on one and opens its list or a file dialog.
TEST_P(OvceOwners, EnterWalksTheOwnersFieldsPastTheirButtons)
{
    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = flockownerstest::asList(c);
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            for (const char *name : {"pickHolding", "file_lk", "file_bpg"}) {
                auto *button = f.widget()->findChild<QAbstractButton *>(QString::fromLatin1(name));
                ASSERT_TRUE(button) << name;
                EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << name;
            }
            QWidget *window = f.widget()->window();
            QWidget *at = f.field(V::SHKVIRN)->widget();
            at->setFocus();
            QStringList walked;
            while (at && at != f.field(V::NACINDRZANJA)->widget() && walked.size() < 40) {
                ASSERT_FALSE(qobject_cast<QAbstractButton *>(at) && !qobject_cast<QCheckBox *>(at))
                    << "Enter stopped on the button " << at->objectName().toStdString() << " after "
                    << walked.join(u", "_s).toStdString();
                walked << at->objectName();
                QTest::keyClick(at, Qt::Key_Return);
                at = window->focusWidget();
            }
            EXPECT_EQ(at, f.field(V::NACINDRZANJA)->widget()) << walked.join(u", "_s).toStdString();
            f.pressCancel();
        });
    });
}

// The holdings of the organisation: three of its own (one not active, grey),
// one of another organisation; the owner 0001 with his identifiers at place 20,
// whose office is 11 in the registry.
using OvceOwnerHoldings = flockownerstest::HoldingsFixture<OvceOwners, OwnersTraits>;

// A chosen holding of an active owner takes his office and identifiers and
// is marked active; the owner takes its ID.
TEST_P(OvceOwnerHoldings, PickedHoldingIsLinkedToTheActiveOwner)
{
    pickHolding(u"0001"_s, 9);
    EXPECT_EQ(holding(9), QStringList{u"11|123456789012|RS0001|0101990710011|1"_s});
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"9"_s});
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
}

// What keeps the owner's ID: a cancelled picker, an inactive owner (nothing
// written), a "Ne" to a holding of another person, and a write the registry
// refuses (told).
TEST_P(OvceOwnerHoldings, OwnerKeepsHisIdWhenNothingIsLinked)
{
    const QStringList before = holding(8);
    const QStringList seven = holding(7);
    pickHolding(u"0001"_s, 0);
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});

    pickHolding(u"0004"_s, 7);   // inactive
    EXPECT_EQ(centralId(u"0004"_s), QStringList{u"1004"_s});
    EXPECT_EQ(holding(7), seven);

    messages->setAnswer(2);
    pickHolding(u"0001"_s, 8);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().at(0).contains(u"2202980715005"_s) && shown().at(0).contains(u"0101990710011"_s))
        << shown().at(0).toStdString();
    EXPECT_EQ(holding(8), before);
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});

    messages->setAnswer(1);
    refuseUpdates(u"pkpo"_s);
    pickHolding(u"0001"_s, 7);
    EXPECT_TRUE(shown().last().startsWith(u": "_s + flock::holdingNotLinkedText() + u'\n')) << shown().last().toStdString();
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});
}

// "ePRIJAVA": the highlighted owner's row in registration, with his office's
// ID in the registry; refused while the office has none; nothing for an owner
// linked already; the button off while the registry could not be reached.
TEST_P(OvceOwnerHoldings, ApplicationSendsTheOwnersRowInRegistration)
{
    exec(u"UPDATE {VLASNICI} SET IDPO_O = 0, TELEFON1 = '020111', RASA1 = 'Pramenka' WHERE SH_VLASNIKA IN ('0005', '0007')"_s);
    exec(u"UPDATE {MESTA} SET PTT = '36310' WHERE SH_MESTA = '20'"_s);
    const auto apply = [&](const QString &code, bool reachable = true) {
        flock::setRegistryLink({.organisation = 5, .reachable = reachable});
        onOwner(code, [&](Register &w) {
            EXPECT_EQ(w.button(u"application"_s)->isEnabled(), reachable);
            if (reachable)
                w.runAction(u"application"_s);
        });
    };
    const QString sql = u"SELECT SH_VLASNIKA, IME, BPG, JMBG, HID, RASA1, TELEFON1, MESTO, ZIP, IDOOO, IDROO, IDPKPO, DATUMPRIJAVE "
                        u"FROM {pkpoIN} ORDER BY SH_VLASNIKA"_s;
    apply(u"0001"_s);   // linked already (ID 1001)
    EXPECT_TRUE(rows(sql).isEmpty());
    EXPECT_TRUE(shown().isEmpty());

    exec(u"UPDATE {VLASNICI} SET JMBG = '0101990710011', BPG = '123456789012', HID = 'RS0007' WHERE SH_VLASNIKA = '0007'"_s);
    apply(u"0007"_s);   // place 20, office 2: 11 in the registry
    EXPECT_EQ(rows(sql), QStringList{u"0007|Vlasnik 0007|123456789012|0101990710011|RS0007|Pramenka|020111|Babušnica|36310|5|11|0|%1"_s.arg(
                             core::dateOf(state->today()).toString(Qt::ISODate))});
    EXPECT_EQ(shown(), QStringList{u": Prijava je registrovana."_s});

    apply(u"0005"_s);   // place 30, office 2 as well; then with an office unknown to the registry
    exec(u"UPDATE {Sluzbe} SET IDROO_O = 0 WHERE SH_SLUZBE = 2"_s);
    apply(u"0007"_s);
    EXPECT_EQ(shown().last(), u": "_s + flock::unregisteredOfficeText());
    EXPECT_EQ(rows(sql).size(), 2);

    apply(u"0007"_s, false);
}

// The farm file holds the highlighted owner, as the farm program reads it back.
TEST_P(OvceOwnerHoldings, FarmFileHoldsTheHighlightedOwner)
{
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    const QString copy = core::DataRoot::resolve(u"c:\\tolvenk\\regfarmo.tbl"_s);
    for (const QString &code : {u"0002"_s, u"0003"_s}) {
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<BrowseVLASNICI &>(flockownerstest::asList(c));
            w.list()->setOrder(1);
            ASSERT_TRUE(moveTo(w, code));
            w.runAction(u"farmFile"_s);
        });
        const std::optional<common::FarmHandOff> read = common::readFarmHandOff(copy);
        ASSERT_TRUE(read.has_value()) << shown().join(u'|').toStdString();
        EXPECT_EQ(*read, (common::FarmHandOff{0, code, u"Vlasnik "_s + code, u"Ovce"_s}));
        EXPECT_TRUE(shown().last().contains(u"Kreiran je registracioni fajl."_s)) << shown().last().toStdString();
    }
    EXPECT_TRUE(shown().contains(u"REGISTRACIJA PROGRAMA ZA FARMU: Kreiraj registracioni fajl za farmu?"_s));
    qputenv("HERDBOOK_DATA_ROOT", root);
}

// The menu's list of the holdings, without the HID the owner form's picker shows.
TEST_P(OvceOwnerHoldings, MenuListsTheHoldingsAndNarrowsThemByTheTypedId)
{
    expectMenuListOfHoldings();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOwnerHoldings, HB_ENGINES);

// Contracts ended on the period's first and last day, before and after it,
// never; owner 0004 inactive with his contract ended after the period.
class OvceInactiveBreeders : public OvceOwners
{
protected:
    void SetUp() override
    {
        OvceOwners::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The period dialog is the frame's; here it confirms the period set.
        registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ResponseCode::Completed; });
        from = core::dayNumber(2023, 1, 1);
        to = core::dayNumber(2023, 6, 30);
        state->setPeriod(ui::Period{.from = from, .to = to, .reportDate = 0, .workingDate = core::dayNumber(2023, 7, 5), .breed = {}, .regionalOffice = {}});
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Sjenica"_s);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Sjenica"_s);
        const struct { const char *code; qint32 ended; const char *reason; } contracts[] = {
            {"0001", from, "Prodao stado"}, {"0002", to, "Preselio se"}, {"0003", from - 1, "Ranije"},
            {"0004", to + 1, "Kasnije"},     {"0005", 0, ""},           {"0006", from + 30, "Penzija"}};
        for (const auto &c : contracts)
            exec(u"UPDATE {VLASNICI} SET DATUMRASKIDA = :ended, RAZLOGRASKIDA = :reason, ADRESA = :address WHERE SH_VLASNIKA = :code"_s,
                 {{u"ended"_s, c.ended}, {u"reason"_s, QString::fromUtf8(c.reason)},
                  {u"address"_s, u"Ulica "_s + QString::fromLatin1(c.code)}, {u"code"_s, QString::fromLatin1(c.code)}});
    }

    qint32 from = 0;
    qint32 to = 0;
};

// The list holds the owners whose contract ended within the period, both ends
// in, whatever their inactive flag, with their count.
TEST_P(OvceInactiveBreeders, ListHoldsTheContractsEndedWithinThePeriod)
{
    callWindow(u"BrowseNeaktivnihO"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<common::InactiveBreedersWindow &>(flockownerstest::asList(c));
        EXPECT_EQ(column(w, 0), (QStringList{u"Vlasnik 0001"_s, u"Vlasnik 0002"_s, u"Vlasnik 0006"_s}));
        EXPECT_EQ(w.count()->text(), u"3"_s);
    });
}

// The print numbers the owners and closes with the signature; a query on the
// regional office narrows it.
TEST_P(OvceInactiveBreeders, PrintListsThemAndTakesTheListsQuery)
{
    core::FixedClock clock(QDateTime(QDate(2023, 7, 5), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    for (const auto &[query, file] : {std::pair{QString(), "inactive_breeders.txt"},
                                      std::pair{u"UPPER(MES:Sh_Sluzbe) = 2"_s, "inactive_breeders_office2.txt"}}) {
        const auto print = common::inactiveBreedersPrint<VLASNICI, MESTA>(*windows, VLASNICI::Key::PO_IMENU, u"OVCE"_s, query);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceInactiveBreeders, HB_ENGINES);

// The export holds the active sheep owners by code, each field as stored, the
// contract date as dd.mm.yyyy (empty for 0), in code page 1250 with CR LF;
// the list's query narrows it.
TEST_P(OvceOwners, ExportWritesTheActiveSheepOwnersByteForByte)
{
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '' WHERE SH_VLASNIKA = '0005'"_s);
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Šumska 3', JMBG = '0101990710011', BPG = '123456789012', PIB = '100200300', "
         u"HID = 'RS0001', BANKA = 'Banka', RACUN = '160-1-11', BROJUGOVORA = '12/23', DATUMUGOVORA = :day, "
         u"TELEFON1 = '020111', TELEFON2 = '064222' WHERE SH_VLASNIKA = '0001'"_s,
         {{u"day"_s, core::dayNumber(2023, 3, 5)}});
    const QString path = folder.filePath(u"export.txt"_s);
    ASSERT_TRUE(flock::exportFlockOwners<OwnerTables>(*windows, path, u"UPPER(MES:NAZIV) = 'BABUŠNICA' OR VLA:SH_MESTA = ''"_s));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Place 20 is Babušnica: of its owners 4, 10, 16, 28 and 40 are inactive or keep no sheep; 0005 has no place.
    QByteArray expected = "IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON\r\n"
                          "Vlasnik 0001\tBabu\x9anica\t\x8aumska 3\t0101990710011\t123456789012\t100200300\tRS0001\tBanka\t"
                          "160-1-11\t12/23\t05.03.2023\t020111\t064222\r\n"
                          "Vlasnik 0005\t\t\t\t\t\t\t\t\t\t\t\t\r\n";
    for (const char *code : {"0007", "0013", "0019", "0022", "0025", "0031", "0034", "0037"})
        expected += "Vlasnik " + QByteArray(code) + "\tBabu\x9anica\t\t\t\t\t\t\t\t\t\t\t\r\n";
    const QByteArray written = file.readAll();
    EXPECT_EQ(written, expected) << written.toPercentEncoding(" \t").toStdString();
}

// The export by name: its file in the data root under a safe name, the
// message naming it; a file that cannot be written is told.
TEST_P(OvceOwners, ExportProcedureNamesItsFileAndTellsAFailure)
{
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Sjenica/Pešter "_s);
    const QString name = flock::flockOwnerExportFileName(u"OOO Sjenica/Pešter "_s);
    EXPECT_FALSE(name.contains(u'/')) << name.toStdString();
    EXPECT_TRUE(name.startsWith(u"Vlasnici_OOO Sjenica"_s) && name.endsWith(u".txt"_s)) << name.toStdString();
    const auto run = [&] {
        ui::ProcedureCall caller;
        caller.name = u"BrowseVLASNICI"_s;
        caller.session = windows;
        caller.frame = frame.get();
        return registry.call(u"ExportVlasnici"_s, RequestCode::None, caller, frame.get());
    };
    run();
    EXPECT_TRUE(QFile::exists(folder.filePath(name)));
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().endsWith(u"Kreirana je datoteka "_s + name)) << shown().last().toStdString();

    // A folder in the file's place: nothing can be written there.
    QFile::remove(folder.filePath(name));
    ASSERT_TRUE(QDir(folder.path()).mkdir(name));
    run();
    EXPECT_TRUE(shown().last().contains(u"nije kreirana"_s)) << shown().last().toStdString();
    qputenv("HERDBOOK_DATA_ROOT", root);
}

// The letters' help: its title, its heading and the markers in their order,
// each as the merge takes it (whole words, any case), and one "&OK".
TEST_P(OvceOwners, TheLettersHelpListsTheMarkersInTheirOrder)
{
    QStringList shown;
    QString title;
    QStringList buttons;
    QTimer reader;
    reader.setInterval(5);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"ObjasniPismo1"_s)
            return;
        reader.stop();
        title = dialog->windowTitle();
        for (const QLabel *l : dialog->findChildren<QLabel *>())
            shown << l->text();
        for (const QPushButton *b : dialog->findChildren<QPushButton *>())
            buttons << b->text();
        dialog->findChild<QPushButton *>(u"ok"_s)->click();
    });
    reader.start();
    registerFinanceProcedures(registry);
    ui::ProcedureCall caller;
    caller.name = u"BrowseFStanja"_s;
    caller.session = windows;
    caller.frame = frame.get();
    EXPECT_EQ(registry.call(u"ObjasniPismo1"_s, RequestCode::None, caller, frame.get()), ResponseCode::Completed);
    EXPECT_EQ(title, u"KAKO KREIRATI PISMO?"_s);
    EXPECT_EQ(buttons, QStringList{u"&OK"_s});
    EXPECT_EQ(shown, (QStringList{u"RASPOLOŽIVE VARIJABLE ZA ZAMENU U TEKSTU:"_s, u"Prezime i ime ---- P:IME"_s,
                                  u"JMBG --- P:JMBG"_s, u"PIB --- P:PIB"_s, u"Broj gazdinstva --- P:BPG"_s,
                                  u"Adresa --- P:ADRESA"_s, u"Mesto --- P:MESTO"_s, u"Duguje --- P:DUGUJE"_s,
                                  u"Potražuje --- P:POTRAZUJE"_s, u"Saldo --- P:SALDO"_s, u"Datum --- P:DATUM"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOwners, HB_ENGINES);

// The organisation and owner 0001 with every particular the prints name:
// four holdings (the prints take the first two or three by identifier), his
// contract and method, his place 20 in the municipality Babušnica under the
// office PSS Pirot; the pseudo-owner 999, active and keeping sheep.
class OvceOwnerPrints : public flockownerstest::OwnerPrintsFixture<OvceOwners, OwnersTraits>
{
protected:
    void SetUp() override
    {
        OwnerPrintsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [name, value] : {std::pair{"NAZIVFIRME", "OOO Sjenica"}, std::pair{"ADRESA", "Trg 1"},
                                   std::pair{"MESTO", "Sjenica"}, std::pair{"KADAR1", "Jovan Jovanović"},
                                   std::pair{"GODINA", "2024"}})
            state->setSetting(QString::fromLatin1(name), QString::fromUtf8(value));
        exec(u"UPDATE {Sluzbe} SET ADRESA = 'Nikole Pašića 2', OLICE = 'Marko Marković', MESTO = 'Pirot' WHERE SH_SLUZBE = 2"_s);
        exec(u"UPDATE {MESTA} SET OPSTINA = 'Lužnica', PTT = '18330' WHERE SH_MESTA = '20'"_s);
    }

    ui::ProcedureCall caller()
    {
        ui::ProcedureCall c;
        c.name = u"BrowseVLASNICI"_s;
        c.session = windows;
        c.frame = frame.get();
        return c;
    }
};

// The owners' lists: the active sheep owners but 999, by name with the
// register's query, by code, and of one place with its name; the first two
// holdings of an owner with four.
TEST_P(OvceOwnerPrints, OwnerListsPrintTheActiveSheepOwners)
{
    ownerListsPrintTheActiveOwners("30", "owners_of_pirot.txt");
}

// An owner whose holdings cannot be read stops the owners' lists and the data
// sheet, told with the engine's words.
TEST_P(OvceOwnerPrints, OwnerPrintsTellUnreadHoldings)
{
    ownerPrintsTellUnreadHoldings();
}

// The data sheet, the herd-check note, the request for the qualifying
// animals and the subsidy requests of one owner; the priced one with 12 head
// at 7,000.00 in three copies.
TEST_P(OvceOwnerPrints, OwnerSheetAndFormsPrintTheOwner)
{
    report::testing::expectMatchesGolden(rendered(*flock::flockOwnerDataSheet<OwnerTables>(*windows, u"0001"_s)), golden("owner_data_sheet.txt"));
    // A blank personal and holding number: thirteen and twelve zeros.
    const QString blank = rendered(*flock::flockOwnerDataSheet<OwnerTables>(*windows, u"0002"_s));
    EXPECT_TRUE(blank.contains(u"0000000000000"_s) && blank.contains(u"000000000000"_s)) << blank.toStdString();

    for (const char *name : {"Ispis_koo_ovce", "IspisZahtevZem", "IspisPodsticaj"})
        report::testing::expectMatchesGolden(rendered(*flock::flockOwnerForm<OwnerTables>(*windows, QString::fromLatin1(name), u"0001"_s)),
                                             golden(QByteArray(QByteArray(name) + ".txt").constData()));
    const auto priced = flock::flockOwnerForm<OwnerTables>(*windows, u"IspisPodsticajAP"_s, u"0001"_s,
                                  {.animals = 12, .amount = core::Decimal::fromUnits(700000, 2), .copies = 3});
    EXPECT_EQ(priced->request().copies, 3);
    report::testing::expectMatchesGolden(rendered(*priced), golden("IspisPodsticajAP.txt"));
}

// The request for the qualifying animals is the Cyrillic form, its PDF file
// carries "Grla" and "IspisPodsticaj"; an owner whose holdings cannot be read
// gets no form with blank holdings but the failure, with the engine's words.
TEST_P(OvceOwnerPrints, LandRequestIsTheCyrillicFormAndTellsUnreadHoldings)
{
    {
        const auto print = flock::flockOwnerForm<OwnerTables>(*windows, u"IspisZahtevZem"_s, u"0001"_s);
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->author, u"Grla"_s);
        EXPECT_EQ(info->subject, u"IspisPodsticaj"_s);
        EXPECT_EQ(info->keywords, u"IspisPodsticaj"_s);
        if (report::testing::toolAvailable(u"pdftotext"_s)) {
            QTemporaryDir dir;
            report::PdfReportWriter pdf;
            pdf.setFileName(dir.filePath(u"zahtev.pdf"_s));
            ASSERT_EQ(print->runTo(pdf, print->request()), report::ReportOutcome::Completed);
            const QString text = report::testing::runTool(u"pdftotext"_s, {dir.filePath(u"zahtev.pdf"_s), u"-"_s});
            for (const QString &words : {u"Главна одгајивачка организација"_s, u"за издавање потврде о броју условних грла"_s,
                                         u"Подносилац захтева"_s, u"Petrović Petar"_s, u"OVACA"_s})
                EXPECT_TRUE(text.contains(words)) << words.toStdString() << "\n" << text.toStdString();
            EXPECT_FALSE(text.contains(u"uslovnih grla"_s)) << text.toStdString();
        }
    }
    const auto print = flock::flockOwnerForm<OwnerTables>(*windows, u"IspisZahtevZem"_s, u"0001"_s);
    exec(u"ALTER TABLE {HIDOVI} RENAME TO hidovi_gone"_s);
    report::TextRenderer text;
    EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed);
    const QString told = print->controller().errorString();
    EXPECT_TRUE(told.startsWith(u"Gazdinstva (HID) vlasnika nisu pročitana, pa obrazac nije odštampan. Proverite vezu "
                                "sa bazom i pokušajte ponovo.\n"_s))
        << told.toStdString();
    EXPECT_GT(told.indexOf(u'\n'), 0);
    EXPECT_TRUE(text.text().indexOf(u"=== page"_s) < 0) << text.text().toStdString();
}

// The subsidy requests are for the working year: in one that is no year they
// are told, with the row to mend, and neither their figures are asked nor they
// printed.
TEST_P(OvceOwnerPrints, TheSubsidyRequestsWantAWorkingYear)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    for (const char *setting : {"", "2O25"}) {
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        for (const char *name : {"IspisPodsticaj", "IspisPodsticajAP"}) {
            SCOPED_TRACE(std::string(name) + " " + setting);
            answerMessages();
            EXPECT_EQ(registry.call(QString::fromLatin1(name), RequestCode::None, caller(), nullptr), ResponseCode::Cancelled);
            EXPECT_EQ(shown(), QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting))});
        }
    }
}

// "PODSTICAJ" offers the extract line's head count, 7,000.00 every time and
// the copies kept in a spin box (at least one); cancelled, it leaves one copy.
TEST_P(OvceOwnerPrints, SubsidySettingsPrimeTheRequest)
{
    windows->record<IZVSTAV>().BROJ_GRLA = 12;
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    flock::flockSubsidyCalculation<OwnerTables>() = {.animals = 0, .amount = core::Decimal::fromUnits(100, 2), .copies = 0};
    ui::AppState::instance().setNumberOfCopies(0);
    const auto settle = [&](bool ok, int copies) {
        QString offered;
        const ResponseCode r = uitest::callAndAct<ui::WindowController>(u"PostavkePodsticaj"_s, [&](ui::WindowController &w) {
            QWidget &d = *w.widget();
            auto *spin = d.findChild<QSpinBox *>(u"brojKopija"_s);
            ASSERT_TRUE(spin);
            offered = d.findChild<QLineEdit *>(u"brojGrla"_s)->text() + u"/"_s
                      + d.findChild<QLineEdit *>(u"iznosPoGrlu"_s)->text() + u"/"_s + QString::number(spin->value());
            d.findChild<QLineEdit *>(u"iznosPoGrlu"_s)->setText(u"9000.00"_s);
            spin->setValue(copies);
            d.findChild<QPushButton *>(ok ? u"ok"_s : u"cancel"_s)->click();
        }, [&] { return registry.call(u"PostavkePodsticaj"_s, RequestCode::None, caller(), nullptr); });
        EXPECT_EQ(r, ok ? ResponseCode::Completed : ResponseCode::Cancelled);
        return offered;
    };
    EXPECT_EQ(settle(true, 3), u"12/7,000.00/1"_s);
    EXPECT_EQ(flock::flockSubsidyCalculation<OwnerTables>().amount, core::Decimal::fromUnits(900000, 2));
    EXPECT_EQ(settle(false, 5), u"12/7,000.00/3"_s);
    EXPECT_EQ(flock::flockSubsidyCalculation<OwnerTables>().copies, 1);
}

// "&UGOVOR": every marker of the owner's contract type replaced as a whole
// word whatever its case, "U.OOO" apart from "U.OOOMESTO"; the queue empty
// again after the print; a type without a template prints an empty contract.
TEST_P(OvceOwnerPrints, ContractFillsEveryMarkerAndPrintsTheQueue)
{
    printContractsOfOwner0001(u"U.IME u.ime U.ADRESA U.MESTO U.BPG U.PIB U.RACUN U.SLUZBA U.SADRESA U.DIREKTOR U.SMESTO "
                              u"U.BROJ U.JMBG U.DATUM U.OOO U.OOOMESTO U.OOOADR U.OOOZAST U.IMENA"_s);
    EXPECT_EQ(contractsPrinted, (QStringList{u"Petrović Petar Petrović Petar Šumska 3 Babušnica 12345 100200300 160-1-11 PSS Pirot "
                                             u"Nikole Pašića 2 Marko Marković Pirot 12/23 0101990710011 05.03.2023 OOO Sjenica "
                                             u"Sjenica Trg 1 Jovan Jovanović U.IMENA"_s,
                                             QString()}));
}

// The installation's link to the registry: row 2 of GOOLOG appended, then
// changed to another organisation, its name blank-padded and told; a write
// the file refuses is told and leaves the link as it was.
TEST_P(OvceOwnerPrints, LinkToTheRegistryKeepsRowTwo)
{
    addOrganisations({{3, "OOO Zlatibor"}, {5, "OOO Sjenica"}});
    ASSERT_FALSE(HasFatalFailure());
    const auto link = [&](const QString &name) {
        linkTo(name, [](ui::ListWindow &w) { EXPECT_EQ(column(w, 0), (QStringList{u"OOO Zlatibor"_s, u"OOO Sjenica"_s})); },
               [](ui::ListWindow &w) { EXPECT_FALSE(w.isOpen()); });
    };
    const auto stored = [&] {
        data::TableAccess &file = windows->access<GOOLOG>();
        EXPECT_TRUE(file.open());
        QStringList out;
        for (data::Result r = file.first(GOOLOG::Key::PO_RB); r; r = file.next())
            out << u"%1|%2|%3"_s.arg(windows->record<GOOLOG>().RB).arg(windows->record<GOOLOG>().IDOOO).arg(windows->record<GOOLOG>().NAZIVOOO);
        file.close();
        return out;
    };
    // Texts are stored without their trailing blanks; the message shows the padded name.
    const QString padded = u"OOO Sjenica"_s.leftJustified(100);
    link(u"OOO Sjenica"_s);
    EXPECT_EQ(stored(), QStringList{u"2|5|OOO Sjenica"_s});
    EXPECT_EQ(shown().last(), u": Registrovano za "_s + padded + u"\nPonovo pokrenite program da bi promena bila registrovana!!!"_s);
    link(u"OOO Zlatibor"_s);
    EXPECT_EQ(stored(), QStringList{u"2|3|OOO Zlatibor"_s});

    // The file refuses the change, or the first row: told with the engine's
    // words after, and the link stays as it was.
    const auto refuse = [&](const char *statement, bool emptied) {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"goolog"_s);
        db.setDatabaseName(windows->localFilePath(u"GOOLOG"_s));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(u"DROP TRIGGER IF EXISTS refuse"_s));
        if (emptied)
            ASSERT_TRUE(q.exec(u"DELETE FROM GOOLOG"_s));
        ASSERT_TRUE(q.exec(u"CREATE TRIGGER refuse BEFORE %1 ON GOOLOG BEGIN SELECT RAISE(ABORT, 'refused'); END"_s
                               .arg(QString::fromLatin1(statement))));
        q.finish();
        db.close();
    };
    const struct
    {
        const char *statement;
        bool emptied;
        const char *told;
        QStringList kept;
    } refusals[] = {{"UPDATE", false, "Registruj ponovo. Greska prilikom upisa.", {u"2|3|OOO Zlatibor"_s}},
                    {"INSERT", true, "Registruj ponovo. Greska prilikom upisa", {}}};
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.statement);
        refuse(c.statement, c.emptied);
        QSqlDatabase::removeDatabase(u"goolog"_s);
        link(u"OOO Sjenica"_s);
        const QString told = shown().last();
        EXPECT_TRUE(told.startsWith(u": "_s + QString::fromLatin1(c.told) + u"\n"_s)) << told.toStdString();
        EXPECT_TRUE(told.contains(u"refused"_s)) << told.toStdString();
        EXPECT_EQ(stored(), c.kept);
    }
}

// The holdings in registration: the organisation's rows without a registry ID,
// by owner code, with their count; "&ISPIS" is a placeholder.
TEST_P(OvceOwnerPrints, HoldingsInRegistrationListTheRowsWithoutAnId)
{
    for (auto [code, organisation, id] : {std::tuple{"0003", 5, 0}, std::tuple{"0001", 5, -1}, std::tuple{"0002", 5, 44},
                                          std::tuple{"0004", 6, 0}})
        ASSERT_TRUE(datatest::insertRow<pkpoIN>(*session, [&](pkpoIN &p) {
            p.SH_VLASNIKA = QString::fromLatin1(code);
            p.IDOOO = qint16(organisation);
            p.IDPKPO = id;
            p.IME = u"Vlasnik "_s + QString::fromLatin1(code);
        }));
    callWindow(u"BrowsePKPOIN"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<flock::HoldingListWindow &>(flockownerstest::asList(c));
        EXPECT_EQ(column(w, 0), (QStringList{u"0001"_s, u"0003"_s}));
        EXPECT_EQ(w.activeCount()->text(), u"2"_s);
        w.runAction(u"print"_s);
    });
    EXPECT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().value(0).contains(u"The Procedure IspisPKPOIN has not been defined."_s)) << shown().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOwnerPrints, HB_ENGINES);

// Owner 0001's sheep of three breeds (Cigaja, Pramenka, Virtemberg in
// breed order), one culled and one left out of the shows.
class OvceApplications : public OvceOwnerPrints
{
protected:
    void SetUp() override
    {
        OvceOwnerPrints::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {VLASNICI} SET IME = 'Petar Petrović Pera', SHASIST = 99, DIREKTOR = 'Ana Anić', "
             u"NACINDRZANJA = 'Pašnjački' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {METODE} SET OPISW = 'Odabir po proizvodnji mleka' WHERE SHMETODE = 2"_s);
        exec(u"UPDATE {HIDOVI} SET HIDADRESA = 'Adresa ' || HID, HIDMESTO = 'Mesto ' || HID"_s);
        const ApplicationAnimal sheep[] = {
            {.id = "RS01", .breed = "Pramenka", .sex = "Z", .book = "HB123"},
            {.id = "RS02", .breed = "Pramenka", .sex = "Z", .book = "rb55"},
            {.id = "RS03", .breed = "Pramenka", .sex = "Z"},
            {.id = "RS04", .breed = "Pramenka", .sex = "M", .yearling = 1},
            {.id = "RS05", .breed = "Pramenka", .sex = "M", .book = "HB9"},
            {.id = "RS06", .breed = "Cigaja", .sex = "Z"},
            {.id = "RS07", .breed = "Cigaja", .sex = "Z", .book = "RB1"},
            {.id = "RS08", .breed = "Virtemberg", .sex = "Z", .book = "HB1"},
            {.id = "RS09", .breed = "Pramenka", .sex = "Z", .book = "HB2", .culled = 70000},
            {.id = "RS10", .breed = "Cigaja", .sex = "Z", .book = "HB3", .leftOut = 1}};
        addApplicationAnimals(sheep);
    }
};

// The sheep counted by breed: yearlings of either sex, rams, ewes by their
// number (a lower-case "rb" is a register number); a typed breed counts alone.
TEST_P(OvceApplications, SheepAreCountedByBreedAndCategory)
{
    EXPECT_EQ(breedTallyRows(*windows, Ovce::def(), u"0001"_s, QString()),
              (QStringList{u"Cigaja 0/1/1/0/0"_s, u"Pramenka 1/1/1/1/1"_s, u"Virtemberg 1/0/0/0/0"_s}));
    EXPECT_EQ(breedTallyRows(*windows, Ovce::def(), u"0001"_s, u"Pramenka"_s), QStringList{u"Pramenka 1/1/1/1/1"_s});
}

// The quality-breeding form of a legal entity and the autochthonous form of a
// natural person: the two first breeds (the third in no row or total), the
// name split, "Odgajivač" for the assistant 99, the date of the application.
TEST_P(OvceApplications, FormsPrintTheOwnerAndHisFirstTwoBreeds)
{
    const qint32 day = core::dayNumber(2024, 4, 15);
    for (auto [form, file] : {std::pair{ApplicationForm::LegalPerson, "IspisPrijaveOP.txt"},
                              std::pair{ApplicationForm::NaturalPersonAutochthonous, "IspisprijaveOF_A.txt"}})
        report::testing::expectMatchesGolden(rendered(*applicationReport(*windows, form, u"0001"_s, QString(), day)),
                                             golden(file));
}

// An owner whose holdings cannot be read gets no application with blank
// holdings but the failure, with the engine's words.
TEST_P(OvceApplications, AFormTellsUnreadHoldings)
{
    const auto print = applicationReport(*windows, ApplicationForm::LegalPerson, u"0001"_s, QString(),
                                         core::dayNumber(2024, 4, 15));
    exec(u"ALTER TABLE {HIDOVI} RENAME TO hidovi_gone"_s);
    report::TextRenderer text;
    EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed);
    const QString told = print->controller().errorString();
    const QString head = u"Gazdinstva (HID) vlasnika nisu pročitana, pa prijava nije odštampana. Proverite vezu sa "
                         "bazom i pokušajte ponovo.\n"_s;
    EXPECT_TRUE(told.startsWith(head) && told.size() > head.size()) << told.toStdString();
    EXPECT_LT(text.text().indexOf(u"=== page"_s), 0) << text.text().toStdString();
}

// "IZBOR PRIJAVE" prints the form of its choice and leaves the breed and the
// date typed as the program's; Cancel prints nothing.
TEST_P(OvceApplications, ChoiceStartsItsFormAndKeepsTheBreedAndDate)
{
    QStringList started;
    for (const char *name : {"IspisPrijaveOP", "IspisPrijaveOP_A", "IspisPrijaveOF", "IspisprijaveOF_A"}) {
        registry.remove(QString::fromLatin1(name));
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&started](const ui::ProcedureCall &c) {
                         started << c.name + u" "_s + ui::AppState::instance().period().breed;
                         return ResponseCode::Completed;
                     });
    }
    const auto choose = [&](const char *person, bool autochthonous, const QString &breed, const char *button) {
        callWindow(u"IzborPrijave"_s, RequestCode::None, [&](ui::WindowController &c) {
            QWidget *w = c.widget();
            w->findChild<QRadioButton *>(QString::fromUtf8(person))->setChecked(true);
            w->findChild<QCheckBox *>(u"ARASE"_s)->setChecked(autochthonous);
            w->findChild<QLineEdit *>(u"RASA"_s)->setText(breed);
            w->findChild<QLineEdit *>(u"DANAS"_s)->setText(u"15/04/24"_s);
            w->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
    };
    choose("FIZIČKO LICE", false, u"Pramenka"_s, "ok");
    choose("PRAVNO LICE", false, QString(), "ok");
    choose("FIZIČKO LICE", true, QString(), "ok");
    choose("PRAVNO LICE", true, QString(), "ok");
    choose("PRAVNO LICE", true, QString(), "cancel");
    EXPECT_EQ(started, (QStringList{u"IspisPrijaveOF Pramenka"_s, u"IspisPrijaveOP "_s, u"IspisprijaveOF_A "_s,
                                    u"IspisPrijaveOP_A "_s}));
    EXPECT_EQ(state->period().workingDate, core::dayNumber(2024, 4, 15));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceApplications, HB_ENGINES);

} // namespace
