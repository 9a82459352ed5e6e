// The horses' holdings on every engine: the fill of the missing identifiers
// (all horses without one, a second run changing nothing, two owners of an
// identifier nobody holds a holding each, one another owner holds none, a
// failure leaving everything as it was), and an
// owner's holdings with the write of a changed identifier into his horses.

#include "codelistsfixture.h"

#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTableView>
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;
using namespace rudiv_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;

class RudivHoldings : public CodeListFixture
{
protected:
    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {VLASNICI} SET HID = 'RS1', HIDADRESA = 'Put 1' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {VLASNICI} SET HID = 'RS2', HIDADRESA = 'Put 2' WHERE SH_VLASNIKA = '0002'"_s);
        exec(u"UPDATE {VLASNICI} SET HIDADRESA = 'Put 3' WHERE SH_VLASNIKA = '0003'"_s);
        // Horse, owner, identifier: 0003 keeps a horse under 0002's RS9, one
        // under RS7 beside 0001's (no holding has it) and one without any.
        for (auto [chip, owner, hid] : {std::tuple{"A1", "0001", ""}, std::tuple{"A2", "0001", "RS7"},
                                        std::tuple{"B1", "0002", "RS9"}, std::tuple{"C1", "0003", "RS9"},
                                        std::tuple{"C2", "0003", ""}, std::tuple{"C3", "0003", "RS7"}})
            ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
                k.MIKROCIP = QString::fromLatin1(chip);
                k.SH_VLASNIKA = QString::fromLatin1(owner);
                k.HID = QString::fromLatin1(hid);
            }));
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
            h.SH_VLASNIKA = u"0002"_s;
            h.HID = u"RS9"_s;
            h.HIDMESTO = u"Sombor"_s;
        }));
    }

    QStringList horses() { return rows(u"SELECT MIKROCIP, HID FROM {KONJI} ORDER BY MIKROCIP"_s); }
    QStringList holdings() { return rows(u"SELECT SH_VLASNIKA, HID, HIDADRESA FROM {HIDOVI} ORDER BY SH_VLASNIKA, HID"_s); }
};

// Horses without an identifier take their owner's (an owner without one
// leaves it empty), the others keep theirs; every owner and identifier whose
// identifier no holding has becomes one, while one held by another owner (RS9
// of 0002) adds none for 0003; a second run changes nothing.
TEST_P(RudivHoldings, TheFillGivesEachOwnerAHoldingOfAnIdentifierNobodyHolds)
{
    const QStringList filled{u"A1|RS1"_s, u"A2|RS7"_s, u"B1|RS9"_s, u"C1|RS9"_s, u"C2|"_s, u"C3|RS7"_s};
    const QStringList held{u"0001|RS1|Put 1"_s, u"0001|RS7|Put 1"_s, u"0002|RS9|"_s, u"0003|RS7|Put 3"_s};
    for (int run = 0; run < 2; ++run) {
        answerMessages(1);
        EXPECT_EQ(callWindow(u"UpisHIDova"_s, RequestCode::None), ResponseCode::Completed);
        EXPECT_EQ(horses(), filled) << run;
        EXPECT_EQ(holdings(), held) << run;
        EXPECT_EQ(shown(), (QStringList{u"UPIS HIDova: Upis HID broja za grla kojima nije unet HID?"_s,
                                        u": Upisani su HID brojevi kod grla za koje nije unet HID."_s}));
    }
    // "Ne" writes nothing.
    exec(u"UPDATE {KONJI} SET HID = '' WHERE MIKROCIP = 'A1'"_s);
    answerMessages(2);
    EXPECT_EQ(callWindow(u"UpisHIDova"_s, RequestCode::None), ResponseCode::Cancelled);
    EXPECT_EQ(horses().value(0), u"A1|"_s);
}

