// The goats' productivity control and the bucks' biological test: the does'
// kiddings by litter type (J + B,B + T,T,T make three), the milk of the year
// the period ends summed from the production rows, a later goat of an ID
// already read taking over its row with her own kiddings, and both prints whole.

#include "planfixture.h"

#include "families/flock/matingplans/flockproductivity.h"
#include "families/flock/matingplans/progenytest.h"
#include "koze_dict/tables/KPROIZ.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace koze_plans_test {
namespace {

using namespace Qt::StringLiterals;
using namespace flock::matingplans;

class GoatProductivity : public PlanTest
{
protected:
    const qint32 from = day(2023, 10, 1), to = day(2024, 9, 30);
    int recno = 0;

    bool kid(const char *dam, const char *tattoo, qint32 born, const char *type, double weight = 0, double weaned = 0,
             const char *note = "")
    {
        return datatest::insertRow<koze::PJAG>(*windows, [&](koze::PJAG &p) {
            p.RECNO = u"P%1"_s.arg(++recno, 2, 10, QLatin1Char('0'));
            p.SH_VLASNIKA = u"0001"_s;
            p.IDM = QString::fromLatin1(dam);
            p.TETOVIR_M = QString::fromLatin1(tattoo);
            p.IDO = u"RK0000000010"_s;
            p.TETOVIR_O = u"B1"_s;
            p.DATUM = born;
            p.TIP = QString::fromLatin1(type);
            p.POL = u"Ž"_s;
            p.TEZINA = weight;
            p.TEZINAZ = weaned;
            p.MANA = QString::fromLatin1(note);
            p.BROJ_REGISTRA = recno;
            p.GODREG = 2024;
            p.OPIS1 = u"bez mane"_s;
        });
    }
    bool milk(const char *id, int year, int lactation, double kg)
    {
        return datatest::insertRow<koze::KPROIZ>(*windows, [&](koze::KPROIZ &r) {
            r.ID = QString::fromLatin1(id);
            r.SH_VLASNIKA = u"0001"_s;
            r.GODINA = qint16(year);
            r.RBLAKT = quint8(lactation);
            r.MLEKA_KG = kg;
        });
    }
    void SetUp() override
    {
        PlanTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // K1: a single kid, a twin pair and a triplet litter: three kiddings; two lactations of 2024 and one of 2023.
        ASSERT_TRUE(animal({"RK0000000101", "K1", "0001", "Ž", day(2019, 2, 1), "SANSKA", 0, "B1", "D9"},
                         [](koze::Ovce &o) { o.MASA = 61.5; }));
        ASSERT_TRUE(kid("RK0000000101", "K1", day(2023, 11, 2), "J", 3.5, 18));
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(kid("RK0000000101", "K1", day(2024, 1, 10), "B", 3.0));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(kid("RK0000000101", "K1", day(2024, 8, 20), "T", 2.5, i == 0 ? 16 : 0));
        ASSERT_TRUE(milk("RK0000000101", 2024, 1, 410.5));
        ASSERT_TRUE(milk("RK0000000101", 2024, 2, 120));
        ASSERT_TRUE(milk("RK0000000101", 2023, 3, 999));
        // K2: an "X" kid counts nowhere, her other kid once; her mass from the latest weighed measurement.
        ASSERT_TRUE(animal({"RK0000000102", "K2", "0001", "Ž", day(2020, 2, 1)}, [](koze::Ovce &o) { o.TEZ2 = 48; }));
        ASSERT_TRUE(kid("RK0000000102", "K2", day(2024, 3, 1), "J", 4, 20, "X uginulo"));
        ASSERT_TRUE(kid("RK0000000102", "K2", day(2024, 3, 2), "J"));
        // K3: no kidding in the period: not printed.
        ASSERT_TRUE(animal({"RK0000000103", "K3", "0001", "Ž", day(2020, 2, 1)}));
        ASSERT_TRUE(kid("RK0000000103", "K3", to + 1, "J"));
    }
};

TEST_P(GoatProductivity, CountsTheKiddingsAndTheMilkOfTheYearThePeriodEnds)
{
    const ProductivityOutcome outcome = fillProductivity(*windows, profile(), {u"0001"_s, u"SANSKA"_s, from, to});
    ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    EXPECT_EQ(rows(u"SELECT TETOVIR, TMASA, PRINOS, BROJJ, BROJ_ROD, BROJ_ZAL, DATUM_PJ FROM {KPROD} ORDER BY TETOVIR"_s),
              (QStringList{u"K1|61.5|530.5|3|6|2|%1"_s.arg(day(2024, 8, 20)), u"K2|48|0|1|0|0|%1"_s.arg(day(2024, 3, 2)),
                           u"K3|0|0|0|0|0|0"_s}));
    EXPECT_DOUBLE_EQ(outcome.meanWeanedMass, 17.0);
    auto print = productivityPrint(*windows, profile(), {u"Odgajivac 0001"_s, u"Novi Sad, Glavna 1"_s, u"SANSKA"_s, from, to},
                                   outcome.meanWeanedMass);
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/KontrolaProduktOvce.txt"));
}

TEST_P(GoatProductivity, ALaterGoatOfTheSameIdTakesTheFirstOnesRow)
{
    // K4 is entered under an ID of her own, then given K2's as a register held without its key's constraint
    // would keep it: the control's one row of that ID keeps K2's identity and mass and takes K4's kiddings.
    ASSERT_TRUE(kid("RK0000000102", "K2", day(2024, 4, 1), "J", 4.0, 21));
    ASSERT_TRUE(animal({"RK0000000104", "K4", "0001", "Ž", day(2021, 3, 1)}, [](koze::Ovce &o) { o.MASA = 55; }));
    ASSERT_TRUE(kid("RK0000000102", "K4", day(2024, 5, 1), "J", 3.2, 15));
    ASSERT_TRUE(kid("RK0000000104", "K4", day(2024, 5, 2), "J", 9, 99));
    const QString table = data::Statement(*windows, u"SELECT 1 FROM {Ovce}"_s).sql().section(u" FROM "_s, 1).trimmed();
    const QString last = table.section(u'.', -1);
    const QString schema = table.left(table.size() - last.size());
    const QString away = last.endsWith(u'"') ? last.chopped(1) + u"_X\""_s : last + u"_X"_s;
    ASSERT_TRUE(data::exec(*windows, u"ALTER TABLE %1 RENAME TO %2"_s.arg(table, away)));
    ASSERT_TRUE(data::exec(*windows, u"CREATE TABLE %1 AS SELECT * FROM %2%3"_s.arg(table, schema, away)));
    ASSERT_TRUE(data::exec(*windows, u"DROP TABLE %1%2"_s.arg(schema, away)));
    ASSERT_TRUE(data::exec(*windows, u"UPDATE %1 SET ACS = 'RK0000000102' WHERE TETOVIR = 'K4'"_s.arg(table)));

    const ProductivityOutcome outcome = fillProductivity(*windows, profile(), {u"0001"_s, u"SANSKA"_s, from, to});
    ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    EXPECT_EQ(rows(u"SELECT TETOVIR, ACS, TMASA, BROJJ, BROJ_ROD, MASA_ROD, BROJ_ZAL, MASA_ZAL, DATUM_PJ FROM {KPROD}"
                   " WHERE ACS = 'RK0000000102'"_s),
              QStringList{u"K2|RK0000000102|48|1|1|3.2|1|15|%1"_s.arg(day(2024, 5, 1))});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {KPROD}"_s), QStringList{u"3"_s});
    // Every goat's weaned kids count in the herd's mean: K1's 18 and 16, K2's 21 and K4's 15.
    EXPECT_DOUBLE_EQ(outcome.meanWeanedMass, 17.5);
}

TEST_P(GoatProductivity, TheBiologicalTestListsTheBucksKids)
{
    // A kid the register has not numbered yet shows no number; each service signs over its line.
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {PJAG} SET BROJ_REGISTRA = 0 WHERE RECNO = 'P09'"_s));
    report::testing::expectMatchesGolden(
        rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Male, u"RK0000000010"_s, QString())),
        QStringLiteral(HERDBOOK_TEST_DATA "/BioTest1.txt"));
    // A doe has no kids as sire.
    EXPECT_EQ(rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Male, u"RK0000000101"_s, QString()))
                  .count(u"=== page"_s),
              0);
}

// The regional service signs over the name of the office of the owner's place.
TEST_P(GoatProductivity, TheBiologicalTestNamesTheOwnersRegionalOffice)
{
    ASSERT_TRUE(data::exec(*windows, u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) VALUES (7, 'ROO Kikinda')"_s));
    ASSERT_TRUE(data::exec(*windows, u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) VALUES ('M7', 'Mokrin', 7)"_s));
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {VLASNICI} SET SH_MESTA = 'M7' WHERE SH_VLASNIKA = '0001'"_s));
    const QString text = rendered(*progenyTestPrint(*windows, profile(), ProgenyRows::Male, u"RK0000000010"_s, QString()));
    EXPECT_TRUE(text.contains(QRegularExpression(u"\\| OOO Koze \\| ROO Kikinda\\n"_s))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, GoatProductivity, HB_ENGINES);

} // namespace
} // namespace koze_plans_test
