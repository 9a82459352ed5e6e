// Pedigree orders over Krave's tables: numbers, the item filled from the
// register by the take-over's rules and by the form's, one owner's animals
// taken onto a new order with the count in step, and the culling at the
// previous owner that reports how many it culled.

#include "kravetestsupport.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "platform/core/tests/qtprint.h"

#include "common/extracts/pedigreeorders.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/PEDN.h"
#include "krave_dict/tables/PEDS.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// Checks the shared pedigree order functions with Krave's extract profile, from numbering through
// filling an item to take-over and culling. This day is the date of the seeded orders and of the
// rules passed in, and the heifer's age is counted back from it. The orders build on one another:
// a header row must exist before animals are taken onto it, and culling works from the items that
// the take-over wrote. Results are read back from the tables with plain queries, so the stored
// columns are checked as well as the returned values.
const qint32 kOrderDay = core::dayNumber(QDate(2025, 6, 1));

// Seeds two owners. Owner 0012 holds the animals to be taken over, C1 to C5, while D1 and C6
// belong to 0013 and must stay out of his order. No order is seeded; each test adds the one it
// needs.
class PedigreeOrderTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The base may have skipped or failed without ending this function, and the inserts below
        // need its session.
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"B1"_s;
            b.IME_BIKA = u"Bor"_s;
        });
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"B2"_s;
            b.IME_BIKA = u"Grom"_s;
        });
        kravetest::Herd herd(*session);
        herd.office(4, u"ROO Mačva"_s)
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 4; })
            .place(u"P9"_s, u"Nigde"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 9; })   // no such office
            .owner(u"0012"_s, u"Petrović Marko"_s, u"P1"_s, [](krave::VLASNICI &v) { v.ADRESA = u"Glavna 1"_s; })
            .owner(u"0013"_s, u"Ilić Sava"_s, u"P9"_s)
            .animal(u"D1"_s, u"0013"_s, [](krave::GRLA &g) {
                // D1 serves as C1's dam. Her herd book number and part are read from this row when
                // C1's item is filled.
                g.HB = u"HD1"_s;
                g.DEOGME = u"B"_s;
            })
            .animal(u"C1"_s, u"0012"_s, [](krave::GRLA &g) {
                g.TETOVIR_GR = u"T1"_s;
                g.HB = u"H1"_s;
                g.OTAC = u"B1"_s;
                g.IDM = u"D1"_s;
                // Differs from the dam's own "B" on purpose, to show which of the two wins: the
                // item takes "B".
                g.MDEOGME = u"A"_s;
                // Book, year and number are joined into one calf register text, with the number
                // set to the right: "K 2019    42".
                g.KNJIGA = u"K"_s;
                g.GODREG = 2019;
                g.REGBR = 42;
                g.RBNASMOTRI = 17;
                g.DATUMSMOTRE = core::dayNumber(QDate(2023, 9, 9));
                // The last calving, 1 February 2025, falls between C1's first insemination and the
                // other three.
                g.DATUM_T = core::dayNumber(QDate(2025, 2, 1));
                // Longer than the item keeps. The filled item holds only the beginning, without
                // the final 1.
                g.PEDIGREFILE = u"PED-0000000000000000000001"_s;
            })
            .animal(u"C2"_s, u"0012"_s, [](krave::GRLA &g) {   // a heifer 100 days old
                g.TETOVIR_GR = u"T2"_s;
                // C2 has no herd book number, so this one stands in for it as "RB:123".
                g.RB = u"123"_s;
                g.JUNICA = 1;
                g.DATUM = kOrderDay - 100;
                g.HBMAJKE = u"HX"_s;
                // The first dam identifier is empty here, so the item takes this second one as the
                // dam's.
                g.IDM2 = u"X2"_s;
                // Used as the calf register as it stands, since C2 has no book, year or number to
                // build one from.
                g.REGISTAR2 = u"R-77"_s;
            })
            .animal(u"C3"_s, u"0012"_s, [](krave::GRLA &g) { g.TETOVIR_GR = u"T3"_s; })
            .animal(u"C4"_s, u"0012"_s, [](krave::GRLA &g) { g.TETOVIR_GR = u"T4"_s; })
            .animal(u"C5"_s, u"0012"_s, [](krave::GRLA &g) {   // culled
                // The take-over must pass over this animal, which is why owner 0012 gives four
                // items and not five.
                g.TETOVIR_GR = u"T5"_s;
                g.STATUS = u"I"_s;
            })
            .animal(u"C6"_s, u"0013"_s)                          // its owner's office is unknown
            // Before the last calving; a negative finding; after the order's date.
            .insemination(u"C1"_s, core::dayNumber(QDate(2025, 1, 10)), [](krave::Osemen &o) { o.BIK_OS = u"B2"_s; })
            .insemination(u"C1"_s, core::dayNumber(QDate(2025, 3, 10)), [](krave::Osemen &o) { o.BIK_OS = u"B1"_s; })
            .insemination(u"C1"_s, core::dayNumber(QDate(2025, 4, 10)), [](krave::Osemen &o) {
                // The latest insemination up to the order's date, but with a negative finding. It
                // is the one that separates the two sets of rules.
                o.BIK_OS = u"B2"_s;
                o.NALAZ = u"neg."_s;
            })
            .insemination(u"C1"_s, core::dayNumber(QDate(2025, 7, 10)), [](krave::Osemen &o) { o.BIK_OS = u"B1"_s; });
    }

    // Inserts only the header of an order, with no items and no count set.
    void order(quint32 number, qint32 day = kOrderDay)
    {
        datatest::insertRow<krave::PEDN>(*session, [&](krave::PEDN &p) {
            p.BROJ = number;
            p.DATUM = day;
        });
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, PedigreeOrderTest, KRAVE_ENGINES);

