/*
 * Checks the linear-trait catalogue against the dictionary's columns and against fixed totals and
 * texts. One parameterized test walks a whole scheme, compares each row with the dictionary column
 * at the same index, tallies the rows by kind, registry name and completeness, and gathers form
 * rows and export positions in sets to prove their numbering. The plain tests look up single
 * fields through findLinearTrait to pin texts and meanings that differ between schemes, and total
 * the four-box rows per scheme. No state passes from one test to another.
 */
#include "krave/lineartraits/lineartraits.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>

#include <string>

namespace {

// Expected totals for one scheme. They are literals kept apart from the catalogue, so adding or
// dropping a trait there needs the matching number changed here as well.
struct CatalogueFact
{
    krave::LinearScheme scheme;
    const char *name;
    int scores;
    int defects;
    int registryNamed;   // traits the take-over stores
    int exported;        // trait columns of the text export
    int complete;        // scores the animal form requires once scored
};

// The parameterized runs are listed as Schemes/KraveLinearCatalogue, which keeps them apart from
// the plain tests that use the same suite name further down.
class KraveLinearCatalogue : public testing::TestWithParam<CatalogueFact> {};

TEST_P(KraveLinearCatalogue, HoldsEveryTraitOfTheSchemeOnceWithItsFormRowsAndColumns)
{
    const CatalogueFact &f = GetParam();
    const auto traits = krave::linearTraits(f.scheme);
    const auto columns = krave::linearColumns(f.scheme);
    // Ends the test on a mismatch, because the loop indexes columns with the trait's position and
    // would read past the end of a shorter list.
    ASSERT_EQ(traits.size(), columns.size());

    int scores = 0, defects = 0, named = 0, complete = 0;
    QSet<int> scoreRows, defectRows, exportOrders;
    QSet<QString> fields;
    for (std::size_t i = 0; i < traits.size(); ++i) {
        const krave::LinearTrait &t = traits[i];
        // Adds the block field to the message of a failure in this pass; the line number alone
        // would not tell which row failed.
        SCOPED_TRACE(t.field());
        EXPECT_STREQ(t.report.column, columns[i].column);
        EXPECT_STREQ(t.field(), columns[i].field);
        EXPECT_FALSE(t.heading().isEmpty());
        EXPECT_FALSE(t.formLabel().isEmpty());
        // The set drops a repeated field, so its size falls below scores + defects when two rows
        // share one.
        fields.insert(QLatin1String(t.field()));
        (t.isScore() ? scoreRows : defectRows).insert(t.facts->formRow);
        // Scale words are required of scores, four boxes are barred from them, and completeness is
        // barred from defects. The total of complete rows therefore counts scores, and the
        // four-box totals in the last test count defects.
        if (t.isScore()) {
            ++scores;
            EXPECT_FALSE(QString::fromUtf8(t.facts->lowWord).isEmpty());
            EXPECT_FALSE(QString::fromUtf8(t.facts->highWord).isEmpty());
            EXPECT_FALSE(t.facts->fourBoxes);
        } else {
            ++defects;
            EXPECT_FALSE(t.facts->completeness);
        }
        named += !t.registryName().isEmpty();
        complete += t.facts->completeness;
        // Position 0 keeps a trait out of the export, so its header and Latin heading may be
        // empty. With an expected export count of 0, the Brown Swiss rows all skip this block.
        if (t.facts->exportOrder) {
            exportOrders.insert(t.facts->exportOrder);
            EXPECT_FALSE(t.exportHeader().isEmpty());
            EXPECT_FALSE(t.latinHeading().isEmpty());
        }
    }
    EXPECT_EQ(scores, f.scores);
    EXPECT_EQ(defects, f.defects);
    EXPECT_EQ(named, f.registryNamed);
    EXPECT_EQ(complete, f.complete);
    EXPECT_EQ(int(fields.size()), scores + defects) << "a block field stands in two rows";
    // Form rows and export columns run 1..n without gaps or repeats.
    for (int r = 1; r <= scores; ++r)
        EXPECT_TRUE(scoreRows.contains(r)) << "score row " << r;
    // Each defect put one number into the set, so finding 1 to 32 among Holstein's 32 defects
    // leaves no room for a repeat or a 33. The score rows are proved the same way.
    for (int r = 1; r <= defects; ++r)
        EXPECT_TRUE(defectRows.contains(r)) << "defect row " << r;
    EXPECT_EQ(int(exportOrders.size()), f.exported);
    for (int r = 1; r <= f.exported; ++r)
        EXPECT_TRUE(exportOrders.contains(r)) << "export column " << r;
}

// Scores and defects add up to the scheme's rows: 18 + 32 = 50 for Holstein, 20 + 25 = 45 for
// Simmental, 19 + 26 = 45 for Brown Swiss. The lambda makes the short name the test's suffix, so
// it must be unique and hold only characters googletest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Schemes, KraveLinearCatalogue, testing::Values(
    CatalogueFact{krave::LinearScheme::Holstein, "HF", 18, 32, 50, 50, 18},
    CatalogueFact{krave::LinearScheme::Simmental, "SIM", 20, 25, 44, 45, 19},
    CatalogueFact{krave::LinearScheme::BrownSwiss, "BS", 19, 26, 0, 0, 19}),
    [](const testing::TestParamInfo<CatalogueFact> &i) { return std::string(i.param.name); });

