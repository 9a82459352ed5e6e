// The registry keys taken over into the goat register on every engine, through
// the window as the menu opens it: by the whole ear tag, or by the ID's number
// and first letter (case ignored); a key already set is kept, a goat matching
// two registry goats gets none and is counted, and no key is left NULL
// (shown as -1 here). The window stays open for another run until "&Cancel".

#include "koze/ereports/ereportprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/OVCEGOO.h"
#include "koze_dict/tables/Ovce.h"

#include "families/flock/tests/registry/flockregistrykeysfixture.h"

using namespace Qt::StringLiterals;

namespace {

using flockregistrykeystest::kQuestion;

struct KozeKeys : flockregistrykeystest::Tables<kozetest::EngineTest, koze::Ovce, koze::OVCEGOO>
{
    static inline const QString ini = u"Koze.INI"_s;
    static void registerAll(ui::ProcedureRegistry &r) { koze::ereports::registerRegistryGoats(r); }
    static QList<flockregistrykeystest::RegistryRow> registry()
    {
        return {{31, "X1", "AB", "123"}, {32, "X2", "a", "123"}, {33, "X3", "B", "77"}, {41, "RS500", "", ""},
                {42, "RS600", "", ""},   {43, "RS600", "", ""},  {44, "RS700", "", ""}};
    }
    // A123 matches 31 and 32 by its number; B77 matches 33; RS500 by its ear tag, whose key 9 is kept.
    static QList<flockregistrykeystest::AnimalRow> animals()
    {
        return {{"A123", 0}, {"B77", QVariant()}, {"RS500", 9}, {"RS600", 0}, {"rs700", QVariant()}, {"C1", QVariant()}};
    }
    static inline const QString keys = u"SELECT ACS, COALESCE(KLJUC, -1) FROM {Ovce} ORDER BY TETOVIR"_s;
    // The question asks with the question icon; the window stays open after its
    // OK, the question answered or given up, until "&Cancel".
    static constexpr ui::MessageIcon questionIcon = ui::MessageIcon::Question;
    static constexpr bool staysOpen = true;
};

using GoatRegistryKeys = flockregistrykeystest::RegistryKeysFixture<KozeKeys>;

INSTANTIATE_TEST_SUITE_P(Engines, GoatRegistryKeys, HB_ENGINES);

TEST_P(GoatRegistryKeys, TakesTheKeysByEarTagOrByNumberAndFirstLetter)
{
    struct Case { int answer; QStringList messages, keys; };
    const QString twice = u"Nije upisan ključ grlima sa više različitih ključeva u GOO: 1"_s;
    const Case cases[] = {
        {3, {kQuestion}, {u"A123|0"_s, u"B77|-1"_s, u"C1|-1"_s, u"RS500|9"_s, u"RS600|0"_s, u"rs700|-1"_s}},
        {1, {kQuestion, twice}, {u"A123|0"_s, u"B77|0"_s, u"C1|0"_s, u"RS500|9"_s, u"RS600|0"_s, u"rs700|44"_s}},
        {2, {kQuestion, twice}, {u"A123|0"_s, u"B77|33"_s, u"C1|0"_s, u"RS500|9"_s, u"RS600|0"_s, u"rs700|0"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        exec(u"UPDATE {Ovce} SET KLJUC = NULL WHERE ACS IN ('B77', 'rs700', 'C1')"_s);
        exec(u"UPDATE {Ovce} SET KLJUC = 0 WHERE ACS IN ('A123', 'RS600')"_s);
        EXPECT_EQ(takeOver(c.answer), c.messages);
        EXPECT_EQ(keys(), c.keys) << keys().join(u' ').toStdString();
    }
}

// Given up, then by the ear tag, then by the number in the same window: the
// second run takes the keys the first left at 0, and keeps those it gave.
TEST_P(GoatRegistryKeys, StaysOpenForAnotherRun)
{
    const QString twice = u"Nije upisan ključ grlima sa više različitih ključeva u GOO: 1"_s;
    EXPECT_EQ(takeOver({3, 1, 2}), (QStringList{kQuestion, kQuestion, twice, kQuestion, twice}));
    EXPECT_EQ(keys(), (QStringList{u"A123|0"_s, u"B77|33"_s, u"C1|0"_s, u"RS500|9"_s, u"RS600|0"_s, u"rs700|44"_s}));
}

} // namespace