TEST_P(PedigreeOrderTest, NumbersStartAtOneAndFollowTheLargest)
{
    EXPECT_EQ(ex::nextPedigreeOrder(*session, krave::herdbook::extractProfile()), 1u);
    order(7);
    // One more than the largest number; the free numbers 1 to 6 are not filled in.
    EXPECT_EQ(ex::nextPedigreeOrder(*session, krave::herdbook::extractProfile()), 8u);
    EXPECT_TRUE(ex::pedigreeOrderExists(*session, krave::herdbook::extractProfile(), 7));
    EXPECT_FALSE(ex::pedigreeOrderExists(*session, krave::herdbook::extractProfile(), 8));
    EXPECT_EQ(ex::nextPedigreeItem(*session, krave::herdbook::extractProfile(), 7), 1);
    ex::PedigreeItem item;
    item.order = 7;
    item.number = 4;
    ASSERT_TRUE(ex::insertPedigreeItem(*session, krave::herdbook::extractProfile(), item));
    // Items follow the same rule within their order: after a lone item 4 comes 5. Order 8 has no
    // items, so its numbering starts at 1.
    EXPECT_EQ(ex::nextPedigreeItem(*session, krave::herdbook::extractProfile(), 7), 5);
    EXPECT_EQ(ex::nextPedigreeItem(*session, krave::herdbook::extractProfile(), 8), 1);
    EXPECT_TRUE(ex::pedigreeItemExists(*session, krave::herdbook::extractProfile(), 7, 4));
    // An item is known by order and number together; number 4 exists in order 7 only.
    EXPECT_FALSE(ex::pedigreeItemExists(*session, krave::herdbook::extractProfile(), 8, 4));
}

