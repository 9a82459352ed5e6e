// The pedigree order form on every engine: a new order takes 1, then the next
// number for 0, and one that is taken is refused with the form kept open; it
// opens with the organisation's name, address and tax number and today; with
// the seller's code and "Da" it takes every living sheep of his holding in
// tattoo order (categories, the parents' numbers from their rows, the register
// number, the show year, pregnancy for the ewes only); "Ne" takes none.

#include "ordersfixture.h"

#include "ovce/pedigree-orders/sheeppedigree.h"

#include "codelistdriver.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/daynumber.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce;
namespace flockpedigree = flock::extracts::flockpedigree;

using ovce_orders_test::lines;

class OvceOrderForm : public ovce_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The office's layout left blank.
        addOrganisation(u"OOO Ovca"_s, u"Sjenica"_s, u"PSS Sjenica"_s, QString());
        const qint32 october = core::dayNumber(QDate(2024, 10, 5));
        static constexpr flockpedigreeordertest::OrderAnimal sheep[] = {
            {.acs = "RS02", .tattoo = "B2", .owner = "0001", .sex = "Ž", .yearling = 0, .culled = 0},
            {.acs = "RS01", .tattoo = "A1", .owner = "0001", .sex = "M", .yearling = 0, .culled = 0},
            {.acs = "RS03", .tattoo = "C3", .owner = "0001", .sex = "Ž", .yearling = 1, .culled = 0},
            {.acs = "RS04", .tattoo = "D4", .owner = "0001", .sex = "Ž", .yearling = 0, .culled = 45000},
            {.acs = "RS05", .tattoo = "E5", .owner = "0002", .sex = "Ž", .yearling = 0, .culled = 0},
            {.acs = "RS09", .tattoo = "S9", .owner = "0001", .sex = "M", .yearling = 0, .culled = 45000},
            {.acs = "RS08", .tattoo = "M8", .owner = "0001", .sex = "Ž", .yearling = 0, .culled = 45000}};
        addAnimals<Ovce>(sheep, [&](Ovce &r) {
            if (r.ACS == u"RS09"_s)
                r.HB = u"HB9"_s;
            if (r.ACS == u"RS02"_s) {
                r.O_ID = u"RS09"_s;            // her sire's number from his row
                r.TETOVIR_M = u"M8"_s;         // her dam's identifier by the tattoo
                r.BROJ_REGISTRA = 12;
                r.GODREG = 2024;
                r.DATUMSMOTRE = october;
                r.RBNASMOTRI = 4;
            }
        });
    }
};

TEST_P(OvceOrderForm, NumbersNewOrdersAndRefusesATakenNumber)
{
    newOrder(u"0"_s, QString());
    newOrder(u"0"_s, QString());
    expectTakenNumberRefused(u"2"_s);
    EXPECT_EQ(lines(rows(u"SELECT BROJ, NAZIV_PED, ADRESA_PED, NAZIV_FAK, PIB_FAK, NS_BG, DATUM FROM {PEDO_N} ORDER BY BROJ"_s)),
              lines(QStringList{u"1|OOO Ovca|Ulica 1, Sjenica|OOO Ovca|123456789|NS|"_s + QString::number(state->today()),
                                u"2|OOO Ovca|Ulica 1, Sjenica|OOO Ovca|123456789|NS|"_s + QString::number(state->today())}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO}"_s), QStringList{u"0"_s});
}

TEST_P(OvceOrderForm, TheOrganisationsAddressLeavesOutAMissingPartWithItsComma)
{
    expectAddressWithoutALoneComma();
}

struct HoldingCase
{
    static inline const QString takenQuery =
        u"SELECT RB, ID, KATEGORIJA, ID_O, HB_O, ID_M, REGBR, RBSMOTRA, GODSMOTRA, BREMENITOST, ROO,"
        " NAZIV_ROO, NAZIV_OOO, NAZIV_O, SH_VLA, NAZIV_V, MESTO_V FROM {PEDO} ORDER BY RB"_s;
    static inline const QStringList takenRows = {
        u"1|RS01|ovan||||0|0|0|NE|3|PSS Sjenica|OOO Ovca|Kupac|0001|Prodavac|Sjenica"_s,
        u"2|RS02|ovca|RS09|HB9|RS08|12 2024|4|2025|DA|3|PSS Sjenica|OOO Ovca|Kupac|0001|Prodavac|Sjenica"_s,
        u"3|RS03|šilježe||||0|0|0|DA|3|PSS Sjenica|OOO Ovca|Kupac|0001|Prodavac|Sjenica"_s};
};

FLOCK_ORDER_HOLDING_CASE(OvceOrderForm, HoldingCase)

TEST_P(OvceOrderForm, NeToTheHoldingTakesNoSheep)
{
    messages->setAnswer(2);
    newOrder(u"0"_s, u"0001"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO_N}"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO}"_s), QStringList{u"0"_s});
}

