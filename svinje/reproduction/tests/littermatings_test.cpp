// The matings made from litters on every engine: a missing mating created
// once however often it runs, a litter without mating date getting one
// dated 0, the kind of service by breeder and present owner, and a failed
// addition leaving no mating at all; the menu's run telling its count, and
// a refusal in the user's words.

#include "litterfixture.h"

#include "svinje/reproduction/littermatings.h"

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;

namespace {

using namespace svinje;

class SvinjeLitterMatings : public LitterFixture
{
protected:
    void SetUp() override
    {
        LitterFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint32 day = core::dayNumber(2024, 6, 1);
        // b: mated by boar 103 of breeder 0001 (the sow's owner); c: no mating date;
        // d: a boar bred by 0002 who now belongs to 0001; e: a boar of 0002 alone;
        // a: its mating exists.
        const struct { const char *recno; int mated; const char *breeder, *boar; } litters[] = {
            {"a", 114, "0001", "103"}, {"b", 300, "0001", "103"}, {"c", -1, "0001", "103"},
            {"d", 600, "0002", "301"}, {"e", 900, "0002", "302"}};
        for (const auto &l : litters) {
            litter(day - (l.mated < 0 ? 0 : 1000 - l.mated), QString::fromLatin1(l.recno));
            exec(u"UPDATE {SPRAS} SET DATUMP = :p, SH_VLAO = :b, TETOVIRO = :t WHERE RECNO = :n"_s,
                 {{u"p"_s, l.mated < 0 ? 0 : day - 1000}, {u"b"_s, QString::fromLatin1(l.breeder)},
                  {u"t"_s, QString::fromLatin1(l.boar)}, {u"n"_s, QString::fromLatin1(l.recno)}});
        }
        // Distinct mating dates per litter but for c.
        exec(u"UPDATE {SPRAS} SET DATUMP = DATUM - 114 WHERE RECNO <> 'c'"_s);
        exec(u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, TETOVIR, ID, POL) VALUES ('0001', '0002', '301', 'RS301', 'M')"_s);
        exec(u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, TETOVIR, ID, POL) VALUES ('0002', '0002', '302', 'RS302', 'M')"_s);
        exec(u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, DATUM, SH_O, TETOVIR_O, KONTROLA) "
             "SELECT SH_VLAM, TETOVIRM, DATUMP, SH_VLAO, TETOVIRO, 'x' FROM {SPRAS} WHERE RECNO = 'a'"_s);
    }
};

TEST_P(SvinjeLitterMatings, TwiceCreatesOnce)
{
    for (int run = 0; run < 2; ++run) {
        const LitterMatingsOutcome out = createMatingsFromLitters(*session);
        ASSERT_TRUE(out.result) << out.result.text().toStdString();
        EXPECT_EQ(out.created, run == 0 ? 4 : 0);
    }
    EXPECT_EQ(rows(u"SELECT TETOVIR_O, KONTROLA, COALESCE(VOPP, '') FROM {PRIPUST} ORDER BY DATUM"_s),
              (QStringList{u"103|#|PP"_s,      // no mating date: dated 0
                           u"103|x|"_s,        // there already
                           u"103|#|PP"_s,      // bred by the sow's owner
                           u"301|#|PP"_s,      // now the sow owner's boar
                           u"302|#|VO"_s}));
    EXPECT_EQ(rows(u"SELECT MIN(DATUM) FROM {PRIPUST}"_s), QStringList{u"0"_s});
}

// A litter's sire is found as the register's key finds him, letter case and
// trailing blanks aside: the boar bred by 0002 who now belongs to the sow's
// owner still makes a natural mating when the litter writes him so.
TEST_P(SvinjeLitterMatings, ASireInOtherLettersIsFoundForTheKindOfService)
{
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0002 ', TETOVIRO = '301 ' WHERE RECNO = 'd'"_s);
    const LitterMatingsOutcome out = createMatingsFromLitters(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(rows(u"SELECT SH_O, TETOVIR_O, COALESCE(VOPP, '') FROM {PRIPUST} WHERE KONTROLA = '#' ORDER BY DATUM"_s),
              (QStringList{u"0001|103|PP"_s, u"0001|103|PP"_s, u"0002|301|PP"_s, u"0002|302|VO"_s}));
}

// A litter's mating is looked for as the matings' keys compare, letter case
// and trailing blanks aside: one written in other letters is there already.
TEST_P(SvinjeLitterMatings, AMatingInOtherLettersIsThereAlready)
{
    const qint32 day = core::dayNumber(2024, 3, 3);
    exec(u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, DATUM, DATUMP, SH_VLAO, TETOVIRO, RECNO) "
         "VALUES ('0001', 'k7', :d, :p, '0001', '103', 'k')"_s,
         {{u"d"_s, day}, {u"p"_s, day - 114}});
    exec(u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, DATUM, SH_O, TETOVIR_O, KONTROLA) "
         "VALUES ('0001', 'K7 ', :p, '0001', '103', 'x')"_s,
         {{u"p"_s, day - 114}});
    const LitterMatingsOutcome out = createMatingsFromLitters(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.created, 4);
    EXPECT_EQ(rows(u"SELECT TETOVIR_K || '/' || KONTROLA FROM {PRIPUST} WHERE SH_O = '0001' AND DATUM = :p"_s,
                   {{u"p"_s, day - 114}}),
              QStringList{u"K7 /x"_s});
}

TEST_P(SvinjeLitterMatings, AFailedAdditionLeavesNone)
{
    const LitterMatingsOutcome out = createMatingsFromLitters(*session, 3);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(count("PRIPUST"), 1);
}

// From the menu the run has its window and says how many matings it made.
TEST_P(SvinjeLitterMatings, TheMenuRunTellsWhatItMade)
{
    EXPECT_EQ(callWindow(u"KreirajPripusteIzPrasenja"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().endsWith(u"Kreirano pripusta: 4"_s)) << shown().join(u'\n').toStdString();
    EXPECT_EQ(count("PRIPUST"), 5);
}

// A mating the database refuses: none is added, and the user is told so
// and what to do, the engine's code and words after.
TEST_P(SvinjeLitterMatings, TheMenuRunTellsARefusalInTheUsersWords)
{
    refuseStatements(u"PRIPUST"_s, u"INSERT"_s);
    EXPECT_EQ(callWindow(u"KreirajPripusteIzPrasenja"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    allowStatements(u"PRIPUST"_s);
    ASSERT_FALSE(shown().isEmpty());
    const QString told = shown().last();
    EXPECT_TRUE(told.contains(u"Pripusti nisu kreirani, nijedan nije dodat. Proverite vezu sa bazom"_s))
        << told.toStdString();
    EXPECT_TRUE(told.section(u'\n', 1).contains(u"refused"_s)) << told.toStdString();
    EXPECT_EQ(count("PRIPUST"), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeLitterMatings, HB_ENGINES);

} // namespace
