// An order's life in Koze, on every engine: the orders numbered (1, 2 and 7
// give 8; a taken number refused with nothing written; one taken meanwhile
// by another workstation drawn again) with the settings'
// defaults; a new order with the seller's code takes his living goats on "Da"
// (categories, the sire's identifier by owner and tattoo, the register number
// and the show year, pregnancy for the does only) or the goats marked under
// "IZABERI GRLA" ("NE" for all, no question); the rules of the register
// number and the show year as a table; the item form's single fill and its
// refusal of a goat the order holds; the items' batches telling what they
// did; the letter whole in its four orders;
// the central request before and after the hand-over, its count checked at
// every reload; the goat picker's colours; an item's sheet by the
// certificates' dispatch, a goat gone from the register told.

#include "ordersfixture.h"

#include "koze/pedigree-orders/goatpedigree.h"

#include "families/flock/extracts/flockhandover.h"
#include "families/flock/extracts/flockpedigree.h"

#include "codelistdriver.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "reportgolden.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace koze;
using koze_orders_test::lines;
namespace fp = flock::extracts::flockpedigree;

class KozeOrders : public koze_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addOrganisation(u"OOO Koza"_s, u"Kula"_s, u"PSS Kula"_s, u"NS"_s);
        const qint32 october = core::dayNumber(QDate(2023, 10, 15));
        static constexpr flockpedigreeordertest::OrderAnimal goats[] = {
            {.acs = "KZ02", .tattoo = "B2", .owner = "0001", .sex = "Ž", .yearling = 0, .culled = 0},
            {.acs = "KZ01", .tattoo = "A1", .owner = "0001", .sex = "M", .yearling = 0, .culled = 0},
            {.acs = "KZ03", .tattoo = "C3", .owner = "0001", .sex = "Ž", .yearling = 1, .culled = 0},
            {.acs = "KZ04", .tattoo = "D4", .owner = "0001", .sex = "Ž", .yearling = 0, .culled = 45000},
            {.acs = "KZ05", .tattoo = "E5", .owner = "0002", .sex = "Ž", .yearling = 0, .culled = 0},
            {.acs = "KZ09", .tattoo = "S9", .owner = "0001", .sex = "M", .yearling = 0, .culled = 45000}};
        addAnimals<Ovce>(goats, [&](Ovce &r) {
            r.RASA = u"Sanska"_s;
            if (r.ACS == u"KZ09"_s)
                r.HB = u"HB9"_s;
            if (r.ACS == u"KZ02"_s) {
                r.TETOVIR_O = u"S9"_s;          // her sire's identifier by his tattoo
                r.BROJ_REGISTRA = 123;
                r.GODREG = 2019;
                r.DATUMSMOTRE = october;
                r.RBNASMOTRI = 4;
                r.DEO = u"A"_s;
                r.KLJUC = 77;
            }
        });
    }

    void order(quint32 number)
    {
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [&](PEDO_N &o) { o.BROJ = number; }));
    }
};

TEST_P(KozeOrders, NumbersOrdersWithTheSettingsDefaultsAndRefusesATakenNumber)
{
    for (const quint32 n : {1u, 2u, 7u})
        order(n);
    QStringList days;   // the form's days on a two-digit year
    newOrder(u"0"_s, QString(), [&](ui::FormWindow &form) {
        days << form.field(PEDO_N::Field::DATUM)->displayText() << form.field(PEDO_N::Field::DATUM_PRODAJE)->displayText();
    });
    const QString today = core::Picture::parse(u"@D5"_s).format(qint64(state->today())).trimmed();
    EXPECT_EQ(days, (QStringList{today, today}));
    expectTakenNumberRefused(u"2"_s);
    EXPECT_EQ(lines(rows(u"SELECT BROJ, NAZIV_PED, ADRESA_PED, NAZIV_FAK, ADRESA_FAK, PIB_FAK, NS_BG, DATUM, DATUM_PRODAJE"
                         " FROM {PEDO_N} WHERE BROJ > 2 ORDER BY BROJ"_s)),
              lines({u"7|||||||0|0"_s,
                     u"8|OOO Koza|Ulica 1, Kula|OOO Koza|Ulica 1, Kula|123456789|NS|%1|%1"_s.arg(state->today())}));
}

