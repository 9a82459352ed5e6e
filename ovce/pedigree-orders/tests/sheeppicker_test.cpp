// The sheep picker of an owner on every engine: only the owner's sheep, culled
// ones too, by identifier and by tattoo; the locator finds its text anywhere
// in the field; yearlings green, culled sheep grey; the chosen sheep stands in
// the Ovce buffer, a closed picker answers cancelled.

#include "ordersfixture.h"

#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;

// Seeds three sheep of owner 0001 and one of owner 0002, then drives the picker as a user would
// and checks both its answer and the buffer it leaves behind.
class OvceSheepPicker : public ovce_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The rows go in as RS103, RS101, RS102, which is neither the identifier order nor the
        // tattoo order (T1, T3, T9), so a list left in insertion order fails both checks.
        const struct
        {
            const char *acs, *tattoo, *owner;
            // culled is a day number: 0 means still in the flock, 45000 a day of culling.
            int yearling, culled;
        } sheep[] = {{"RS103", "T3", "0001", 0, 0}, {"RS101", "T9", "0001", 1, 0}, {"RS102", "T1", "0001", 0, 45000},
                     {"RS201", "T2", "0002", 0, 0}};
        for (const auto &s : sheep)
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(s.acs);
                o.TETOVIR = QString::fromLatin1(s.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(s.owner);
                o.SILJEZE = quint8(s.yearling);
                o.DATUMIZL = s.culled;
            }));
    }

    // Opens the picker in select mode on behalf of UpdatePEDO, lets act work on the window and
    // returns the picker's response.
    ResponseCode pick(const std::function<void(ui::ListWindow &)> &act)
    {
        return callList(u"IzaberiOvcuVID"_s, RequestCode::Select, act, u"UpdatePEDO"_s);
    }

    // Gives each row as identifier/tattoo, with padding trimmed off. The two columns keep their
    // places whichever order the list is in.
    static QStringList shown(const ui::ListWindow &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0).trimmed() + u'/' + w.list()->row(i)->texts.value(1).trimmed();
        return out;
    }
};

TEST_P(OvceSheepPicker, ShowsTheOwnersSheepAndAnswersWithTheChosenOne)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    EXPECT_EQ(pick([](ui::ListWindow &w) {
                  EXPECT_EQ(w.window()->windowTitle(), u"IZABERI GRLO"_s);
                  EXPECT_EQ(shown(w), (QStringList{u"RS101/T9"_s, u"RS102/T1"_s, u"RS103/T3"_s}));
                  EXPECT_EQ(w.list()->row(0)->colours.text, QColor(0x00, 0x80, 0x00));   // yearling
                  EXPECT_EQ(w.list()->row(1)->colours.text, QColor(0x80, 0x80, 0x80));   // culled
                  // RS103 is neither a yearling nor culled, so its colour is the invalid QColor,
                  // meaning none was set.
                  EXPECT_EQ(w.list()->row(2)->colours.text, QColor());
                  w.list()->setOrder(1);
                  EXPECT_EQ(shown(w), (QStringList{u"RS102/T1"_s, u"RS103/T3"_s, u"RS101/T9"_s}));
                  // The tattoo's "9" anywhere in it.
                  w.locator()->setText(u"9"_s);
                  // QLineEdit::setText does not emit textEdited, which Qt keeps for typing by the
                  // user, so the signal is sent by hand.
                  emit w.locator()->textEdited(u"9"_s);
                  // On a mismatch ASSERT leaves only this lambda; nothing is then selected, and
                  // the check for Completed fails as well.
                  ASSERT_EQ(shown(w), QStringList{u"RS101/T9"_s});
                  w.list()->setCurrentIndex(0);
                  w.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<Ovce>().ACS, u"RS101"_s);
    EXPECT_EQ(windows->record<Ovce>().TETOVIR, u"T9"_s);

    windows->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
    // Here act selects nothing, so the picker closes without a choice.
    EXPECT_EQ(pick([](ui::ListWindow &w) { EXPECT_EQ(shown(w), QStringList{u"RS201/T2"_s}); }), ResponseCode::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSheepPicker, HB_ENGINES);

} // namespace