TEST(KraveLinearCatalogue, BrownSwissReadsSimmentalFieldsWithItsOwnMeanings)
{
    using krave::LinearScheme;
    const krave::LinearTrait *back = krave::findLinearTrait(LinearScheme::BrownSwiss, u"GRL:POLIMASTIJA");
    ASSERT_TRUE(back);
    EXPECT_STREQ(back->report.column, "LINIJALEDJA");
    EXPECT_EQ(back->heading(), QStringLiteral("Линија леђа"));
    EXPECT_EQ(back->formLabel(), QStringLiteral("Линија леђа (ЛЛ)"));
    EXPECT_TRUE(back->isScore());
    EXPECT_TRUE(back->facts->completeness);
    // The same field is the polymastia score on the Simmental form, not checked for completeness.
    const krave::LinearTrait *poly = krave::findLinearTrait(LinearScheme::Simmental, u"polimastija");
    // Found without the prefix and in lower case, so the lookup must ignore the case of the field
    // name.
    ASSERT_TRUE(poly);
    EXPECT_EQ(poly->heading(), QStringLiteral("Полимастија"));
    EXPECT_FALSE(poly->facts->completeness);
    // This is the one Simmental row of 45 without a registry name, hence the 44 in the table of
    // totals.
    EXPECT_TRUE(poly->registryName().isEmpty());

    // The Brown Swiss form follows the animal form's tab for the teats and the veins.
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::BrownSwiss, u"POLOZAJSISA")->formLabel(), QStringLiteral("Положај сиса (ПС)"));
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::BrownSwiss, u"DUZINASISA")->formLabel(), QStringLiteral("Дужина сиса (ДуС)"));
    const krave::LinearTrait *veins = krave::findLinearTrait(LinearScheme::BrownSwiss, u"SLABOVIME");
    ASSERT_TRUE(veins);
    // The block field is shared between schemes, but column, label and kind belong to the scheme's
    // row, so a caller must not infer the meaning from the field name.
    EXPECT_STREQ(veins->report.column, "NVV");
    EXPECT_EQ(veins->formLabel(), QStringLiteral("Неизражене вене вимена"));
    EXPECT_FALSE(veins->isScore());
    // A Simmental field Brown Swiss does not score.
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::BrownSwiss, u"DUZINAPVIMENA"), nullptr);
}

TEST(KraveLinearCatalogue, KeepsTheCentralRegistrysOwnSpellingAndTheExportsHeaders)
{
    using krave::LinearScheme;
    // The registry's texts are matched exactly, misspellings included.
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Holstein, u"LINIJALEDJA")->registryName(), QStringLiteral("Linja ledja"));
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Holstein, u"SIRINAGRUDI")->registryName(), QStringLiteral("Širina gudi"));
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Simmental, u"MALIRAZMAK")->registryName(),
        QStringLiteral("Mali razmak između sisa sa stane"));
    // The Simmental export carries "PAS" over the accessory teats and "PRIS" over the
    // supernumerary ones, the Holstein export the other way round; readers rely on it.
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Simmental, u"PRISISES")->exportHeader(), QStringLiteral("PAS"));
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Simmental, u"PASISES")->exportHeader(), QStringLiteral("PRIS"));
    // The Holstein block fields lack the final S of the Simmental ones, so the two schemes need
    // different lookup names here.
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Holstein, u"PRISISE")->exportHeader(), QStringLiteral("PRIS"));
    const krave::LinearTrait *pas = krave::findLinearTrait(LinearScheme::Holstein, u"PASISE");
    EXPECT_EQ(pas->exportHeader(), QStringLiteral("PAS"));
    // The row carries the dictionary's whole column, so its as-text mark has to arrive here
    // unchanged.
    EXPECT_TRUE(pas->report.asText);
    // Positions 50 and 1 are the two ends of the Holstein export's 50 trait columns.
    EXPECT_EQ(pas->facts->exportOrder, 50);
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Holstein, u"VISINAKRSTA")->facts->exportOrder, 1);
    // Multi-line headings keep their lines.
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Holstein, u"NOGENAZAD")->heading(), QStringLiteral("Положај ЗН од\nназад"));
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Holstein, u"NOGENAZAD")->latinHeading(), QStringLiteral("Položaj ZN od\nnazad"));
    // An unknown field gives nullptr, not a default row, so callers with unchecked names have to
    // test the result.
    EXPECT_EQ(krave::findLinearTrait(LinearScheme::Holstein, u"NOTAFIELD"), nullptr);
}

TEST(KraveLinearCatalogue, MarksTheFourBoxDefectRows)
{
    using krave::LinearScheme;
    int hf = 0, sim = 0, bs = 0;
    for (const auto &t : krave::linearTraits(LinearScheme::Holstein))
        hf += t.facts->fourBoxes;
    for (const auto &t : krave::linearTraits(LinearScheme::Simmental))
        sim += t.facts->fourBoxes;
    for (const auto &t : krave::linearTraits(LinearScheme::BrownSwiss))
        bs += t.facts->fourBoxes;
    // The bool flags were added as 0 or 1: 8 of Holstein's 32 defects, 5 of Simmental's 25 and 4
    // of Brown Swiss's 26.
    EXPECT_EQ(hf, 8);
    EXPECT_EQ(sim, 5);
    EXPECT_EQ(bs, 4);
    EXPECT_TRUE(krave::findLinearTrait(LinearScheme::Holstein, u"HROMOST")->facts->fourBoxes);
    EXPECT_FALSE(krave::findLinearTrait(LinearScheme::Holstein, u"SLABOVIME")->facts->fourBoxes);
}

} // namespace