TEST_P(KozeOrders, TheOrganisationsAddressLeavesOutAMissingPartWithItsComma)
{
    expectAddressWithoutALoneComma();
}

// The seller's question comes after the numbering: another workstation
// taking the number meanwhile makes the order draw the next one, its goats
// with it, and nothing is told.
TEST_P(KozeOrders, ANumberTakenMeanwhileIsDrawnAgain)
{
    order(1);
    messages.reset();
    QStringList shown;
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        shown << m.text;
        if (m.text.startsWith(u"Sva grla"_s)) {
            EXPECT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) { o.BROJ = 2; }));
        }
        return 1;
    });
    newOrder(u"0"_s, u"0001"_s);
    ui::MessageBox::setResponder({});
    EXPECT_EQ(lines(rows(u"SELECT BROJ, SH_VLASNIKA FROM {PEDO_N} ORDER BY BROJ"_s)), lines({u"1|"_s, u"2|"_s, u"3|0001"_s}));
    EXPECT_EQ(lines(rows(u"SELECT BROJ, COUNT(*) FROM {PEDO} GROUP BY BROJ"_s)), lines({u"3|3"_s}));
    EXPECT_EQ(lines(shown), lines({u"Sva grla sa gazdinstva: Prodavac staviti na zahtev za pedigre?"_s,
                                   u"Upisi svi grlima bremenitost?"_s}));
}

// With pregnancy for the does only; the sire's number only by the identifier
// the doe carries, which she lacks.
struct HoldingCase
{
    static inline const QString takenQuery =
        u"SELECT RB, ID, KATEGORIJA, TETOVIR_O, ID_O, HB_O, REGBR, RBSMOTRA, GODSMOTRA, BREMENITOST, ROO,"
        " NAZIV_ROO, NAZIV_OOO, NAZIV_O, SH_VLA, NAZIV_V, MESTO_V, DEO, KLJUC FROM {PEDO} ORDER BY RB"_s;
    static inline const QStringList takenRows = {
        u"1|KZ01|ovan||||0|0|0|NE|3|PSS Kula|OOO Koza|Kupac|0001|Prodavac|Kula||0"_s,
        u"2|KZ02|ovca|S9|KZ09||123 2019|4|2024|DA|3|PSS Kula|OOO Koza|Kupac|0001|Prodavac|Kula|A|77"_s,
        u"3|KZ03|šilježe||||0|0|0|DA|3|PSS Kula|OOO Koza|Kupac|0001|Prodavac|Kula||0"_s};
};

FLOCK_ORDER_HOLDING_CASE(KozeOrders, HoldingCase)

TEST_P(KozeOrders, TakesTheMarkedGoatsWithoutAQuestionAndKeepsTheMarksForASecondOpening)
{
    QStringList first, second;
    QString count, born;
    exec(u"UPDATE {Ovce} SET DATUM = :d WHERE ACS = 'KZ01'"_s, {{u"d"_s, core::dayNumber(2023, 2, 1)}});
    newOrder(u"0"_s, u"0001"_s, [&](ui::FormWindow &form) {
        chooseItems(form, [&](ui::ListWindow &list) {
            first = itemsShown(list);
            born = list.list()->row(0)->texts.value(2).trimmed();
            list.list()->setCurrentIndex(1);
            list.callUpdate(RequestCode::Change);
            list.list()->setCurrentIndex(2);
            list.callUpdate(RequestCode::Change);
        });
        chooseItems(form, [&](ui::ListWindow &list) {
            second = itemsShown(list);
            // The number marked under the list.
            QLabel *marked = list.window()->findChild<QLabel *>(u"UK"_s);
            ASSERT_TRUE(marked);
            EXPECT_EQ(marked->text().trimmed(), u"2"_s);
            const QWidget *table = list.list()->table();
            EXPECT_GT(marked->mapTo(list.window(), QPoint()).y(), table->mapTo(list.window(), QPoint()).y() + table->height() - 1);
        });
        count = form.window()->findChild<QLabel *>(u"BROJIZABRANIH"_s)->text();
    });
    EXPECT_EQ(lines(first), lines({u"KZ01|0"_s, u"KZ02|0"_s, u"KZ03|0"_s}));   // not the culled, not another owner's
    EXPECT_EQ(lines(second), lines({u"KZ01|0"_s, u"KZ02|1"_s, u"KZ03|1"_s}));
    EXPECT_EQ(count, u"2"_s);
    EXPECT_EQ(born, u"01/02/23"_s);   // a two-digit year
    EXPECT_EQ(lines(rows(u"SELECT RB, ID, BREMENITOST FROM {PEDO} ORDER BY RB"_s)), lines({u"1|KZ02|NE"_s, u"2|KZ03|NE"_s}));
    EXPECT_TRUE(shownMessages().isEmpty()) << lines(shownMessages());
}

