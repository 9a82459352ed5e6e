// The items of an order on every engine: only the order's, by number, with
// the owner's name; their count goes into the order's number of animals as
// they change; Ctrl+B marks every ewe pregnant after "Da", Ctrl+D deletes
// every item after "Da" ("Ne" keeps them), and both hide again.

#include "ordersfixture.h"

#include "ovce/pedigree-orders/sheeppedigree.h"
#include "ovce/dictionary/ovcetables.h"

#include "codelistdriver.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce;
namespace flockpedigree = flock::extracts::flockpedigree;
using ovce_orders_test::lines;

// Each test starts with two orders: 5, on which the item list is opened, and 6, whose single item
// shows whether a batch reached past its own order.
class OvceItemList : public ovce_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::addOwner<VLASNICI>(*session, u"0001"_s));
        for (const quint32 order : {5u, 6u})
            ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [&](PEDO_N &o) {
                // BROJGRLA is not set here, so a count other than 0 found later was written by the
                // item list. The sale day and the buyer come back in the new item that
                // ANewItemIsFilledFromTheRegisterAndTheSameSheepIsRefused adds.
                o.BROJ = order;
                o.NAZIV_PED = u"Nalog"_s;
                o.DATUM_PRODAJE = 45500;
                o.NAZIV_V = u"Kupac"_s;
            }));
        // RS02 with number 2 goes in before RS01 with number 1, so a list showing the rows as
        // inserted would fail the order check.
        const struct
        {
            quint32 order;
            qint16 rb;
            const char *id, *sex;
        } items[] = {{5, 2, "RS02", "M"}, {5, 1, "RS01", "Ž"}, {6, 1, "RS09", "Ž"}};
        for (const auto &i : items)
            ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
                p.BROJ = i.order;
                p.RB = i.rb;
                p.ID = QString::fromLatin1(i.id);
                // "Ž" lies outside Latin-1 and takes two bytes in UTF-8, so fromLatin1 would turn
                // it into two characters; the identifiers are plain ASCII.
                p.POL = QString::fromUtf8(i.sex);
                p.SH_VLA = u"0001"_s;
                // Starts as "NE" on ewe and ram alike, so a "DA" found later comes from the batch.
                p.BREMENITOST = u"NE"_s;
            }));
    }

    // Reads order 5 into the buffer of the windows' session and opens its items as if called from
    // PedigreNaloziO; act runs on the open list. A failed assertion leaves this helper only: act
    // is then not called, and the test goes on after it.
    void onItems(const std::function<void(ui::ListWindow &)> &act)
    {
        // The order as its list leaves it in the buffer.
        ASSERT_TRUE(windows->access<PEDO_N>().open());
        windows->record<PEDO_N>().BROJ = 5;
        ASSERT_TRUE(windows->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
        callList(u"StavkePedigreaO"_s, RequestCode::None, act, u"PedigreNaloziO"_s);
    }

    // Emits the shortcut's signal directly, so the window needs no keyboard focus. A key that no
    // shortcut carries does nothing and reports nothing; the callers see it by what the key should
    // have shown.
    static void press(ui::ListWindow &w, Qt::Key key)
    {
        for (QShortcut *s : w.widget()->findChildren<QShortcut *>())
            if (s->key() == QKeySequence(Qt::CTRL | key))
                emit s->activated();
    }

    // One "number|identifier|owner" string per row, for example "1|RS01|Vlasnik 0001". The texts
    // are taken by position (0, 2 and 8), so a column added or moved before them changes what is
    // compared.
    static QStringList shown(const ui::ListWindow &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0).trimmed() + u'|' + w.list()->row(i)->texts.value(2).trimmed() + u'|'
                       + w.list()->row(i)->texts.value(8).trimmed();
        return out;
    }
};

