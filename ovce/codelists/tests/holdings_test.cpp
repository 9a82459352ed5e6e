// The owners' holdings on every engine: the list holds the owner's own, a new
// one is his; after a change the identifier goes into all his sheep or those
// without one, in one statement; "IZABERI HID" writes a typed holding into
// every item of a commission record and an unknown one changes nothing.

#include "codelistsfixture.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace ovce_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;

class OvceHoldings : public CodeListFixture
{
protected:
    void addSheep(const char *acs, const char *owner, const char *hid)
    {
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = QString::fromLatin1(acs);
            o.SH_VLASNIKA = QString::fromLatin1(owner);
            o.HID = QString::fromLatin1(hid);
        }));
    }
    QStringList sheepHoldings() { return rows(u"SELECT ACS, HID FROM {Ovce} ORDER BY ACS"_s); }
};

// The owner's holdings only, by identifier; a new one is the owner's.
TEST_P(OvceHoldings, TheListHoldsTheOwnersHoldingsAndANewOneIsHis)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"BrowseHIDovi"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        EXPECT_EQ(column(list, 0), (QStringList{u"RS123"_s, u"RS124"_s}));
        withForm(list, u"insert"_s, u"UpdateHIDOVI"_s, [&](ui::FormWindow &form) {
            EXPECT_FALSE(form.widget()->findChild<QCheckBox *>(u"upisHida"_s)->isVisible());
            enter(form, HIDOVI::F::HID, u"RS777"_s);
            enter(form, HIDOVI::F::HIDMESTO, u"Sjenica"_s);
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(column(list, 0), (QStringList{u"RS123"_s, u"RS124"_s, u"RS777"_s}));
        // The same identifier again in other letters is refused.
        withForm(list, u"insert"_s, u"UpdateHIDOVI"_s, [&](ui::FormWindow &form) {
            enter(form, HIDOVI::F::HID, u"rs777"_s);
            EXPECT_FALSE(form.pressOk());
        });
    });
    // Two owners may hold one identifier side by side.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {HIDOVI} WHERE HID = 'RS777' ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001"_s, u"0002"_s}));
    // Picked, the holding is in the buffer; closed, cancelled.
    EXPECT_EQ(callWindow(u"BrowseHIDovi"_s, RequestCode::Select, [&](ui::WindowController &w) {
                  ASSERT_TRUE(moveTo(asList(w), u"RS124"_s, 0));
                  click(asList(w), u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<HIDOVI>().HID, u"RS124"_s);
    EXPECT_EQ(callWindow(u"BrowseHIDovi"_s, RequestCode::Select,
                         [&](ui::WindowController &w) { click(asList(w), u"close"_s); }),
              ResponseCode::Cancelled);
}

// A change with "UPIS HIDa za sva grla" ticked asks whose sheep take the
// identifier: all the owner's, those without one, or none.
TEST_P(OvceHoldings, AChangedHoldingGoesIntoTheOwnersSheepAsAnswered)
{
    addSheep("RS1", "0001", "");
    addSheep("RS2", "0001", "RS124");
    addSheep("RS3", "0002", "");
    const struct { int answer; QStringList sheep; const char *said; } cases[] = {
        {3, {u"RS1|"_s, u"RS2|RS124"_s, u"RS3|"_s}, nullptr},
        {2, {u"RS1|RS999"_s, u"RS2|RS124"_s, u"RS3|"_s}, "Uspesno su upisani HID brojevi."},
        {1, {u"RS1|RS999"_s, u"RS2|RS999"_s, u"RS3|"_s}, "Uspesno su upisani HID brojevi."},
    };
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        answerMessages(c.answer);
        callWindow(u"BrowseHIDovi"_s, RequestCode::None, [&](ui::WindowController &w) {
            ui::ListWindow &list = asList(w);
            ASSERT_TRUE(moveTo(list, u"RS123"_s, 0) || moveTo(list, u"RS999"_s, 0));
            withForm(list, u"change"_s, u"UpdateHIDOVI"_s, [&](ui::FormWindow &form) {
                auto *fill = form.widget()->findChild<QCheckBox *>(u"upisHida"_s);
                ASSERT_TRUE(fill && fill->isVisible());
                fill->setChecked(true);
                enter(form, HIDOVI::F::HID, u"RS999"_s);
                EXPECT_TRUE(form.pressOk());
            });
        });
        EXPECT_EQ(sheepHoldings(), c.sheep);
        ASSERT_FALSE(messages->messages().isEmpty());
        EXPECT_EQ(messages->messages().first().caption, u"UPIS HIDOVA"_s);
        if (c.said)
            EXPECT_EQ(messages->messages().last().text, QString::fromUtf8(c.said));
        else
            EXPECT_EQ(messages->messages().size(), 1);
    }
}

// "IZABERI HID": the typed holding with its address and place goes into all
// five items of the record, and into no other record's; an unknown one says
// so and changes nothing.
TEST_P(OvceHoldings, AChosenHoldingGoesIntoEveryItemOfTheRecord)
{
    const auto addItem = [&](const char *id, const char *owner, int mark) {
        ASSERT_TRUE(datatest::insertRow<KZAPO_NS>(*session, [&](KZAPO_NS &z) {
            z.GODINA = 2025;
            z.OZNAKA = quint8(mark);
            z.SH_VLASNIKA = QString::fromLatin1(owner);
            z.RASA = u"PRAMENKA"_s;
            z.ID = QString::fromLatin1(id);
            z.TETOVIR = QString::fromLatin1(id);
            z.HID = u"STARI"_s;
        }));
    };
    for (const char *id : {"RS1", "RS2", "RS3", "RS4", "RS5"})
        addItem(id, "0001", 0);
    addItem("RS6", "0001", 1);
    KZAPO_N_NS &head = windows->record<KZAPO_N_NS>();
    head.GODINA = 2025;
    head.OZNAKA = 0;
    head.SH_VLASNIKA = u"0001"_s;
    head.RASA = u"PRAMENKA"_s;
    const auto choose = [&](const QString &hid) {
        return callWindow(u"UpisIzabranogHIDsmotra"_s, RequestCode::None, [&](ui::WindowController &w) {
            w.widget()->findChild<QLineEdit *>(u"IZABRANIHID"_s)->setText(hid);
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
        });
    };
    const QString items = u"SELECT ID, HID, HIDADRESA, HIDMESTO FROM {KZAPO_NS} ORDER BY ID"_s;
    const QStringList before = rows(items);
    choose(u"RS000"_s);
    EXPECT_EQ(shown(), QStringList{u": Izabrani HID ne postoji u bazi HIDova!"_s});
    EXPECT_EQ(rows(items), before);

    answerMessages(1);
    choose(u"RS777 "_s);
    EXPECT_EQ(shown(), QStringList{u": Uspesno upisani HID brojevi"_s});
    EXPECT_EQ(rows(items), (QStringList{u"RS1|RS777|Put RS777|Sjenica"_s, u"RS2|RS777|Put RS777|Sjenica"_s,
                                        u"RS3|RS777|Put RS777|Sjenica"_s, u"RS4|RS777|Put RS777|Sjenica"_s,
                                        u"RS5|RS777|Put RS777|Sjenica"_s, u"RS6|STARI||"_s}));
    // Cancel writes nothing.
    EXPECT_EQ(callWindow(u"UpisIzabranogHIDsmotra"_s, RequestCode::None,
                         [&](ui::WindowController &w) { w.widget()->findChild<QPushButton *>(u"cancel"_s)->click(); }),
              ResponseCode::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceHoldings, HB_ENGINES);

} // namespace
