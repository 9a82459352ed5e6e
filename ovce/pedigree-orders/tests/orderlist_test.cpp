// The pedigree orders' list on every engine: the orders by number, a locked
// one in red, the paid mark, the highlighted order's seller under the list; an
// empty list disables the order's buttons; "IZVOZ" answered "Ne" changes
// nothing and "Da" hands the order over; "VIDI ZAHTEV U GOO" tells an order
// never handed over and opens the request of one that was.

#include "ordersfixture.h"

#include "families/flock/owners/registrylink.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/list/recordlistview.h"
#include "progresswindows.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce;

class OvceOrderList : public ovce_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        flock::setRegistryLink({.organisation = 12, .reachable = true});
    }
    void TearDown() override
    {
        flock::setRegistryLink({});
        OrdersTest::TearDown();
    }

    void addOrders()
    {
        for (const quint32 number : {7u, 5u})
            ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [&](PEDO_N &o) {
                o.BROJ = number;
                o.DATUM = 45400;
                o.NAZIV_PED = u"Nalog %1"_s.arg(number);
                o.GOTOV = number == 7 ? 1 : 0;
                o.PLACENO = number == 5 ? 1 : 0;
                o.SH_VLASNIKA = number == 5 ? u"0005"_s : u"0007"_s;
            }));
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
            o.ACS = u"RS01"_s;
            o.TETOVIR = u"01"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [](PEDO &p) {
            p.BROJ = 5;
            p.RB = 1;
            p.ID = u"RS01"_s;
        }));
    }

    static QStringList column(const ui::ListWindow &w, int c)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(c).trimmed();
        return out;
    }
};

TEST_P(OvceOrderList, AnEmptyListDisablesTheOrdersButtons)
{
    callList(u"PedigreNaloziO"_s, RequestCode::None, [](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"IZRADA PEDIGREA - OVCE"_s);
        for (const QString &button : {u"items"_s, u"print"_s, u"export"_s, u"central"_s})
            EXPECT_FALSE(w.button(button)->isEnabled()) << button.toStdString();
    });
}

TEST_P(OvceOrderList, ShowsTheOrdersAndHandsTheHighlightedOneOverOnDa)
{
    addOrders();
    callList(u"PedigreNaloziO"_s, RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(column(w, 0), (QStringList{u"000005"_s, u"000007"_s}));
        EXPECT_EQ(w.list()->row(1)->colours.text, QColor(0xFF, 0x00, 0x00));   // locked
        EXPECT_EQ(w.list()->row(0)->colours.text, QColor());
        EXPECT_TRUE(w.button(u"export"_s)->isEnabled());
        // The highlighted order's seller stands under the list.
        const auto *seller = w.window()->findChild<QLabel *>(u"seller"_s);
        ASSERT_TRUE(seller);
        w.list()->setCurrentIndex(1);
        EXPECT_EQ(seller->text(), u"0007"_s);
        w.list()->setCurrentIndex(0);
        EXPECT_EQ(seller->text(), u"0005"_s);

        // Never handed over: told, nothing opens.
        w.button(u"central"_s)->click();
        EXPECT_EQ(shownMessages().value(0), u"Ovaj pedigre nije izvezen, nije evidentiran u GOO!"_s);

        messages->setAnswer(2);
        w.button(u"export"_s)->click();
        EXPECT_EQ(shownMessages().value(1), u"Izvoz grla sa pedigrea u drugu OOO?"_s);
        EXPECT_EQ(shownMessages().size(), 2);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {XXOVCE}"_s), QStringList{u"0"_s});

        messages->setAnswer(1);
        w.list()->setCurrentIndex(0);
        const uitest::ProgressWindows progress;
        w.button(u"export"_s)->click();
        // The hand-over's window: the sheep handed over and the order's items.
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
                  QStringList{u"PRENOS U TOKU ...|Preneto grla: 1, stavki naloga: 1"_s});
    });
    EXPECT_EQ(rows(u"SELECT ACS FROM {XXOVCE}"_s), QStringList{u"RS01"_s});
    const QString code = rows(u"SELECT KOD FROM {PEDO_N} WHERE BROJ = 5"_s).value(0);
    EXPECT_EQ(code.mid(5, 5), u"-012-"_s);
    EXPECT_TRUE(shownMessages().contains(u"Kod za preuzimanje je: "_s + code + u" Posaljite ga drugoj OOO."_s));
}

// A click on a column's header sorts the orders by it; the items and the
// owner's sheep picker sort the same way.
TEST_P(OvceOrderList, AClickOnAColumnHeaderSortsTheList)
{
    addOrders();
    ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
        o.BROJ = 9;
        o.NAZIV_PED = u"A nalog"_s;
    }));
    callList(u"PedigreNaloziO"_s, RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(column(w, 0), (QStringList{u"000005"_s, u"000007"_s, u"000009"_s}));
        emit w.list()->table()->horizontalHeader()->sectionClicked(3);   // "NAZIV"
        EXPECT_EQ(column(w, 0), (QStringList{u"000009"_s, u"000005"_s, u"000007"_s}));
        EXPECT_TRUE(w.declaration().headerSorting);
    });
    windows->record<PEDO_N>().BROJ = 5;
    callList(u"StavkePedigreaO"_s, RequestCode::None, [](ui::ListWindow &w) { EXPECT_TRUE(w.declaration().headerSorting); },
             u"PedigreNaloziO"_s);
    callList(u"IzaberiOvcuVID"_s, RequestCode::Select, [](ui::ListWindow &w) { EXPECT_TRUE(w.declaration().headerSorting); });
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOrderList, HB_ENGINES);

} // namespace