TEST_P(OvceItemList, ShowsTheOrdersItemsKeepsTheirCountAndRunsItsHiddenBatches)
{
    onItems([&](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"ZAHTEV ZA PEDIGRE"_s);
        EXPECT_EQ(lines(shown(w)), lines(QStringList{u"1|RS01|Vlasnik 0001"_s, u"2|RS02|Vlasnik 0001"_s}));
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"2"_s);
        // The button is hidden until its key is pressed, and hidden again once its batch has run.
        EXPECT_FALSE(w.button(u"pregnant"_s)->isVisible());
        press(w, Qt::Key_B);
        ASSERT_TRUE(w.button(u"pregnant"_s)->isVisible());
        w.button(u"pregnant"_s)->click();
        EXPECT_FALSE(w.button(u"pregnant"_s)->isVisible());

        // Answers are button numbers counted from 1: 2 is "Ne" and keeps both rows, 1 is "Da" and
        // empties the list.
        messages->setAnswer(2);
        press(w, Qt::Key_D);
        w.button(u"clear"_s)->click();
        EXPECT_EQ(w.list()->rowCount(), 2);
        messages->setAnswer(1);
        press(w, Qt::Key_D);
        w.button(u"clear"_s)->click();
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"0"_s);
    });
    // One question for the marking and two for the deletion, the refused one included. What the
    // marking wrote is gone with the rows, so TheOrderCountsItsItems checks it.
    EXPECT_EQ(lines(shownMessages()), lines(QStringList{u"Upisati bremenitost za sva grla?"_s, u"Brisanje svih stavki?"_s,
                                                        u"Brisanje svih stavki?"_s}));
    // Order 5 went down to 0 with its items. Order 6 has an item and still reads 0, because its
    // list was not opened and its count not written.
    EXPECT_EQ(lines(rows(u"SELECT BROJ, BROJGRLA FROM {PEDO_N} ORDER BY BROJ"_s)), lines(QStringList{u"5|0"_s, u"6|0"_s}));
    // The other order's item stays, not marked.
    EXPECT_EQ(rows(u"SELECT ID, BREMENITOST FROM {PEDO}"_s), QStringList{u"RS09|NE"_s});
}

// The count follows the items: it was 2 while they stood.
TEST_P(OvceItemList, TheOrderCountsItsItems)
{
    // Nothing is done in the list: opening and closing it is enough to get the count written.
    onItems([](ui::ListWindow &) {});
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDO_N} WHERE BROJ = 5"_s), QStringList{u"2"_s});
    messages->setAnswer(1);
    onItems([&](ui::ListWindow &w) {
        press(w, Qt::Key_B);
        w.button(u"pregnant"_s)->click();
    });
    // RS02 is a ram, so the batch passes him by and he keeps "NE".
    EXPECT_EQ(lines(rows(u"SELECT ID, BREMENITOST FROM {PEDO} WHERE BROJ = 5 ORDER BY RB"_s)),
              lines(QStringList{u"RS01|DA"_s, u"RS02|NE"_s}));
}

// The order's count and the hidden batches the database refuses are told with what
// became of them and what to do; the order and its items stay as they were.
TEST_P(OvceItemList, ARefusedCountOrBatchIsToldWithWhatToDo)
{
    // The refusals stand before the list opens, so the count written for the order is refused as
    // well as the two batches.
    refuseStatements(u"PEDO_N"_s, u"UPDATE"_s);
    refuseStatements(u"PEDO"_s, u"UPDATE"_s);
    refuseStatements(u"PEDO"_s, u"DELETE"_s);
    // "Da" to both questions, so that each batch gets as far as the statement the database
    // refuses.
    messages->setAnswer(1);
    onItems([&](ui::ListWindow &w) {
        press(w, Qt::Key_B);
        w.button(u"pregnant"_s)->click();
        press(w, Qt::Key_D);
        w.button(u"clear"_s)->click();
        EXPECT_EQ(w.list()->rowCount(), 2);
    });
    expectTold(u"Broj grla nije upisan u nalog za pedigre, nalog zadržava raniji broj. Zatvorite stavke i otvorite ih "
               "ponovo da se broj upiše."_s);
    expectTold(u"Stavke naloga nisu promenjene. Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s);
    // Told twice, once for the marking and once for the deletion.
    EXPECT_EQ(shownMessages().filter(u"Stavke naloga nisu promenjene."_s).size(), 2);
    // The raised count never arrived: 0 is what the order was inserted with, though two items
    // stand on it.
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDO_N} WHERE BROJ = 5"_s), QStringList{u"0"_s});
    EXPECT_EQ(lines(rows(u"SELECT ID, BREMENITOST FROM {PEDO} WHERE BROJ = 5 ORDER BY RB"_s)),
              lines(QStringList{u"RS01|NE"_s, u"RS02|NE"_s}));
}

