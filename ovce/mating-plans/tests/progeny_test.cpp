// The progeny test of rams: one ram's lambs by date in runs of owner and
// sire, and the lambs a lambings list's query keeps, by owner and sire.

#include "planfixture.h"

#include "families/flock/matingplans/progenytest.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

namespace ovce_plans_test {
namespace {

using namespace Qt::StringLiterals;
using namespace flock::matingplans;

class Progeny : public PlanTest
{
protected:
    int recno = 0;

    bool lamb(const char *owner, const char *sire, const char *sireTattoo, qint32 born, const char *dam)
    {
        return datatest::insertRow<ovce::PJAG>(*windows, [&](ovce::PJAG &p) {
            p.RECNO = u"B%1"_s.arg(++recno, 2, 10, QLatin1Char('0'));
            p.SH_VLASNIKA = QString::fromLatin1(owner);
            p.IDO = QString::fromLatin1(sire);
            p.TETOVIR_O = QString::fromLatin1(sireTattoo);
            p.TETOVIR_M = QString::fromLatin1(dam);
            p.DATUM = born;
            p.BROJ_REGISTRA = recno;
            p.GODREG = 2024;
            p.POL = u"M"_s;
            p.TIP = u"J"_s;
            p.TEZINA = 3.25;
            p.OPIS1 = u"bez mane"_s;
        });
    }

    void SetUp() override
    {
        PlanTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const char *r1 = "RS0000000010", *r2 = "RS0000000011";
        // R1 in flock 0001, then 0002, then 0001 again; a lamb with R1's tattoo but no sire's ID; R2's; one without a sire.
        ASSERT_TRUE(lamb("0001", r1, "R1", day(2024, 1, 1), "M1"));
        ASSERT_TRUE(lamb("0001", r1, "R1", day(2024, 1, 2), "M2"));
        ASSERT_TRUE(lamb("0002", r1, "R1", day(2024, 1, 3), "M3"));
        ASSERT_TRUE(lamb("0001", r1, "R1", day(2024, 1, 4), "M4"));
        ASSERT_TRUE(lamb("0001", "", "R1", day(2024, 1, 5), "M5"));
        ASSERT_TRUE(lamb("0001", r2, "R2", day(2024, 1, 6), "M6"));
        ASSERT_TRUE(lamb("0002", "", "", day(2024, 1, 7), "M7"));
    }
};

TEST_P(Progeny, ARamsLambsByDateInRunsOfOwnerAndSire)
{
    const QString text = rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Male, u"RS0000000010"_s, QString()));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/BioTest1.txt"));
    EXPECT_FALSE(text.contains(u"M5"_s));
    // A ewe, or no sheep at all, has no lambs as sire.
    EXPECT_EQ(rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Male, u"RS0000000601"_s, QString())).count(u"=== page"_s), 0);
    EXPECT_EQ(rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Male, QString(), QString())).count(u"=== page"_s), 0);
}

TEST_P(Progeny, TheListsQueryKeepsOneRamsLambsOneGroupPerOwner)
{
    const QString one = rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Query, QString(), u"PJA:TETOVIR_O = 'R1'"_s));
    EXPECT_EQ(one.count(u"=== page"_s), 2);
    EXPECT_TRUE(one.contains(u"Ukupno: | 4"_s));
    EXPECT_TRUE(one.contains(u"Ukupno: | 1"_s));
    // Without a query every lamb, those without a sire's tattoo in a group of their own.
    const QString all = rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Query, QString(), QString()));
    EXPECT_EQ(all.count(u"=== page"_s), 4);
    EXPECT_TRUE(all.contains(u"M7"_s));
}

INSTANTIATE_TEST_SUITE_P(Engines, Progeny, HB_ENGINES);

} // namespace
} // namespace ovce_plans_test