// The choice opened on the seller's goats and left with none marked: the order
// is saved alone, without a question.
TEST_P(KozeOrders, AChoiceWithNothingMarkedMakesNoItemAndAsksNothing)
{
    newOrder(u"0"_s, u"0001"_s, [&](ui::FormWindow &form) {
        chooseItems(form, [](ui::ListWindow &list) { EXPECT_EQ(list.list()->rowCount(), 3); });
    });
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO_N}"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO}"_s), QStringList{u"0"_s});
    EXPECT_TRUE(shownMessages().isEmpty()) << lines(shownMessages());
}

FLOCK_ORDER_ITEM_TEXTS_CASE(KozeOrderItems)

// The item form: a typed identifier fills the item from the register (the
// parts and keys left empty), the same goat again is refused.
TEST_P(KozeOrders, TheItemFormFillsFromTheGoatAndRefusesItTwice)
{
    ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
        o.BROJ = 5;
        o.DATUM_PRODAJE = 45500;
        o.NAZIV_V = u"Kupac"_s;
    }));
    ASSERT_TRUE(windows->access<PEDO_N>().open());
    windows->record<PEDO_N>().BROJ = 5;
    ASSERT_TRUE(windows->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
    QStringList prompts;
    QString saleDay;
    for (int round = 0; round < 2; ++round)
        callList(u"StavkePedigreaO"_s, RequestCode::None, [&](ui::ListWindow &list) {
            uitest::withForm(list, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
                if (prompts.isEmpty())
                    for (const ui::FormField *f : form.fields())
                        prompts << f->prompt();
                if (saleDay.isEmpty())
                    saleDay = form.field(PEDO::Field::DATUM_PROD)->displayText();
                uitest::enter(form, PEDO::Field::SH_VLA, u"0001"_s);
                uitest::enter(form, PEDO::Field::ID, u"KZ02"_s);
                form.pressOk();
                if (form.isOpen())
                    form.pressCancel();
            });
        }, u"PedigreNaloziO"_s);
    EXPECT_EQ(lines(rows(u"SELECT RB, ID, TETOVIR, KATEGORIJA, REGBR, GODSMOTRA, NAZIV_O, DATUM_PROD, BREMENITOST, DEO, KLJUC"
                         " FROM {PEDO}"_s)),
              lines({u"1|KZ02|B2|ovca|123 2019|2024|Kupac|45500|NE||0"_s}));
    EXPECT_TRUE(shownMessages().contains(u"Dupli ID broj !"_s));
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDO_N}"_s), QStringList{u"1"_s});
    // The first tab's entries: the identifier, with its picker, before the herd-book number and the tattoo.
    EXPECT_EQ(prompts.mid(0, 6), (QStringList{u"Red.br."_s, u"Vlasnik:"_s, u"ID:"_s, u"HB:"_s, u"TETOVIR"_s, u"DATUM:"_s}));
    // The form's days on a two-digit year; an untouched day keeps its century on OK.
    EXPECT_EQ(saleDay, core::Picture::parse(u"@D5"_s).format(qint64(45500)).trimmed());
}