// "&MATIČNI LIST": the highlighted item's sheep, owner, place and office in
// their buffers, then the sheet of its sex and of the office's organisation.
TEST_P(OvceItemList, TheItemsSheetFollowsItsSexAndOffice)
{
    // The sheet is found through a chain: the item's owner has place 22, the place belongs to
    // office 2, and the office's NS_BG is "BG". A link left out would leave the office unread.
    ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &o) {
        o.SH_SLUZBE = 2;
        o.NS_BG = u"BG"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"22"_s;
        m.SH_SLUZBE = 2;
    }));
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '22'"_s);
    // SetUp writes only the order's items; the sheet needs the sheep themselves in the register,
    // under the same identifiers.
    for (const auto &[acs, sex] : {std::pair{u"RS01"_s, u"Ž"_s}, std::pair{u"RS02"_s, u"M"_s}})
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            o.POL = sex;
            o.SH_VLASNIKA = u"0001"_s;
        }));
    QStringList started;
    for (const QString &sheet : {u"MListOvca"_s, u"MListOvcaBG"_s, u"MListOvna"_s, u"MListOvnaBG"_s})
        registry.add(sheet, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&, sheet](const ui::ProcedureCall &call) {
            started << sheet + u'|' + call.session->record<Ovce>().ACS + u'|' + QString::number(call.session->record<Sluzbe>().SH_SLUZBE);
            return ui::ResponseCode::Completed;
        });
    onItems([&](ui::ListWindow &w) {
        // Row 0 is the ewe RS01 and row 1 the ram RS02, so one pass covers both sexes for the same
        // office.
        for (int row : {0, 1}) {
            w.list()->setCurrentIndex(row);
            w.button(u"sheet"_s)->click();
        }
    });
    EXPECT_EQ(lines(started), lines(QStringList{u"MListOvcaBG|RS01|2"_s, u"MListOvnaBG|RS02|2"_s}));
    // The other organisation is asked of the function directly, without a second office in the
    // database: "NS" gives the plain sheets.
    EXPECT_EQ(flockpedigree::itemSheet(SheepPedigree::words(), u"M"_s, u"NS"_s), u"MListOvna"_s);
    EXPECT_EQ(flockpedigree::itemSheet(SheepPedigree::words(), u"Ž"_s, u"NS"_s), u"MListOvca"_s);
    // An empty organisation gets the BG sheet, just as "BG" does.
    EXPECT_EQ(flockpedigree::itemSheet(SheepPedigree::words(), u"Ž"_s, QString()), u"MListOvcaBG"_s);
}

