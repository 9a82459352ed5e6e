// The animal list's rows: each tab's order and locator, the book tab's range,
// the query narrowing them, the totals counted by the database, and the row
// colours by rule.

#include "registrytestsupport.h"

#include "krave/registry/animallistquery.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/view.h"

namespace {

using registrytest::RegistryEngineTest;
using krave::AnimalListQuery;
using krave::AnimalListTab;

// Gives the tests four animals under two owners, so every expected order and total below can be
// worked out from the table in SetUp. A test builds its own AnimalListQuery on the session and
// reads the page back through ids().
class AnimalListQueryTest : public RegistryEngineTest
{
protected:
    void SetUp() override
    {
        RegistryEngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function. Without
        // this check the lines below would go on to use a herd that may not be set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.owner(QStringLiteral("0002"), QStringLiteral("Zoran"), QStringLiteral("00001"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
        struct A { const char *id, *tattoo, *owner, *book; int year, number, matbr; const char *status; int heifer; };
        // The values are picked so that the tabs disagree: by tattoo t0, T1, T2, T3 gives čS4 RS3
        // RS2 RS1, while MATBR 10, 20, 30, 40 gives RS1 RS2 RS3 čS4. The lower-case "t0" and the
        // "čS4" also try case and the Serbian letters.
        const A animals[] = {
            {"RS3", "T1", "0002", "K1", 2020, 5, 30, "Ž", 0},
            {"RS1", "T3", "0001", "K1", 2019, 9, 10, "I", 0},
            {"RS2", "T2", "0001", "K2", 2021, 1, 20, "Ž", 1},
            {"čS4", "t0", "0001", "K1", 2020, 2, 40, "Ž", 0},
        };
        for (const A &a : animals) {
            herd.animal(QString::fromUtf8(a.id), {}, [&](krave::GRLA &g) {
                g.TETOVIR_GR = QString::fromUtf8(a.tattoo);
                g.SH_VLASNIKA = QString::fromUtf8(a.owner);
                g.KNJIGA = QString::fromUtf8(a.book);
                g.GODREG = qint16(a.year);
                g.REGBR = a.number;
                g.MATBR = a.matbr;
                g.STATUS = QString::fromUtf8(a.status);
                g.JUNICA = quint8(a.heifer);
            });
        }
    }

    QStringList ids(data::View &v)
    {
        // Collects the identifiers in page order, so one joined string checks both which rows came
        // and their sequence.
        QStringList out;
        for (const data::ViewRow &row : v.page())
            out << v.value(row, krave::AnimalView::Animal, krave::GRLA::Field::IDG).toString();
        return out;
    }
};

TEST_P(AnimalListQueryTest, EachTabOrdersAndLocates)
{
    struct Case { AnimalListTab tab; const char *book; const char *order; const char *locator; const char *located; };
    // The first string is the whole tab and the last is what remains after locating. Owner 0001
    // has three animals, listed by tattoo t0, T2, T3, hence čS4 RS2 RS1. Book K1 goes by year and
    // then number: 2019/9, 2020/2, 2020/5. An empty book gives no rows at all.
    const Case cases[] = {
        {AnimalListTab::Id, "", "čS4 RS1 RS2 RS3", "rs2", "RS2 RS3"},   // Č sorts between C and D
        {AnimalListTab::Tattoo, "", "čS4 RS3 RS2 RS1", "T2", "RS2 RS1"},
        {AnimalListTab::Owner, "", "čS4 RS2 RS1 RS3", "0002", "RS3"},
        {AnimalListTab::RegisterSerial, "", "RS1 RS2 RS3 čS4", "25", "RS3 čS4"},
        {AnimalListTab::Book, "K1", "RS1 čS4 RS3", "2020", "čS4 RS3"},
        {AnimalListTab::Book, "", "", "2020", ""},
    };
    AnimalListQuery q(*session);
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.tab));
        q.setTab(c.tab);
        // One query object serves all cases, so the book is set each time; otherwise K1 would
        // still be in force in the case that expects an empty book to list nothing.
        q.setBook(QString::fromUtf8(c.book));
        ASSERT_TRUE(q.first(10));
        EXPECT_EQ(ids(q.view()).join(QLatin1Char(' ')).toStdString(), c.order);
        // The page starts at the first row at or after the locator, which need not match exactly:
        // serial 25 lies between 20 and 30, so the page starts at RS3 with 30. "rs2" finds RS2
        // whatever the case.
        ASSERT_TRUE(q.locate(QString::fromUtf8(c.locator), 10));
        EXPECT_EQ(ids(q.view()).join(QLatin1Char(' ')).toStdString(), c.located);
    }
}