// A tattoo typed before any identifier fills the new item from the owner's
// goat under it; a tattoo the owner has no goat under fills nothing.
TEST_P(KozeOrders, TheItemFormFillsFromTheOwnersGoatByItsTattoo)
{
    ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
        o.BROJ = 5;
        o.DATUM_PRODAJE = 45500;
    }));
    ASSERT_TRUE(windows->access<PEDO_N>().open());
    windows->record<PEDO_N>().BROJ = 5;
    ASSERT_TRUE(windows->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
    QString unknown;
    callList(u"StavkePedigreaO"_s, RequestCode::None, [&](ui::ListWindow &list) {
        uitest::withForm(list, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            uitest::enter(form, PEDO::Field::SH_VLA, u"0001"_s);
            uitest::enter(form, PEDO::Field::TETOVIR, u"NEMA"_s);
            unknown = form.record<PEDO>().ID.trimmed();
            uitest::enter(form, PEDO::Field::TETOVIR, u"B2"_s);
            form.pressOk();
        });
    }, u"PedigreNaloziO"_s);
    EXPECT_EQ(unknown, QString());
    EXPECT_EQ(lines(rows(u"SELECT RB, ID, TETOVIR, KATEGORIJA, REGBR, DATUM_PROD, BREMENITOST FROM {PEDO}"_s)),
              lines({u"1|KZ02|B2|ovca|123 2019|45500|NE"_s}));
}

// An identifier is looked for among the item's owner's goats: another owner's
// goat opens the owner's picker; cancelled, the item is not filled from it.
TEST_P(KozeOrders, TheItemFormTakesOnlyTheItemOwnersGoat)
{
    ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) { o.BROJ = 5; }));
    ASSERT_TRUE(windows->access<PEDO_N>().open());
    windows->record<PEDO_N>().BROJ = 5;
    ASSERT_TRUE(windows->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
    QStringList pickedFor;
    registry.remove(u"IzaberiOvcuVID"_s);
    registry.add(u"IzaberiOvcuVID"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     pickedFor << call.session->record<VLASNICI>().SH_VLASNIKA.trimmed();
                     return ui::ResponseCode::Cancelled;
                 });
    callList(u"StavkePedigreaO"_s, RequestCode::None, [&](ui::ListWindow &list) {
        uitest::withForm(list, u"insert"_s, u"UpdatePEDO"_s, [&](ui::FormWindow &form) {
            uitest::enter(form, PEDO::Field::SH_VLA, u"0001"_s);
            EXPECT_FALSE(uitest::enter(form, PEDO::Field::ID, u"KZ05"_s));
            EXPECT_EQ(form.record<PEDO>().TETOVIR.trimmed(), QString());
            form.pressCancel();
        });
    }, u"PedigreNaloziO"_s);
    EXPECT_EQ(pickedFor, QStringList{u"0001"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDO}"_s), QStringList{u"0"_s});
}

// The items' hidden batches tell what they did: Ctrl+B marks the order's does
// pregnant (not its buck, not another order's doe), Ctrl+D deletes its items;
// the order's count follows.
// The orders' list shows the order's and the sale's days as dd/mm/yy.
TEST_P(KozeOrders, TheOrdersListShowsItsDaysWithSlashes)
{
    ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
        o.BROJ = 5;
        o.DATUM = core::dayNumber(2025, 3, 14);
        o.DATUM_PRODAJE = core::dayNumber(2025, 3, 10);
    }));
    QString first;
    callList(u"PedigreNaloziO"_s, RequestCode::None, [&](ui::ListWindow &w) { first = w.list()->row(0)->texts.join(u'|'); });
    EXPECT_TRUE(first.contains(u"14/03/25"_s) && first.contains(u"10/03/25"_s)) << qPrintable(first);
}

// Under the orders' list stands the highlighted order's seller.
TEST_P(KozeOrders, TheOrdersListShowsTheHighlightedOrdersSeller)
{
    for (const auto &[number, seller] : {std::pair{5u, u"0005"_s}, std::pair{7u, u"0007"_s}})
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [&](PEDO_N &o) {
            o.BROJ = number;
            o.SH_VLASNIKA = seller;
        }));
    callList(u"PedigreNaloziO"_s, RequestCode::None, [&](ui::ListWindow &w) {
        const auto *shown = w.window()->findChild<QLabel *>(u"seller"_s);
        ASSERT_TRUE(shown);
        w.list()->setCurrentIndex(1);
        EXPECT_EQ(shown->text(), u"0007"_s);
        w.list()->setCurrentIndex(0);
        EXPECT_EQ(shown->text(), u"0005"_s);
    });
}