// A new item: the sheep chosen by its identifier fills it from the register
// (its sire's number from his row), and 0 takes the next number; the same
// sheep again, or a number the order has, is refused with the form kept open.
TEST_P(OvceItemList, ANewItemIsFilledFromTheRegisterAndTheSameSheepIsRefused)
{
    for (const auto &[acs, tattoo] : {std::pair{u"RS03"_s, u"E3"_s}, std::pair{u"RS09"_s, u"R9"_s}})
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.POL = acs == u"RS03"_s ? u"Ž"_s : u"M"_s;
            o.SH_VLASNIKA = u"0001"_s;
            o.HB = acs == u"RS09"_s ? u"HB9"_s : QString();
            // The ewe names RS09 as her sire, and only his row holds "HB9"; finding it in the
            // item's HB_O proves that his row was read.
            o.O_ID = acs == u"RS03"_s ? u"RS09"_s : QString();
        }));
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Ovca"_s);
    // The owner's sheep picker, standing in: it chooses E3.
    registry.remove(u"IzaberiOvcuVID"_s);
    registry.add(u"IzaberiOvcuVID"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     call.session->record<Ovce>().ACS = u"RS03"_s;
                     call.session->record<Ovce>().TETOVIR = u"E3"_s;
                     return ui::ResponseCode::Completed;
                 });
    // Whether a form stayed open can be asked only while its callback runs, so the answers are
    // kept here and checked after the list has closed.
    bool duplicateStayed = false, numberStayed = false, pickedStayed = false;
    onItems([&](ui::ListWindow &w) {
        // No number is typed, so the item gets 3, the next after the order's 1 and 2.
        uitest::withForm(w, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(uitest::enter(form, PEDO::Field::ID, u"RS03"_s));
            EXPECT_TRUE(form.pressOk());
        });
        // The results of typing and of OK are not checked: what counts is that the form is still
        // open afterwards.
        uitest::withForm(w, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            uitest::enter(form, PEDO::Field::ID, u"RS03"_s);
            form.pressOk();
            duplicateStayed = form.isOpen();
        });
        // Picked through the identifier's lookup, the sheep the order has is refused too.
        uitest::withForm(w, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            ui::FormField *id = form.field(PEDO::Field::ID);
            ASSERT_TRUE(id && id->lookupButton());
            // The form before this one has shown the same text already, so its count has to grow;
            // finding it once would prove nothing about the lookup.
            const qsizetype told = shownMessages().count(u"Dupli ID broj !"_s);
            id->lookupButton()->click();
            EXPECT_EQ(form.record<PEDO>().ID.trimmed(), u"RS03"_s);
            EXPECT_GT(shownMessages().count(u"Dupli ID broj !"_s), told);
            form.pressOk();
            pickedStayed = form.isOpen();
        });
        uitest::withForm(w, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            // Number 1 belongs to RS01. RS09 stands on order 6 only and is new to order 5, so the
            // number is the one reason left for a refusal.
            uitest::enter(form, PEDO::Field::RB, u"1"_s);
            uitest::enter(form, PEDO::Field::ID, u"RS09"_s);
            form.pressOk();
            numberStayed = form.isOpen();
        });
    });
    EXPECT_TRUE(duplicateStayed);
    EXPECT_TRUE(pickedStayed);
    EXPECT_TRUE(numberStayed);
    EXPECT_TRUE(shownMessages().contains(u"Dupli ID broj !"_s));
    EXPECT_TRUE(shownMessages().contains(u"Stavki sa tim rednim brojem već postoji!"_s));
    // The first two rows were inserted by SetUp without the form and have their register fields
    // empty. The third shows the sources: category, sire and owner from the register, "Kupac" and
    // 45500 from the order, "OOO Ovca" from the setting. No fourth row means the refused forms
    // saved nothing.
    EXPECT_EQ(lines(rows(u"SELECT RB, ID, TETOVIR, KATEGORIJA, ID_O, HB_O, NAZIV_O, NAZIV_OOO, SH_VLA, NAZIV_V, DATUM_PROD,"
                         " BREMENITOST FROM {PEDO} WHERE BROJ = 5 ORDER BY RB"_s)),
              lines(QStringList{u"1|RS01|||||||0001||0|NE"_s, u"2|RS02|||||||0001||0|NE"_s,
                                u"3|RS03|E3|ovca|RS09|HB9|Kupac|OOO Ovca|0001|Vlasnik 0001|45500|NE"_s}));
}