// When adding the holdings fails, the horses' identifiers are as they were,
// the success text is not shown, and the failure is told in Serbian before
// the driver's code, mark and text.
TEST_P(RudivHoldings, AFailedHoldingInsertLeavesTheHorsesAsTheyWere)
{
    // A holdings table with a column the fill does not know and that may not stay empty.
    data::Connection &conn = session->connection();
    const data::TableDef &t = HIDOVI::def();
    const QString name = conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName));
    session->access<HIDOVI>().close();
    ASSERT_TRUE(conn.exec(u"DROP TABLE %1"_s.arg(name)));
    ASSERT_TRUE(conn.exec(u"CREATE TABLE %1 (SH_VLASNIKA varchar(5), HID varchar(13), HIDADRESA varchar(51), "
                          "HIDMESTO varchar(51), ZABRANA integer NOT NULL)"_s.arg(name)));
    const QStringList before = horses();
    EXPECT_EQ(callWindow(u"UpisHIDova"_s, RequestCode::None), ResponseCode::Cancelled);
    EXPECT_EQ(horses(), before);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HIDOVI}"_s), QStringList{u"0"_s});
    ASSERT_EQ(shown().size(), 2) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown()[1].startsWith(u": HID brojevi nisu upisani: nijedno grlo ni gazdinstvo nije izmenjeno."_s))
        << shown()[1].toStdString();
    EXPECT_TRUE(shown()[1].contains(u"#B "_s)) << shown()[1].toStdString();
}

// Changing a holding with "UPIS HIDa za sva grla" writes its identifier into
// the owner's horses as answered ("Za grla koja nemaju HID": only those
// without one); an insert does not offer it.
TEST_P(RudivHoldings, AChangedHoldingIsWrittenIntoTheOwnersHorsesWithoutOne)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"BrowseHIDovi"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        EXPECT_TRUE(list.list()->rowCount() == 0);
        withForm(list, u"insert"_s, u"UpdateHIDOVI"_s, [&](ui::FormWindow &form) {
            EXPECT_FALSE(form.widget()->findChild<QCheckBox *>(u"upisihid"_s)->isVisible());
            enter(form, HIDOVI::F::HID, u"RS5"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"RS5"_s, 0));
        answerMessages(2);
        withForm(list, u"change"_s, u"UpdateHIDOVI"_s, [&](ui::FormWindow &form) {
            auto *write = form.widget()->findChild<QCheckBox *>(u"upisihid"_s);
            EXPECT_TRUE(write->isVisible());
            write->setChecked(true);
            enter(form, HIDOVI::F::HIDMESTO, u"Požarevac"_s);
            EXPECT_TRUE(form.pressOk());
        });
    });
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, HID, HIDMESTO FROM {HIDOVI} WHERE HID = 'RS5'"_s), QStringList{u"0001|RS5|Požarevac"_s});
    EXPECT_EQ(horses(), (QStringList{u"A1|RS5"_s, u"A2|RS7"_s, u"B1|RS9"_s, u"C1|RS9"_s, u"C2|"_s, u"C3|RS7"_s}));
    EXPECT_TRUE(shown().contains(u": Uspesno su upisani HID brojevi."_s)) << shown().join(u'\n').toStdString();
}

// Typing in an owner's holdings finds the holding identifier typed: the
// owner's code, which every row of the list shares, is not what is typed.
TEST_P(RudivHoldings, TypingFindsTheHoldingIdentifier)
{
    for (const char *hid : {"RS1", "RS5", "RS8"})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = QString::fromLatin1(hid);
        }));
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    for (auto [typed, found] : {std::pair{"RS5", "RS5"}, std::pair{"rs6", "RS8"}, std::pair{"RS1", "RS1"}})
        callWindow(u"BrowseHIDovi"_s, RequestCode::None, [&](ui::WindowController &w) {
            SCOPED_TRACE(typed);
            ui::ListWindow &list = asList(w);
            EXPECT_EQ(column(list, 0), (QStringList{u"RS1"_s, u"RS5"_s, u"RS8"_s}));
            QTest::keyClicks(list.list()->table(), QString::fromLatin1(typed));
            ASSERT_TRUE(list.list()->current());
            EXPECT_EQ(column(list, 0).value(list.list()->table()->currentIndex().row()), QString::fromLatin1(found));
        });
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivHoldings, HB_ENGINES);

} // namespace