TEST_P(KozeOrders, TheItemsBatchesTellWhatTheyDid)
{
    for (const quint32 number : {5u, 6u})
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [&](PEDO_N &o) { o.BROJ = number; }));
    const struct
    {
        quint32 order;
        qint16 rb;
        const char *id, *sex;
    } items[] = {{5, 1, "KZ01", "Ž"}, {5, 2, "KZ02", "M"}, {5, 3, "KZ03", "Ž"}, {6, 1, "KZ09", "Ž"}};
    for (const auto &i : items)
        ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
            p.BROJ = i.order;
            p.RB = i.rb;
            p.ID = QString::fromLatin1(i.id);
            p.POL = QString::fromUtf8(i.sex);
            p.BREMENITOST = u"NE"_s;
            p.DATUMR = core::dayNumber(2023, 2, 1);
        }));
    ASSERT_TRUE(windows->access<PEDO_N>().open());
    windows->record<PEDO_N>().BROJ = 5;
    ASSERT_TRUE(windows->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
    const auto press = [](ui::ListWindow &w, Qt::Key key) {
        for (QShortcut *shortcut : w.widget()->findChildren<QShortcut *>())
            if (shortcut->key() == QKeySequence(Qt::CTRL | key))
                emit shortcut->activated();
    };
    QStringList marked, titles;
    QString tip, first;
    callList(u"StavkePedigreaO"_s, RequestCode::None, [&](ui::ListWindow &w) {
        QAbstractItemModel *model = w.list()->table()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            titles << model->headerData(c, Qt::Horizontal).toString();
        first = w.list()->row(0)->texts.join(u'|');
        press(w, Qt::Key_B);
        tip = w.button(u"pregnant"_s)->toolTip();
        w.button(u"pregnant"_s)->click();
        marked = rows(u"SELECT BROJ, ID, BREMENITOST FROM {PEDO} ORDER BY BROJ, RB"_s);
        press(w, Qt::Key_D);
        w.button(u"clear"_s)->click();
        EXPECT_EQ(w.list()->rowCount(), 0);
    }, u"PedigreNaloziO"_s);
    // The list's columns: the pregnancy after the herd-book number, the
    // birth day on a two-digit year.
    EXPECT_EQ(titles, QStringList({u"Red.br."_s, u"TETOVIR"_s, u"ACS"_s, u"HB"_s, u"BREM."_s, u"DATUM"_s, u"POL"_s,
                                   u"VLASNIK"_s, u"NAZIV VLASNIKA"_s}));
    EXPECT_TRUE(first.contains(u"01/02/23"_s)) << qPrintable(first);
    EXPECT_EQ(tip, u"Unesi bremenitost za sve."_s);
    EXPECT_EQ(lines(marked), lines({u"5|KZ01|DA"_s, u"5|KZ02|NE"_s, u"5|KZ03|DA"_s, u"6|KZ09|NE"_s}));
    EXPECT_EQ(lines(shownMessages()), lines({u"Upisati bremenitost za sva grla?"_s, u"Bremenitost je upisana za grla: 2."_s,
                                             u"Brisanje svih stavki?"_s, u"Obrisano je stavki: 3."_s}));
    EXPECT_EQ(lines(rows(u"SELECT BROJ, BROJGRLA FROM {PEDO_N} ORDER BY BROJ"_s)), lines({u"5|0"_s, u"6|0"_s}));
    EXPECT_EQ(rows(u"SELECT ID FROM {PEDO}"_s), QStringList{u"KZ09"_s});
}

