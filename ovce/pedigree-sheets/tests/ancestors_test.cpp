// The ancestor block and the ram's offspring by year on each engine: the
// stored values first, the register by owner and tattoo or by identifier,
// the outside ancestors for parents and grandparents only, the fertility and
// wool computed where neither holds one, and empty tattoos and identifiers
// matching nothing; the offspring counted by class, litter type, sex and use.

#include "sheetfixture.h"

#include "ovce/pedigree-sheets/sheets.h"

#include "ovce_dict/tables/AOVCE.h"

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

class AncestorBlockTest : public ovcetest::SheetTest
{
protected:
    flock::AncestorBlock block(const Ovce &animal)
    {
        return flock::fillAncestorBlock(*session, sheepAncestry(), &animal);
    }
    void wool(const char *owner, const char *tattoo, double total, qint16 year)
    {
        datatest::insertRow<OPROIZ>(*session, [&](OPROIZ &p) {
            p.SH_VLASNIKA = s(owner);
            p.TETOVIR = s(tattoo);
            p.ACS = s(tattoo) + u"-ID"_s;
            p.GODINA = year;
            p.SVEGA = total;
        });
    }
    void litters(const char *owner, const char *tattoo, bool sire, std::initializer_list<const char *> types)
    {
        for (const char *type : types)
            birth([&](PJAG &p) {
                p.SH_VLASNIKA = s(owner);
                (sire ? p.TETOVIR_O : p.TETOVIR_M) = s(tattoo);
                p.TIP = s(type);
            });
    }
};

TEST_P(AncestorBlockTest, EachPositionFromItsFirstSource)
{
    const qint32 born = day(2018, 3, 1);
    // The sire, of the same owner: his stored herd-book number wins, the rest is his own row's.
    animal("RS-SIRE", "T-SIRE", [&](Ovce &o) {
        o.POL = u"M"_s;
        o.HB = u"HB-REG"_s;
        o.DATUM = born;
        o.KLASA = u"E"_s;
        o.MASA = 80;
        o.BROJPEDIGREA = u"P-9"_s;
    });
    litters("0001", "T-SIRE", true, {"B", "B", "J"});
    // The sire's sire, under another owner, found by the stored identifier alone.
    animal("RS-OO", "T-OO", [](Ovce &o) {
        o.SH_VLASNIKA = u"0002"_s;
        o.POL = u"M"_s;
        o.VUNA = 0;
    });
    litters("0002", "T-OO", true, {"B", "B", "J"});
    wool("0002", "T-OO", 4, 2020);
    wool("0002", "T-OO", 6, 2021);
    // The sire's dam: registered, her lambs of unknown litter only.
    animal("RS-OM", "T-OM", [](Ovce &o) { o.PLODN = 0; });
    litters("0001", "T-OM", false, {"", ""});
    // A great-grandparent registered with no wool anywhere: no average.
    animal("RS-OOM", "T-OOM");
    wool("0001", "T-OOM", 9, 2020);
    // The dam only among the outside ancestors, with her parents' tattoos.
    datatest::insertRow<PODPOR_O>(*session, [](PODPOR_O &p) {
        p.TETOVIR = u"T-DAM"_s;
        p.O = u"T-MO"_s;
        p.M = u"T-MM"_s;
        p.ID = u"RS-DAM"_s;
        p.HB = u"HB-DAM"_s;
        p.KLASA = u"I"_s;
        p.TM = 61.5;
        p.PLODNOST = 1.8;
    });
    // What an empty tattoo or identifier would have found.
    animal("", "", [](Ovce &o) { o.HB = u"WRONG"_s; });

    const Ovce ewe = animal("RS-EWE", "T-EWE", [&](Ovce &o) {
        o.TETOVIR_O = u"T-SIRE"_s;
        o.O_HB = u"HB-STORED"_s;
        o.OO_ID = u"RS-OO"_s;
        o.OM = u"T-OM"_s;
        o.TETOVIR_M = u"T-DAM"_s;
        o.M_HB = u"HB-OWN"_s;
        o.MO = u"T-MO-LONGER-15"_s.left(15);
        o.MM = u"T-MM"_s;
        o.OOM = u"T-OOM"_s;
        o.OOO = u"T-OOO"_s;
        o.OOO_HB = u"H7"_s;
        o.OOO_MASA = 70;
    });
    // The stored maternal grandsire's tattoo is cut to the key's twelve.
    datatest::insertRow<PODPOR_O>(*session, [](PODPOR_O &p) {
        p.TETOVIR = u"T-DAM"_s;
        p.O = u"T-MO-LONGER-"_s;
        p.M = u"T-MM"_s;
        p.ID = u"RS-DAM-12"_s;
    });
    const flock::AncestorBlock b = block(ewe);
    const auto text = [&](const char *name, int k) { return b.value(s(name), k).toString().trimmed(); };
    const auto number = [&](const char *name, int k) { return b.value(s(name), k).toDouble(); };
    const struct { int k; const char *name; QVariant expected; } cases[] = {
        {1, "HB", u"HB-STORED"_s}, {1, "ID", u"RS-SIRE"_s}, {1, "TETOVIR", u"T-SIRE"_s}, {1, "DATUM", born},
        {1, "KLASA", u"E"_s},      {1, "MASA", 80.0},        {1, "PEDIGRE", u"P-9"_s},   {1, "PLODNOST", 1.5},
        {3, "ID", u"RS-OO"_s},     {3, "TETOVIR", u"T-OO"_s}, {3, "PLODNOST", 1.5},     {3, "VUNA", 5.0},
        {4, "PLODNOST", 0.0},      {2, "HB", u"HB-OWN"_s},   {2, "ID", u"RS-DAM-12"_s}, {2, "TETOVIR", u"T-DAM"_s},
        {7, "HB", u"H7"_s},        {7, "MASA", 70.0},        {7, "ID", QString()},      {8, "VUNA", 0.0},
        {8, "ID", u"RS-OOM"_s},    {5, "HB", QString()},     {6, "HB", QString()},      {9, "HB", QString()},
        {14, "MASA", 0.0}};
    for (const auto &c : cases) {
        if (c.expected.typeId() == QMetaType::QString)
            EXPECT_EQ(text(c.name, c.k), c.expected.toString()) << c.name << c.k;
        else
            EXPECT_NEAR(number(c.name, c.k), c.expected.toDouble(), 1e-9) << c.name << c.k;
    }
}