// An identifier is looked for among the item's owner's sheep: a sheep of
// another owner opens the owner's picker; cancelled, the tattoo is emptied and
// the cursor stays; a sheep chosen there fills the item.
TEST_P(OvceItemList, AnIdentifierIsTheItemOwnersSheep)
{
    ASSERT_TRUE(datatest::addOwner<VLASNICI>(*session, u"0002"_s));
    for (const auto &[acs, owner] : {std::pair{u"RS05"_s, u"0001"_s}, std::pair{u"RS07"_s, u"0002"_s}})
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            // The tattoo ends in the identifier's last digit: RS05 has T5 and RS07 has T7.
            o.TETOVIR = u"T"_s + acs.right(1);
            o.POL = u"Ž"_s;
            o.SH_VLASNIKA = owner;
        }));
    QStringList pickedFor;
    bool choose = false;
    registry.remove(u"IzaberiOvcuVID"_s);
    registry.add(u"IzaberiOvcuVID"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     // Notes the owner the picker is opened for, read from the buffer at the call.
                     pickedFor << call.session->record<VLASNICI>().SH_VLASNIKA.trimmed();
                     if (!choose)
                         return ui::ResponseCode::Cancelled;
                     call.session->record<Ovce>().ACS = u"RS05"_s;
                     call.session->record<Ovce>().TETOVIR = u"T5"_s;
                     return ui::ResponseCode::Completed;
                 });
    onItems([&](ui::ListWindow &w) {
        uitest::withForm(w, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(uitest::enter(form, PEDO::Field::SH_VLA, u"0001"_s));
            // No sheep here has the tattoo X1; it is typed so that its emptying after the
            // cancelled picker can be seen.
            uitest::enter(form, PEDO::Field::TETOVIR, u"X1"_s);
            EXPECT_FALSE(uitest::enter(form, PEDO::Field::ID, u"RS07"_s));
            EXPECT_EQ(form.record<PEDO>().TETOVIR.trimmed(), QString());
            // The refused sheep's owner must not slip into the item either.
            EXPECT_NE(form.record<PEDO>().SH_VLA.trimmed(), u"0002"_s);
            choose = true;
            // The same foreign identifier again, but now the picker answers with RS05, so the
            // field is accepted with another sheep than the one typed.
            EXPECT_TRUE(uitest::enter(form, PEDO::Field::ID, u"RS07"_s));
            EXPECT_TRUE(form.pressOk());
        });
    });
    // Opened twice, both times for the item's owner 0001 and not for 0002, who owns the sheep
    // typed.
    EXPECT_EQ(pickedFor, (QStringList{u"0001"_s, u"0001"_s}));
    EXPECT_EQ(rows(u"SELECT ID, TETOVIR, SH_VLA FROM {PEDO} WHERE BROJ = 5 AND RB = 3"_s), QStringList{u"RS05|T5|0001"_s});
}

// A tattoo typed on a new item stays as typed: only the identifier names the
// sheep that fills the item.
TEST_P(OvceItemList, ATattooTypedFillsNothing)
{
    // The sheep has an HB number and belongs to the owner typed below, so a fill by tattoo would
    // have a match and would show in ID and HB.
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
        o.ACS = u"RS05"_s;
        o.TETOVIR = u"T5"_s;
        o.HB = u"1234"_s;
        o.POL = u"Ž"_s;
        o.SH_VLASNIKA = u"0001"_s;
    }));
    onItems([&](ui::ListWindow &w) {
        uitest::withForm(w, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(uitest::enter(form, PEDO::Field::SH_VLA, u"0001"_s));
            EXPECT_TRUE(uitest::enter(form, PEDO::Field::TETOVIR, u"T5"_s));
            EXPECT_EQ(form.record<PEDO>().ID.trimmed(), QString());
            EXPECT_EQ(form.record<PEDO>().HB.trimmed(), QString());
            EXPECT_EQ(form.record<PEDO>().TETOVIR.trimmed(), u"T5"_s);
            form.pressCancel();
        });
    });
}

// The sheep picker shows the register key too, and its locators limit the list to the typed text.
TEST_P(OvceItemList, TheSheepPickerShowsTheKeyAndFiltersByTheTypedText)
{
    // The picker lists one owner's sheep and finds that owner in the VLASNICI buffer, so the key
    // is set before the call.
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callList(u"IzaberiOvcuVID"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        QStringList columns;
        for (const ui::ListColumn &c : w.declaration().columns)
            columns << c.header + u' ' + c.picture;
        // Compared as a whole: a column added, dropped, moved or given another picture fails here.
        EXPECT_EQ(columns, (QStringList{u"ACS @s20"_s, u"TETOVIR @s12"_s, u"HB @s13"_s, u"DATUM @d5"_s, u"POL @s1"_s,
                                        u"RASA @s25"_s, u"KLJUC @n-14"_s}));
        // Each sort order carries a locator of its own; the tab's text in the message tells which
        // one differs.
        for (const ui::ListSortOrder &o : w.declaration().orders)
            EXPECT_EQ(o.locator, ui::LocatorKind::Contains) << o.tab.toStdString();
    }, u"UpdatePEDO"_s);
}

// Runs the tests above once for each engine that HB_ENGINES yields.
INSTANTIATE_TEST_SUITE_P(Engines, OvceItemList, HB_ENGINES);

} // namespace