// Koze asks the orders' questions with the question icon: the seller's goats and
// their pregnancy on a new order, the export ("Ne": nothing exported) and the
// deletion of the items; the pregnancy of every item as the flock asks it.
TEST_P(KozeOrders, TheOrdersQuestionsAskWithTheQuestionIcon)
{
    QList<QPair<QString, ui::MessageIcon>> asked;
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        asked.append({m.text, m.icon});
        return m.text.startsWith(u"Izvoz"_s) ? 2 : 1;
    });
    newOrder(u"0"_s, u"0001"_s);
    windows->record<PEDO_N>().BROJ = 1;
    ASSERT_TRUE(windows->access<PEDO_N>().open());
    ASSERT_TRUE(windows->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
    callList(u"PedigreNaloziO"_s, RequestCode::None, [](ui::ListWindow &w) { w.button(u"export"_s)->click(); });
    callList(u"StavkePedigreaO"_s, RequestCode::None, [](ui::ListWindow &w) {
        const auto press = [&w](Qt::Key key, const QString &button) {
            for (QShortcut *shortcut : w.widget()->findChildren<QShortcut *>())
                if (shortcut->key() == QKeySequence(Qt::CTRL | key))
                    emit shortcut->activated();
            w.button(button)->click();
        };
        press(Qt::Key_B, u"pregnant"_s);
        press(Qt::Key_D, u"clear"_s);
    }, u"PedigreNaloziO"_s);
    ui::MessageBox::setResponder({});
    const struct { const char16_t *question; ui::MessageIcon icon; } expected[] = {
        {u"Sva grla sa gazdinstva: Prodavac staviti na zahtev za pedigre?", ui::MessageIcon::Question},
        {u"Upisi svi grlima bremenitost?", ui::MessageIcon::Question},
        {u"Izvoz grla sa pedigrea u drugu OOO?", ui::MessageIcon::Question},
        {u"Upisati bremenitost za sva grla?", ui::MessageIcon::Exclamation},
        {u"Brisanje svih stavki?", ui::MessageIcon::Question},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(QString::fromUtf16(e.question).toStdString());
        const auto it = std::find_if(asked.cbegin(), asked.cend(),
                                     [&](const auto &a) { return a.first == QString::fromUtf16(e.question); });
        ASSERT_NE(it, asked.cend());
        EXPECT_EQ(it->second, e.icon);
    }
    EXPECT_EQ(rows(u"SELECT COALESCE(KOD, '') FROM {PEDO_N} WHERE BROJ = 1"_s), QStringList{QString()});
}

