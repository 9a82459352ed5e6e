// The breeding rules of the cattle programs as values: the bull's breed
// family, a heifer's age, the kinship rules and the breed check by the form
// a program keeps breeds in.

#include "families/cattle/reproduction/breedingrules.h"

#include <gtest/gtest.h>

namespace {

TEST(BreedingRules, BullBreedFamily)
{
    // Case does not matter, and a blank may follow the letters: "HF 100%" gives HF. HFX and HO
    // belong to no family and come back unchanged, although HFX begins with HF.
    const struct { const char *bull, *family; } cases[] = {
        {"SIM", "SIM"}, {"Simentalac", "SIM"}, {"sim 75%", "SIM"}, {"HF", "HF"}, {"HF ", "HF"}, {"HF 100%", "HF"},
        {"RHF", "HF"},  {"rhf crveni", "HF"},  {"HFX", "HFX"},     {"BRAUN", "BS"}, {"BS", "BS"}, {"", ""},
        {"HO", "HO"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cattle::bullBreedFamily(QString::fromLatin1(c.bull)), QString::fromLatin1(c.family)) << c.bull;
}

TEST(BreedingRules, BreedCheckByCodeOrName)
{
    const cattle::CattleBreeding byCode;
    // Equal texts still warn here: the accepted partner of RHF is the family code HF, and its
    // trailing blanks do not count.
    EXPECT_EQ(cattle::bullBreedWarning(byCode, QStringLiteral("RHF"), QStringLiteral("RHF")), QStringLiteral("Bik nije iste rase!"));
    EXPECT_TRUE(cattle::bullBreedWarning(byCode, QStringLiteral("HF  "), QStringLiteral("RHF")).isEmpty());
    // With breeds kept as names, the full name has to agree with the short code: it passes against
    // SIM and fails against HF.
    const cattle::CattleBreeding byName{.idLength = 15, .breedAs = cattle::BreedForm::Name};
    EXPECT_TRUE(cattle::bullBreedWarning(byName, QStringLiteral("Simentalska"), QStringLiteral("SIM")).isEmpty());
    EXPECT_FALSE(cattle::bullBreedWarning(byName, QStringLiteral("Simentalska"), QStringLiteral("HF")).isEmpty());
}

TEST(BreedingRules, HeiferAge)
{
    // Ages are in days. The lower limit is tried on both sides: SIM warns at 395 and passes at
    // 396, HF warns at 365 and passes at 366. At 380 days only the breed decides. Rows with
    // `heifer` false expect no warning at either age.
    const struct { bool heifer; const char *breed; int age; const char *text; } cases[] = {
        {true, "SIM", 380, "Junica je mladja od 13 meseci !"}, {true, "SIM", 395, "Junica je mladja od 13 meseci !"},
        {true, "SIM", 396, ""}, {true, "HF", 380, ""}, {true, "HF", 365, "Junica je mladja od 12 meseci !"},
        {true, "HF", 366, ""}, {true, "HF", 730, ""}, {true, "SIM", 731, "Junica je starija od 24 meseca !"},
        {false, "SIM", 100, ""}, {false, "HF", 2000, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cattle::heiferAgeWarning(c.heifer, QString::fromLatin1(c.breed), c.age), QString::fromLatin1(c.text))
            << c.breed << ' ' << c.age;
}

TEST(BreedingRules, KinshipIgnoresBlanksAndCase)
{
    EXPECT_TRUE(cattle::kinshipWarnings({QString(), QString(), QString(), QString()}).isEmpty());
    // Two blanks are equal as text but must not count as the same bull.
    EXPECT_TRUE(cattle::kinshipWarnings({QStringLiteral(" "), QStringLiteral(" "), QString(), QString()}).isEmpty());
    // One bull matching all three ancestors gives three warnings, in this fixed order.
    EXPECT_EQ(cattle::kinshipWarnings({QStringLiteral("ab1"), QStringLiteral("AB1 "), QStringLiteral("AB1"), QStringLiteral("Ab1")}),
              (QStringList{QStringLiteral("Bik je isti kao kod majke !"), QStringLiteral("Bik je isti kao kod babe !"),
                           QStringLiteral("Bik je isti kao kod babe ! (MO HB)")}));
}

} // namespace
