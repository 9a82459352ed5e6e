// The registry keys taken over into the sheep register on every engine, by
// the whole ear tag and by the ID's number and letter, through the window
// as the menu opens it: keys kept, letters without case but with accents,
// an empty ID matching nothing, two registry keys for one sheep left and
// counted, and no key left NULL; the window closes after its OK, the question
// answered or given up.

#include "ovce/pedigree/pedigreelinks.h"
#include "ovce/pedigree/pedigreeprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/OVCEGOO.h"
#include "ovce_dict/tables/Ovce.h"

#include "families/flock/tests/registry/flockregistrykeysfixture.h"

using namespace Qt::StringLiterals;

namespace keystest {
namespace {

using flockregistrykeystest::kQuestion;

struct OvceKeys : flockregistrykeystest::Tables<ovcetest::EngineTest, ovce::Ovce, ovce::OVCEGOO>
{
    static inline const QString ini = u"Ovce.INI"_s;
    static void registerAll(ui::ProcedureRegistry &r) { ovce::registerPedigreeProcedures(r); }
    static QList<flockregistrykeystest::RegistryRow> registry()
    {
        return {{11, "RS100", "RS", "100"}, {12, "rs101", "", ""}, {13, "RSČ102", "", ""}, {14, "RSČ103", "", ""},
                {15, "RS104", "", ""},      {41, "RS400", "", ""}, {42, "RS400", "", ""},  {43, "", "", ""},
                {21, "X", "RS", "200"},     {22, "Y", "rx", "300"}, {23, "Z", "", ""}};
    }
    static QList<flockregistrykeystest::AnimalRow> animals()
    {
        return {{"RS100", 0}, {"RS101", 0}, {"RSC102", 0}, {"rsč103", QVariant()}, {"RS104", 5}, {"RS400", 0},
                {"R200", 0},  {"S200", 0},  {"R300", 0},   {"", 0},                {"Z", QVariant()}};
    }
    static inline const QString keys = u"SELECT ACS, KLJUC FROM {Ovce} ORDER BY TETOVIR"_s;
    // The question asks with the exclamation icon; the window closes after its OK.
    static constexpr ui::MessageIcon questionIcon = ui::MessageIcon::Exclamation;
    static constexpr bool staysOpen = false;
};

using OvceRegistryKeys = flockregistrykeystest::RegistryKeysFixture<OvceKeys>;

TEST_P(OvceRegistryKeys, ByTheWholeEarTag)
{
    EXPECT_EQ(takeOver(1), (QStringList{kQuestion, u"Nije upisan ključ grlima sa više različitih ključeva u GOO: 1"_s}));
    EXPECT_EQ(keys(), (QStringList{u"|0"_s, u"R200|0"_s, u"R300|0"_s, u"RS100|11"_s, u"RS101|12"_s, u"RS104|5"_s,
                                   u"RS400|0"_s, u"RSC102|0"_s, u"rsč103|14"_s, u"S200|0"_s, u"Z|23"_s}));
}

TEST_P(OvceRegistryKeys, ByTheNumberAndTheFirstLetter)
{
    EXPECT_EQ(takeOver(2), QStringList{kQuestion});
    EXPECT_EQ(keys(), (QStringList{u"|0"_s, u"R200|21"_s, u"R300|22"_s, u"RS100|0"_s, u"RS101|0"_s, u"RS104|5"_s,
                                   u"RS400|0"_s, u"RSC102|0"_s, u"rsč103|0"_s, u"S200|0"_s, u"Z|0"_s}));
}

TEST_P(OvceRegistryKeys, GivingUpRunsNoStatement)
{
    EXPECT_EQ(takeOver(3), QStringList{kQuestion});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce} WHERE KLJUC IS NULL"_s), QStringList{u"2"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRegistryKeys, HB_ENGINES);

} // namespace
} // namespace keystest