TEST_P(KozeOrders, PrintsTheLetterWholeInEachOfItsFourOrders)
{
    ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
        o.BROJ = 5;
        o.DATUM = core::dayNumber(2025, 3, 14);
        o.BROJGRLA = 7;   // as stored: the print does not count the items
        o.RASA = u"Sanska"_s;
        o.NS_BG = u"NS"_s;
        o.NAZIV_FAK = u"Petar Perić"_s;
        o.ADRESA_FAK = u"Glavna 3, Kula"_s;
        o.PIB_FAK = u"101202303"_s;
        o.NAZIV_PED = u"OOO Koza"_s;
        o.ADRESA_PED = u"Trg 1, Kula"_s;
        o.NAZIV_V = u"Jovan Jović  "_s;
        o.MESTO_V = u"Pirot"_s;
    }));
    const struct
    {
        qint16 rb;
        const char *tattoo, *id, *sex;
        int born;
    } items[] = {{1, "T200", "KZ0300", "Ž", 2023}, {2, "T100", "KZ0200", "M", 2024}, {3, "T300", "KZ0100", "Ž", 2024}};
    for (const auto &i : items)
        ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
            p.BROJ = 5;
            p.RB = i.rb;
            p.TETOVIR = QString::fromLatin1(i.tattoo);
            p.HB = u"HB-"_s + QString::fromLatin1(i.tattoo);
            p.ID = QString::fromLatin1(i.id);
            p.POL = QString::fromUtf8(i.sex);
            p.DATUMR = core::dayNumber(i.born, i.rb, 2);
            p.REGBR = u"12 2024"_s;
            p.RBSMOTRA = i.rb == 2 ? 0 : 12;
            p.GODSMOTRA = i.rb == 2 ? 0 : 2024;
            p.NAZIV_ROO = u"PSS Kula"_s;
            p.NAZIV_OOO = u"OOO Koza"_s;
            p.TETOVIR_O = u"O1"_s;
            p.ID_O = u"KZ0001"_s;
            p.TETOVIR_M = u"M1"_s;
            p.ID_M = u"KZ0002"_s;
            p.NAZIV_V = u"Marko Marković   "_s;
            p.MESTO_V = i.rb == 3 ? QString() : u"Kula"_s;   // a seller without a place: his name alone, no comma
            p.DATUM_PROD = core::dayNumber(2025, 3, 10);
            p.BREMENITOST = QString::fromUtf8(i.sex) == u"M"_s ? u"NE"_s : u"DA"_s;
        }));
    core::FixedClock clock(QDateTime(QDate(2025, 3, 15), QTime(9, 45)));
    const core::ClockOverride fixed(clock);
    session->record<PEDO_N>().BROJ = 5;
    ASSERT_TRUE(session->access<PEDO_N>().open());
    ASSERT_TRUE(session->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
    const QStringList orders = fp::requestOrders();
    const QStringList files{u"request-by-birth.txt"_s, u"request-by-entry.txt"_s, u"request-by-tattoo.txt"_s,
                            u"request-by-id.txt"_s};
    ASSERT_EQ(orders.size(), files.size());
    for (int i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(orders.at(i).toStdString());
        auto print = GoatOrders::pedigreeRequest(*session, orders.at(i));
        EXPECT_EQ(print->controller().progressTitle(), u"Report PEDO"_s);
        EXPECT_EQ(print->controller().documentInfo().value_or(report::PdfDocumentInfo{}).title, u"IspisPEDONS"_s);
        EXPECT_EQ(print->controller().documentInfo().value_or(report::PdfDocumentInfo{}).subject, u"IspisPEDONS"_s);
        report::TextRenderer out;
        ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(out.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + files.at(i));
    }
    // Another main organisation's layout is declared, not written.
    windows->record<PEDO_N>().NS_BG = u"BG"_s;
    EXPECT_EQ(callProcedure(u"IspisPEDO"_s, u"PedigreNaloziO"_s), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_TRUE(shownMessages().front().contains(u"IspisPEDOBG"_s)) << shownMessages().front().toStdString();
}

// Before the hand-over the order is told as never handed over; after it the
// view shows the request, and a mismatch of the count is told at every reload.
TEST_P(KozeOrders, TheCentralRequestBeforeAndAfterTheHandOver)
{
    ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
        o.BROJ = 5;
        o.DATUM = 45400;
        o.SH_VLASNIKA = u"0001"_s;
    }));
    for (const qint16 rb : {qint16(1), qint16(2)})
        ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
            p.BROJ = 5;
            p.RB = rb;
            p.ID = u"KZ0"_s + QString::number(rb);
            p.TETOVIR = u"0"_s + QString::number(rb);
        }));
    const auto view = [&](const std::function<void(ui::ListWindow &)> &act) {
        windows->record<PEDO_N>().BROJ = 5;
        if (GoatOrders::readHandedOverRequest(*windows, frame.get()))
            callList(u"PedigreZahtevGOO"_s, RequestCode::None, act, u"PedigreNaloziO"_s);
    };
    bool opened = false;
    view([&](ui::ListWindow &) { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(shownMessages(), QStringList{u"Ovaj pedigre nije izvezen, nije evidentiran u GOO!"_s});

    ASSERT_TRUE(flock::extracts::handOverFlockOrder(*session, GoatOrders::handOverTables(),
                                                     {.order = 5, .organisation = 12, .registrationNumber = u"M12"_s,
                                                      .today = 45600})
                    .result);
    view([&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.window()->windowTitle(), u"Zahtev za izdavanje pedigrea"_s);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno grla: 2"_s);
        QStringList columns;
        for (const ui::ListColumn &c : w.declaration().columns)
            columns << c.header;
        EXPECT_EQ(columns, (QStringList{u"TETOVIR"_s, u"ID"_s, u"KLJUC"_s, u"DEO"_s, u"HB"_s, u"DATUMR"_s, u"POL"_s, u"RASA"_s}));
        // The registry's key right-aligned in eight places, blank for none.
        EXPECT_EQ(w.declaration().columns.value(2).picture, u"@n8B"_s);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shownMessages().size(), 1);

    exec(u"DELETE FROM {EIPEDS} WHERE ID = 'KZ02'"_s);
    const QString warning = u"Izvezite ovaj pedigre ponovo, broj izvezenih grla nije isti kao na zahtevu!"_s;
    view([&](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno grla: 1"_s);
        w.list()->refresh();
        uitest::settle();
    });
    EXPECT_EQ(shownMessages().count(warning), 2);
}

// The picker opens on the tab chosen when it was last open.
TEST_P(KozeOrders, ThePickerKeepsTheOrderChosenLast)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callList(u"IzaberiOvcuVID"_s, RequestCode::Select, [](ui::ListWindow &w) { w.tabs()->setCurrentIndex(1); });
    int reopened = -1;
    callList(u"IzaberiOvcuVID"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        reopened = w.list()->order();
        w.tabs()->setCurrentIndex(0);
    });
    EXPECT_EQ(reopened, 1);
}