TEST_P(AncestorBlockTest, OutsideAncestorsNeedAllThreeTattoos)
{
    datatest::insertRow<PODPOR_O>(*session, [](PODPOR_O &p) {
        p.TETOVIR = u"T-DAM"_s;
        p.O = u"T-MO"_s;
        p.M = u"T-MM"_s;
        p.HB = u"HB-DAM"_s;
    });
    const Ovce noGrandsire = animal("RS-1", "T1", [](Ovce &o) {
        o.TETOVIR_M = u"T-DAM"_s;
        o.MM = u"T-MM"_s;
    });
    EXPECT_TRUE(block(noGrandsire).value(u"HB"_s, 2).toString().trimmed().isEmpty());
    const Ovce all = animal("RS-2", "T2", [](Ovce &o) {
        o.TETOVIR_M = u"T-DAM"_s;
        o.MO = u"T-MO"_s;
        o.MM = u"T-MM"_s;
    });
    EXPECT_EQ(block(all).value(u"HB"_s, 2).toString().trimmed(), u"HB-DAM"_s);
}

TEST_P(AncestorBlockTest, FertilityOfTheLitterShares)
{
    const struct { std::initializer_list<const char *> types; double fertility; } cases[] = {
        {{"B", "B", "J"}, 1.5}, {{"", ""}, 0}, {{"T", "T", "T"}, 3 / 0.999}, {{"4", "J"}, 2 / 1.25}, {{}, 0}};
    int n = 0;
    for (const auto &c : cases) {
        const QString tattoo = u"F"_s + QString::number(++n);
        litters("0001", tattoo.toLatin1().constData(), false, c.types);
        EXPECT_NEAR(flock::litterFertility(*session, sheepAncestry(), tattoo, u"0001"_s, true), c.fertility, 1e-9)
            << n;
        EXPECT_EQ(flock::litterFertility(*session, sheepAncestry(), tattoo, u"0002"_s, true), 0) << n;
    }
    EXPECT_EQ(flock::litterFertility(*session, sheepAncestry(), QString(), u"0001"_s, true), 0);
}