// An order with items keeps its number; deleting it asks and takes them along ("Ne" keeps both).
TEST_P(OvceOrderForm, AnOrderWithItemsKeepsItsNumberAndGoesWithThem)
{
    newOrder(u"0"_s, u"0001"_s);
    ASSERT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = 1"_s), QStringList{u"3"_s});
    const auto onOrder = [&](const QString &button, const std::function<void(ui::FormWindow &)> &act) {
        callList(u"PedigreNaloziO"_s, RequestCode::None, [&](ui::ListWindow &list) {
            list.list()->setCurrentIndex(0);
            uitest::withForm(list, button, u"UpdatePEDO_N"_s, act);
        });
    };
    onOrder(u"change"_s, [](ui::FormWindow &form) { EXPECT_TRUE(form.field(PEDO_N::Field::BROJ)->isReadOnly()); });
    messages->setAnswer(2);
    onOrder(u"delete"_s, {});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO}"_s), QStringList{u"3"_s});
    messages->setAnswer(1);
    onOrder(u"delete"_s, {});
    EXPECT_TRUE(shownMessages().contains(u"Nalog 1 ima stavki: 3. Obrisati nalog zajedno sa stavkama?"_s));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO_N}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO}"_s), QStringList{u"0"_s});
}

// A new order's items or a deletion the database refuses is told with what became of
// the order and what to do: the new order is not written and its form stays open, the
// order to delete keeps its items.
TEST_P(OvceOrderForm, ARefusedFillOrDeletionIsToldWithWhatToDo)
{
    ASSERT_TRUE(session->access<PEDO>().open());   // made before the refusal is set on it
    refuseStatements(u"PEDO"_s, u"INSERT"_s);
    bool stayed = false;
    newOrder(u"0"_s, u"0001"_s, [&](ui::FormWindow &form) {
        form.pressOk();
        stayed = form.isOpen();
    });
    EXPECT_TRUE(stayed);
    expectTold(u"Stavke pedigrea nisu upisane, nalog nije upisan. Ono što ste uneli je ostalo u formi; pokušajte ponovo "
               "da ga sačuvate."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO_N}"_s), QStringList{u"0"_s});
    allowStatements(u"PEDO"_s);
    newOrder(u"0"_s, u"0001"_s);
    ASSERT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = 1"_s), QStringList{u"3"_s});
    refuseStatements(u"PEDO"_s, u"DELETE"_s);
    callList(u"PedigreNaloziO"_s, RequestCode::None, [&](ui::ListWindow &list) {
        list.list()->setCurrentIndex(0);
        uitest::withForm(list, u"delete"_s, u"UpdatePEDO_N"_s, {});
    });
    expectTold(u"Nalog i njegove stavke nisu obrisani. Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO_N}"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO}"_s), QStringList{u"3"_s});
}

// A new order the database refuses with no words of the platform's own is told
// in Serbian with what to do, the engine's words after; the form stays open.
TEST_P(OvceOrderForm, ARefusedOrderIsToldInSerbianWithWhatToDo)
{
    ASSERT_TRUE(session->access<PEDO_N>().open());
    refuseStatements(u"PEDO_N"_s, u"INSERT"_s);
    bool stayed = false;
    newOrder(u"0"_s, QString(), [&](ui::FormWindow &form) {
        form.pressOk();
        stayed = form.isOpen();
    });
    allowStatements(u"PEDO_N"_s);
    EXPECT_TRUE(stayed);
    expectTold(u"Nalog nije upisan: baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u formi. Proverite "
               "vezu sa bazom i pokušajte ponovo."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO_N}"_s), QStringList{u"0"_s});
}