TEST_P(AnimalListQueryTest, QueryNarrowsAndTotalsAreCountedByTheDatabase)
{
    AnimalListQuery q(*session);
    krave::AnimalTotals t;
    ASSERT_TRUE(q.totals(&t));
    EXPECT_EQ(t.all, 4);
    EXPECT_EQ(t.living, 3);
    EXPECT_EQ(t.culled, 1);
    // Cows are the living animals that are not heifers: three living less RS2 leaves RS3 and čS4.
    EXPECT_EQ(t.cows, 2);
    EXPECT_EQ(t.heifers, 1);
    EXPECT_EQ(t.holdings, 2);

    // A query on the owner's name (a joined table) narrows rows and totals.
    q.setQuery(data::Condition::compare(krave::AnimalView::Owner, krave::VLASNICI::Field::IME, data::Condition::Op::Equal,
                                        QStringLiteral("Ana")));
    ASSERT_TRUE(q.first(10));
    EXPECT_EQ(ids(q.view()).join(QLatin1Char(' ')).toStdString(), "čS4 RS1 RS2");
    ASSERT_TRUE(q.totals(&t));
    // Ana is owner 0001, so RS3 of owner 0002 drops out. The culled RS1 is hers and still counts,
    // and one owner leaves one holding.
    EXPECT_EQ(t.all, 3);
    EXPECT_EQ(t.culled, 1);
    EXPECT_EQ(t.holdings, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, AnimalListQueryTest, REGISTRY_ENGINES);

TEST(AnimalRowColour, FirstRuleThatHoldsWins)
{
    using C = krave::AnimalRowColour;
    struct Case { const char *name; const char *status; int heifer, parity, scored, closed; C colour; };
    // Several cases meet more than one rule, which pins down their order: culled comes before
    // heifer and before the unscored first-calver. A cow is dry once her closed lactations reach
    // her parity, so 3 of 3 is dry and 2 of 3 is milking.
    const Case cases[] = {
        {"culled heifer is grey", "I", 1, 0, 0, 0, C::Culled},
        {"culled first-calver is grey", "I", 0, 1, 0, 0, C::Culled},
        {"heifer is blue", "Ž", 1, 0, 0, 0, C::Heifer},
        {"first-calver without a linear score is red", "Ž", 0, 1, 0, 0, C::FirstCalverUnscored},
        {"scored first-calver with a closed lactation is green", "Ž", 0, 1, 80000, 1, C::Dry},
        {"scored first-calver milking", "Ž", 0, 1, 80000, 0, C::Default},
        {"dry cow", "Ž", 0, 3, 0, 3, C::Dry},
        {"milking cow", "Ž", 0, 3, 0, 2, C::Default},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(krave::animalRowColour(QString::fromUtf8(c.status), c.heifer, c.parity, c.scored, c.closed), c.colour);
    }
    EXPECT_EQ(krave::animalRowRgb(C::Culled), 0xC0C0C0);
    EXPECT_EQ(krave::animalRowRgb(C::Heifer), 0x0000FF);
    EXPECT_EQ(krave::animalRowRgb(C::FirstCalverUnscored), 0xFF0000);
    EXPECT_EQ(krave::animalRowRgb(C::Dry), 0x008000);
    // The default has no colour of its own; -1 lies outside the range of the RGB values, where 0
    // would mean black.
    EXPECT_EQ(krave::animalRowRgb(C::Default), -1);
}

} // namespace