TEST_P(KozeOrders, ThePickerShowsTheOwnersGoatsYearlingsGreenCulledGrey)
{
    exec(u"UPDATE {Ovce} SET DATUMIZL = 45000 WHERE ACS = 'KZ03'"_s);   // a culled yearling
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    const QColor green(0x00, 0x80, 0x00), grey(0x80, 0x80, 0x80);
    EXPECT_EQ(callList(u"IzaberiOvcuVID"_s, RequestCode::Select,
                       [&](ui::ListWindow &w) {
                           EXPECT_EQ(w.window()->windowTitle(), u"IZABERI GRLO"_s);
                           QStringList columns;
                           for (const ui::ListColumn &c : w.declaration().columns)
                               columns << c.header + u' ' + c.picture;
                           EXPECT_EQ(columns, (QStringList{u"ACS @s20"_s, u"TETOVIR @s12"_s, u"HB @s13"_s, u"DATUM @d5"_s,
                                                           u"POL @s1"_s, u"RASA @s25"_s}));
                           for (const ui::ListSortOrder &o : w.declaration().orders)
                               EXPECT_EQ(o.locator, ui::LocatorKind::Incremental) << o.tab.toStdString();
                           QStringList shown;
                           for (int i = 0; i < w.list()->rowCount(); ++i)
                               shown << w.list()->row(i)->texts.value(0).trimmed();
                           EXPECT_EQ(shown, (QStringList{u"KZ01"_s, u"KZ02"_s, u"KZ03"_s, u"KZ04"_s, u"KZ09"_s}));
                           const QColor colours[] = {QColor(), QColor(), green, grey, grey};
                           for (int i = 0; i < 5; ++i)
                               EXPECT_EQ(w.list()->row(i)->colours.text, colours[i]) << i;
                           w.list()->setCurrentIndex(1);
                           w.selectCurrent();
                       },
                       u"UpdatePEDO"_s),
              ui::ResponseCode::Completed);
    EXPECT_EQ(windows->record<Ovce>().ACS, u"KZ02"_s);
}

// "&MATIČNI LIST": the certificates' dispatch called with the item's goat and
// its owner in their buffers; a goat gone from the register is told instead.
TEST_P(KozeOrders, AnItemsSheetIsTheCertificatesDispatchAndAGoneGoatIsTold)
{
    QString called;
    registry.add(u"MListGrla"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     called = call.session->record<Ovce>().ACS + u'/' + call.session->record<VLASNICI>().IME + u'/'
                              + call.session->record<Sluzbe>().NAZIV1;
                     return ui::ResponseCode::Completed;
                 });
    windows->record<PEDO>().ID = u"KZ02"_s;
    EXPECT_EQ(callProcedure(u"IspisMListaStavke"_s, u"StavkePedigreaO"_s), ui::ResponseCode::Completed);
    EXPECT_EQ(called, u"KZ02/Prodavac/PSS Kula"_s);
    called.clear();
    windows->record<PEDO>().ID = u"KZ55"_s;
    EXPECT_EQ(callProcedure(u"IspisMListaStavke"_s, u"StavkePedigreaO"_s), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(called.isEmpty());
    EXPECT_EQ(shownMessages(), QStringList{u"Grlo KZ55 nije u registru grla, matični list se ne može ispisati."_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeOrders, HB_ENGINES);

} // namespace