class OffspringTest : public ovcetest::SheetTest
{
protected:
    void lambs(const char *ram, qint16 year, std::initializer_list<const char *> types)
    {
        for (const char *type : types)
            birth([&](PJAG &p) {
                p.IDO = s(ram);
                p.GODREG = year;
                p.TIP = s(type);
                p.KLASA = u"I"_s;
                p.POL = u"M"_s;
            });
    }
    QList<flock::OffspringYear> years(const char *ram)
    {
        return flock::offspringYears(*session, ramOffspring(), s(ram));
    }
};

TEST_P(OffspringTest, LambsAndLambingsPerRegisterYear)
{
    lambs("R1", 2024, {"J", "J", "J", "J", "J"});
    lambs("R1", 2023, {"J", "J", "J", "B", "B", "B", "B", "T", "T", "T"});
    lambs("R2", 2024, {"B", "B", "T", "T", "T"});
    lambs("R3", 2024, {"B"});
    lambs("R4", 2024, {"", "4"});
    lambs("", 2024, {"J"});
    const QList<flock::OffspringYear> r1 = years("R1");
    ASSERT_EQ(r1.size(), 2);
    EXPECT_EQ(r1[0].year, 2023);
    EXPECT_EQ(r1[0].young, 10);
    EXPECT_EQ(r1[0].litters, 7);   // 10 young less half the 4 twins and a third of the 3 triplets
    EXPECT_EQ(r1[0].byType[0], 3);
    EXPECT_EQ(r1[0].byType[1], 4);
    EXPECT_EQ(r1[0].byType[2], 3);
    EXPECT_EQ(r1[1].young, 5);
    EXPECT_EQ(r1[1].litters, 5);
    EXPECT_EQ(r1[1].male[0], 5);
    EXPECT_EQ(years("R2").value(0).litters, 3);   // 5 - 1 - 1
    EXPECT_EQ(years("R3").value(0).litters, 1);   // a lone twin: a half, rounded up
    EXPECT_EQ(years("R4").value(0).litters, 2);   // an unknown type and quadruplets are not reduced
    EXPECT_EQ(years("R4").value(0).byType[3], 2);
    EXPECT_TRUE(years("").isEmpty());
}

TEST_P(OffspringTest, ClassSexUseAndWeight)
{
    const struct { const char *klass, *use, *sex; double weight; } rows[] = {
        {"E", "P", "M", 4.0}, {"E", "Z", "M", 0}, {"II", "z", "Ž", 0}, {"III", "X", "m", 0}, {"", "", "Ž", 0},
        {"I", "U", "M", 0}};
    for (const auto &r : rows)
        birth([&](PJAG &p) {
            p.IDO = u"R9"_s;
            p.GODREG = 2024;
            p.TIP = u"J"_s;
            p.KLASA = s(r.klass);
            p.UPOTREBA = s(r.use);
            p.POL = s(r.sex);
            p.TEZINA = r.weight;
        });
    const flock::OffspringYear y = years("R9").value(0);
    EXPECT_EQ(y.young, 6);
    EXPECT_EQ(y.male[0], 2);      // "E" with "P", and "I"
    EXPECT_EQ(y.female[1], 1);    // "II"
    EXPECT_EQ(y.female[2], 1);    // "III" of a lower-case "m": a female
    EXPECT_EQ(y.female[0], 1);    // no class, no use
    EXPECT_EQ(y.slaughtered[0], 1);
    EXPECT_EQ(y.slaughtered[1], 1);   // "z"
    EXPECT_EQ(y.died[0], 1);
    EXPECT_EQ(y.breeding[0], 1);
    EXPECT_EQ(y.breeding[1], 2);      // "X" and empty
    EXPECT_NEAR(y.averageWeight, 4.0 / 6, 1e-9);
}

TEST_P(OffspringTest, WeightsWithoutOneLowerTheAverage)
{
    for (double w : {4.0, 0.0})
        birth([&](PJAG &p) {
            p.IDO = u"R5"_s;
            p.GODREG = 2024;
            p.TIP = u"B"_s;
            p.TEZINA = w;
        });
    EXPECT_DOUBLE_EQ(years("R5").value(0).averageWeight, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Engines, AncestorBlockTest, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, OffspringTest, HB_ENGINES);

} // namespace
