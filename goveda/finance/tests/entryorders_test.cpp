// `OtvoriNalogeIDBikova` on each engine: the two entry orders added when
// missing (in any letter case they count as present), the calvings' blank
// bull identifiers taken from their bulls, and a second run changing nothing.

#include "goveda/dictionary/tests/govedaenginetest.h"

#include "goveda/finance/entryorders.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/Nalozi.h"
#include "goveda_dict/tables/Promene.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/tableaway.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class EntryOrdersTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const data::TableDef *t : {&goveda::Nalozi::def(), &goveda::Promene::def(), &goveda::BIKOVI::def()})
            ASSERT_TRUE(session->access(*t).open().ok());
    }
    QStringList orders() { return rows(u"SELECT NALOG, DATUM, OPIS FROM {Nalozi} ORDER BY UPPER(NALOG)"_s); }
    void bull(const QString &hb, const QString &id)
    {
        exec(u"INSERT INTO {BIKOVI} (HB, ID) VALUES (:h, :i)"_s, {{u"h"_s, hb}, {u"i"_s, id}});
    }
    void calving(const QString &recid, const QString &bull, const QString &bullId)
    {
        exec(u"INSERT INTO {Promene} (RECID, IDG, BIK_OS, ID_BIKA, DATUM_T) VALUES (:r, 'RS01', :b, :i, 45000)"_s,
             {{u"r"_s, recid}, {u"b"_s, bull}, {u"i"_s, bullId}});
    }
};

TEST_P(EntryOrdersTest, OrdersAddedWhenMissing)
{
    const qint32 opened = core::dayNumber(2005, 1, 1);
    const QStringList both{u"LAKT|%1|LAKTACIJE"_s.arg(opened), u"TELE|%1|TELENJA"_s.arg(opened)};
    // None: both added; a second run changes nothing.
    for (const int added : {2, 0}) {
        const goveda::EntryOrdersResult r = goveda::openOrdersAndBullIds(*session);
        ASSERT_TRUE(r.result.ok()) << r.result.text().toStdString();
        EXPECT_EQ(r.ordersAdded, added);
        EXPECT_EQ(orders(), both);
    }
    // "LAKT" only: "TELE" is added; "lakt" counts as "LAKT".
    exec(u"DELETE FROM {Nalozi}"_s);
    exec(u"INSERT INTO {Nalozi} (NALOG, SH_MESTA, DATUM, OPIS) VALUES ('lakt', '', 1, 'moj')"_s);
    const goveda::EntryOrdersResult r = goveda::openOrdersAndBullIds(*session);
    ASSERT_TRUE(r.result.ok());
    EXPECT_EQ(r.ordersAdded, 1);
    EXPECT_EQ(orders(), (QStringList{u"lakt|1|moj"_s, u"TELE|%1|TELENJA"_s.arg(opened)}));
}

TEST_P(EntryOrdersTest, CalvingsTakeTheirBullsIdentifier)
{
    bull(u"HB-1"_s, u"RS0123456789012345"_s);   // longer than the calving's 14 characters
    bull(u"HB-2"_s, u"DE9876543210"_s);
    bull(u"HB-3"_s, QString());                 // a bull without an identifier
    calving(u"1"_s, u"HB-1"_s, QString());
    calving(u"2"_s, u"hb-2"_s, QString());     // the register's number in another letter case
    calving(u"3"_s, u"HB-2"_s, u"AT111"_s);    // filled already: kept
    calving(u"4"_s, u"HB-3"_s, QString());
    calving(u"5"_s, u"HB-9"_s, QString());     // no such bull
    const QStringList filled{u"1|RS012345678901"_s, u"2|DE9876543210"_s, u"3|AT111"_s, u"4|"_s, u"5|"_s};
    for (const int count : {2, 0}) {
        const goveda::EntryOrdersResult r = goveda::openOrdersAndBullIds(*session);
        ASSERT_TRUE(r.result.ok()) << r.result.text().toStdString();
        EXPECT_EQ(r.calvingsFilled, count);
        EXPECT_EQ(rows(u"SELECT RECID, COALESCE(ID_BIKA, '') FROM {Promene} ORDER BY RECID"_s), filled);
    }
}

// A run the database does not take changes nothing and is told in Serbian,
// what to do, then the engine's words.
TEST_P(EntryOrdersTest, AFailedRunIsToldAndChangesNothing)
{
    bull(u"HB-1"_s, u"RS01"_s);
    calving(u"1"_s, u"HB-1"_s, QString());
    goveda::EntryOrdersResult r;
    {
        datatest::TableAway away(*session, goveda::Promene::def());
        r = goveda::openOrdersAndBullIds(*session);
    }
    ASSERT_FALSE(r.result.ok());
    const QString told = u"Nalozi nisu otvoreni i ID bikova nisu upisani: baza podataka nije prihvatila upis, pa "
                         u"ništa nije promenjeno. Proverite vezu sa bazom i pokušajte ponovo.\n"_s;
    const QString said = goveda::entryOrdersOutcome(r);
    EXPECT_TRUE(said.startsWith(told)) << said.toStdString();
    EXPECT_EQ(said, told + r.result.error().engineWords());
    EXPECT_EQ(orders(), QStringList());
    EXPECT_EQ(rows(u"SELECT RECID, COALESCE(ID_BIKA, '') FROM {Promene}"_s), QStringList{u"1|"_s});
    EXPECT_EQ(goveda::entryOrdersOutcome(goveda::openOrdersAndBullIds(*session)), u"Nalozi su otvoreni"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, EntryOrdersTest, HB_ENGINES);

} // namespace