TEST_P(PedigreeOrderTest, AnItemIsFilledFromTheRegisterByTheTakeOverOrTheFormRules)
{
    // The form's rules are off unless set, so the first fill follows the take-over.
    ex::PedigreeItemRules rules{kOrderDay, u"PSS Mačva"_s};
    ex::PedigreeItem item;
    bool found = false;
    bool complete = false;
    // Three outcomes are kept apart: the result tells whether the reading worked, found whether
    // the animal exists, and complete whether its owner's details could be followed as far as the
    // office.
    ASSERT_TRUE(ex::fillPedigreeItem(*session, krave::herdbook::extractProfile(), u"C1"_s, rules, item, &found, &complete));
    ASSERT_TRUE(found);
    EXPECT_TRUE(complete);
    EXPECT_EQ(item.tattoo, u"T1"_s);
    EXPECT_EQ(item.herdBook, u"H1"_s);
    EXPECT_EQ(item.category, u"KRAVA"_s);
    EXPECT_EQ(item.calfRegister, u"K 2019    42"_s);
    EXPECT_EQ(item.showNumber, 17u);
    // Only the year of the show date is kept.
    EXPECT_EQ(item.showYear, 2023);
    EXPECT_EQ(item.sire, u"B1,Bor"_s);
    EXPECT_EQ(item.damHerdBook, u"HD1"_s);   // the dam's own, none on the animal
    EXPECT_EQ(item.damPart, u"B"_s);
    EXPECT_EQ(item.damId, u"D1"_s);
    EXPECT_EQ(item.pedigree, u"PED-0000000000000000"_s);
    EXPECT_EQ(item.breeder, u"0012"_s);
    EXPECT_EQ(item.breederName, u"Petrović Marko"_s);
    EXPECT_EQ(item.breederAddress, u"Glavna 1"_s);
    EXPECT_EQ(item.breederPlace, u"Bogatić"_s);
    EXPECT_EQ(item.officeName, u"ROO Mačva"_s);
    EXPECT_EQ(item.organisationName, u"PSS Mačva"_s);
    EXPECT_EQ(item.sold, kOrderDay);
    // The take-over takes the last insemination up to the order's date, whatever its finding.
    EXPECT_EQ(item.inseminated, core::dayNumber(QDate(2025, 4, 10)));
    EXPECT_EQ(item.inseminationBull, u"B2,Grom"_s);
    // The form passes over the negative finding.
    rules.formRules = true;
    // The same item is filled again, so the new insemination must replace the one from the
    // take-over rules. The last argument may be left out.
    ASSERT_TRUE(ex::fillPedigreeItem(*session, krave::herdbook::extractProfile(), u"C1"_s, rules, item, &found));
    EXPECT_EQ(item.inseminated, core::dayNumber(QDate(2025, 3, 10)));
    EXPECT_EQ(item.inseminationBull, u"B1,Bor"_s);

    // A heifer of 100 days: "TELE" on the form, "JUNICA" in the take-over.
    ASSERT_TRUE(ex::fillPedigreeItem(*session, krave::herdbook::extractProfile(), u"C2"_s, rules, item, &found));
    EXPECT_EQ(item.category, u"TELE"_s);
    EXPECT_EQ(item.herdBook, u"RB:123"_s);
    EXPECT_EQ(item.calfRegister, u"R-77"_s);
    EXPECT_EQ(item.damHerdBook, u"HX"_s);
    EXPECT_EQ(item.damId, u"X2"_s);
    // C2 was never inseminated. The item still held C1's date and bull before this fill, so the
    // empty values also prove that old ones are cleared.
    EXPECT_EQ(item.inseminated, 0);
    EXPECT_TRUE(item.inseminationBull.isEmpty());
    rules.formRules = false;
    ASSERT_TRUE(ex::fillPedigreeItem(*session, krave::herdbook::extractProfile(), u"C2"_s, rules, item, &found));
    EXPECT_EQ(item.category, u"JUNICA"_s);

    // Owner 0013 lives at a place whose office 9 does not exist. The animal is still found and the
    // call succeeds, but the item is marked incomplete.
    ASSERT_TRUE(ex::fillPedigreeItem(*session, krave::herdbook::extractProfile(), u"C6"_s, rules, item, &found, &complete));
    EXPECT_TRUE(found);
    EXPECT_FALSE(complete);
    // An unknown animal is no error: the result is true and only found is false.
    ASSERT_TRUE(ex::fillPedigreeItem(*session, krave::herdbook::extractProfile(), u"NONE"_s, rules, item, &found));
    EXPECT_FALSE(found);
}

TEST_P(PedigreeOrderTest, ASireWithoutANameLeavesNoLoneComma)
{
    // Blanks the name but leaves the bull in the register, so number and name are looked up as
    // usual and only the joining is tested.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {BIKOVI} SET IME_BIKA = '' WHERE HB = 'B1'"_s).exec());
    ex::PedigreeItemRules rules{kOrderDay, u"PSS Mačva"_s};
    ex::PedigreeItem item;
    bool found = false;
    bool complete = false;
    ASSERT_TRUE(ex::fillPedigreeItem(*session, krave::herdbook::extractProfile(), u"C1"_s, rules, item, &found, &complete));
    ASSERT_TRUE(found);
    EXPECT_EQ(item.sire, u"B1"_s);
}

