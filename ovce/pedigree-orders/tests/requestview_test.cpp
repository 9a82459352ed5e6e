// The pedigree request as the central database holds it, on every engine: an
// order never handed over is told and opens nothing; after the hand-over the
// view shows the request's animals and their count, and warns when the
// central rows no longer match the head's count.

#include "ordersfixture.h"

#include "ovce/pedigree-orders/sheeppedigree.h"

#include "families/flock/extracts/flockhandover.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/list/recordlistview.h"
#include "windowdriver.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

class OvceRequestView : public ovce_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &acs : {u"RS01"_s, u"RS02"_s})
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = acs;
                o.TETOVIR = acs.right(2);
                o.SH_VLASNIKA = u"0001"_s;
            }));
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
            o.BROJ = 5;
            o.DATUM = 45400;
        }));
        for (const qint16 rb : {qint16(1), qint16(2)})
            ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
                p.BROJ = 5;
                p.RB = rb;
                p.ID = u"RS0"_s + QString::number(rb);
                p.TETOVIR = u"0"_s + QString::number(rb);
            }));
    }

    // The view of the order's request, as the order list opens it.
    void view(const std::function<void(ui::ListWindow &)> &act)
    {
        windows->record<PEDO_N>().BROJ = 5;
        if (!SheepOrders::readHandedOverRequest(*windows, frame.get()))
            return;
        callList(u"PedigreZahtevGOO"_s, ui::RequestCode::None, act, u"PedigreNaloziO"_s);
    }
};

TEST_P(OvceRequestView, TellsAnOrderNeverHandedOverThenShowsTheRequestAndChecksItsCount)
{
    bool opened = false;
    view([&](ui::ListWindow &) { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(shownMessages(), QStringList{u"Ovaj pedigre nije izvezen, nije evidentiran u GOO!"_s});

    const flock::extracts::FlockHandOverOutcome out = flock::extracts::handOverFlockOrder(
        *session, SheepOrders::handOverTables(), {.order = 5, .organisation = 12, .registrationNumber = u"M12"_s, .today = 45600});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    view([&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.window()->windowTitle(), u"Zahtev za izdavanje pedigrea"_s);
        QStringList ids;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            ids << w.list()->row(i)->texts.value(1).trimmed();
        EXPECT_EQ(ids, (QStringList{u"RS01"_s, u"RS02"_s}));
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno grla: 2"_s);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shownMessages().size(), 1);

    // A row gone from the central request: the count no longer agrees.
    exec(u"DELETE FROM {EIPEDS} WHERE ID = 'RS02'"_s);
    view([&](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno grla: 1"_s);
        w.list()->refresh();
        uitest::settle();
    });
    // Told at every reload of the list.
    const QString warning = u"Izvezite ovaj pedigre ponovo, broj izvezenih grla nije isti kao na zahtevu!"_s;
    EXPECT_EQ(shownMessages().value(1), warning);
    EXPECT_EQ(shownMessages().count(warning), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRequestView, HB_ENGINES);

} // namespace