// The seller's lookup button is the narrow "..." every field's lookup carries,
// told on hover, and out of the way of Tab and Enter.
TEST_P(OvceOrderForm, SellersLookupButtonIsLikeTheBreeds)
{
    callList(u"PedigreNaloziO"_s, RequestCode::None, [&](ui::ListWindow &list) {
        uitest::withForm(list, u"insert"_s, u"UpdatePEDO_N"_s, [](ui::FormWindow &form) {
            auto *pick = form.widget()->findChild<QAbstractButton *>(u"ownerPick"_s);
            ASSERT_TRUE(pick);
            QAbstractButton *breed = form.field(PEDO_N::Field::RASA)->lookupButton();
            ASSERT_TRUE(breed);
            EXPECT_EQ(pick->text(), breed->text());
            EXPECT_EQ(pick->sizeHint().width(), breed->sizeHint().width());
            EXPECT_EQ(pick->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(pick->toolTip().isEmpty());
            form.pressCancel();
        });
    });
}

FLOCK_ORDER_ITEM_TEXTS_CASE(OvceOrderItems)

// The seller's living sheep offered for marking (of the order's breed when it
// has one); the marked ones become the items, with no question asked, and a
// second opening of the list keeps the marks.
TEST_P(OvceOrderForm, TakesTheSheepMarkedInTheChoice)
{
    ASSERT_TRUE(datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"Pramenka"_s; }));
    exec(u"UPDATE {Ovce} SET RASA = 'Pramenka'"_s);
    exec(u"UPDATE {Ovce} SET RASA = 'Virtemberg' WHERE ACS = 'RS03'"_s);
    QStringList first, second;
    QString count;
    newOrder(u"0"_s, u"0001"_s, [&](ui::FormWindow &form) {
        uitest::enter(form, PEDO_N::Field::RASA, u"Pramenka"_s);
        chooseItems(form, [&](ui::ListWindow &list) {
            first = itemsShown(list);
            list.runAction(u"markAll"_s);
            list.list()->setCurrentIndex(0);   // RS01 turned over again
            list.callUpdate(RequestCode::Change);
        });
        chooseItems(form, [&](ui::ListWindow &list) { second = itemsShown(list); });
        count = form.window()->findChild<QLabel *>(u"BROJIZABRANIH"_s)->text();
    });
    EXPECT_EQ(lines(first), lines({u"RS01|0"_s, u"RS02|0"_s}));   // not the culled, not the other breed
    EXPECT_EQ(lines(second), lines({u"RS01|0"_s, u"RS02|1"_s}));
    EXPECT_EQ(count, u"1"_s);
    EXPECT_EQ(lines(rows(u"SELECT BROJ, RB, ID, BREMENITOST FROM {PEDO} ORDER BY RB"_s)), lines({u"1|1|RS02|NE"_s}));
    EXPECT_FALSE(shownMessages().contains(u"Upisi svi grlima bremenitost?"_s));
}

// A register that cannot be read when the choice fills is told with what to do; the
// choice opens on what it holds.
TEST_P(OvceOrderForm, AnUnreadRegisterForTheChoiceIsToldWithWhatToDo)
{
    QStringList shown{u"none"_s};
    newOrder(u"0"_s, u"0001"_s, [&](ui::FormWindow &form) {
        datatest::TableAway away(*windows, Ovce::def());
        chooseItems(form, [&](ui::ListWindow &list) { shown = itemsShown(list); });
        form.pressCancel();
    });
    expectTold(u"Grla vlasnika nisu preuzeta za izbor, lista pokazuje samo ranije preuzeta grla. Zatvorite izbor i "
               "otvorite ga ponovo; ako se greška ponovi, javite je podršci."_s);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u" "_s).toStdString();
}

TEST_P(OvceOrderForm, TheMarkingTableIsFilledOnceAndMarkedAsAWhole)
{
    data::Session &s = *windows;
    ASSERT_TRUE(SheepOrders::resetMarking(s));
    ASSERT_TRUE(SheepOrders::fillMarking(s, u"0001"_s, QString()));   // no breed: every living sheep of the owner
    EXPECT_EQ(SheepOrders::markedAnimals(s), QStringList());
    ASSERT_TRUE(SheepOrders::markAll(s, 1));
    EXPECT_EQ(SheepOrders::markedAnimals(s), (QStringList{u"RS01"_s, u"RS02"_s, u"RS03"_s}));
    ASSERT_TRUE(SheepOrders::fillMarking(s, u"0001"_s, QString()));   // filled already: the marks stay
    EXPECT_EQ(SheepOrders::markedCount(s), 3);
    ASSERT_TRUE(SheepOrders::markAll(s, 0));
    EXPECT_EQ(SheepOrders::markedCount(s), 0);
    // Nothing is added by hand.
    ui::ProcedureCall caller;
    caller.name = u"IzaberiStavkePedigrea"_s;
    caller.session = windows;
    caller.frame = frame.get();
    EXPECT_EQ(registry.call(u"UpdateT1ped"_s, RequestCode::Insert, caller, frame.get()), ui::ResponseCode::Cancelled);
    EXPECT_EQ(shownMessages(), QStringList{u"This form cannot be used to insert a record"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOrderForm, HB_ENGINES);

} // namespace