// Follows one order through a take-over, a refused repeat and a recount after an item was removed.
TEST_P(PedigreeOrderTest, ANewOrderTakesTheOwnersLiveAnimalsAndItsCountFollows)
{
    order(1);
    int added = 0;
    QList<int> shown;
    // The order number, the present owner whose animals are taken, then the new owner's name,
    // address and place, and last the rules with the sale date.
    const ex::PedigreeTakeOver takeOver{1, u"0012"_s, u"Novi Vlasnik"_s, u"Nova 2"_s, u"Šabac"_s,
                                        {kOrderDay, u"PSS Mačva"_s}};
    ASSERT_TRUE(ex::takeOverOwnerAnimals(*session, krave::herdbook::extractProfile(), takeOver, &added, [&](int n) { shown << n; }));
    EXPECT_EQ(added, 4);
    // Progress is reported once for each item, with the running count.
    EXPECT_EQ(shown, (QList<int>{1, 2, 3, 4}));
    // Items are numbered from 1 in the order of the animals' identifiers. C2 is "JUNICA" although
    // it is 100 days old, because the take-over rules apply.
    EXPECT_EQ(rows(u"SELECT RB, ID, KATEGORIJA, NAZIV_V, MESTO_V, DATUM_PROD FROM {PEDS} WHERE BROJ = 1 ORDER BY RB"_s),
              (QStringList{u"1|C1|KRAVA|Novi Vlasnik|Šabac|%1"_s.arg(kOrderDay),
                           u"2|C2|JUNICA|Novi Vlasnik|Šabac|%1"_s.arg(kOrderDay),
                           u"3|C3|KRAVA|Novi Vlasnik|Šabac|%1"_s.arg(kOrderDay),
                           u"4|C4|KRAVA|Novi Vlasnik|Šabac|%1"_s.arg(kOrderDay)}));
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDN} WHERE BROJ = 1"_s), QStringList{u"4"_s});

    // A take-over onto an order that already holds those numbers adds nothing.
    ASSERT_FALSE(ex::takeOverOwnerAnimals(*session, krave::herdbook::extractProfile(), takeOver, &added));
    // The variable still held 4 from the first run, so zero shows that a failed take-over resets
    // it. The row count below shows that no item was left behind.
    EXPECT_EQ(added, 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDS}"_s), QStringList{u"4"_s});

    // Leaves items 1, 3 and 4. The recount must give 3, the number of rows, and not 4, the highest
    // item number.
    exec(u"DELETE FROM {PEDS} WHERE RB = 2"_s);
    ASSERT_TRUE(ex::recountPedigreeOrder(*session, krave::herdbook::extractProfile(), 1));
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDN} WHERE BROJ = 1"_s), QStringList{u"3"_s});
}

TEST_P(PedigreeOrderTest, CullingAtThePreviousOwnerTakesOnlyAnimalsStillWithTheirBreeder)
{
    order(1);
    int added = 0;
    // The new owner's details may be empty, as culling does not depend on them.
    ASSERT_TRUE(ex::takeOverOwnerAnimals(*session, krave::herdbook::extractProfile(), {1, u"0012"_s, {}, {}, {}, {kOrderDay, {}}}, &added));
    // C3 has meanwhile gone to another owner.
    exec(u"UPDATE {GRLA} SET SH_VLASNIKA = '0013' WHERE IDG = 'C3'"_s);
    int culled = 0;
    ASSERT_TRUE(ex::cullAtPreviousOwner(*session, krave::herdbook::extractProfile(), 1, &culled));
    EXPECT_EQ(culled, 3);
    // The three culled animals get the status, the order's date, reason 2 and its text, while C3
    // keeps its empty values.
    EXPECT_EQ(rows(u"SELECT IDG, STATUS, DATIM_IZLUCENJA, SIFRA_RIZL, NACINIZLUCENJA FROM {GRLA} "
                   "WHERE IDG IN ('C1', 'C2', 'C3', 'C4') ORDER BY IDG"_s),
              (QStringList{u"C1|I|%1|2|Prekid kontrole"_s.arg(kOrderDay), u"C2|I|%1|2|Prekid kontrole"_s.arg(kOrderDay),
                           u"C3||0|0|"_s, u"C4|I|%1|2|Prekid kontrole"_s.arg(kOrderDay)}));
    // An order that does not exist succeeds and culls nothing. The count goes from 3 back to 0 and
    // is not left over from the call before.
    ASSERT_TRUE(ex::cullAtPreviousOwner(*session, krave::herdbook::extractProfile(), 2, &culled));
    EXPECT_EQ(culled, 0);
}
