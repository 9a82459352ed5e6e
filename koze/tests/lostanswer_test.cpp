// Koze's forms whose save the server stored while the lost connection took
// its answer: each tells it at once, in the form that saved it, and its row
// is stored once.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/parts.h"
#include "koze_dict/tables/Ovce.h"

#include "families/flock/tests/frame/flocklostanswercases.h"

using namespace Qt::StringLiterals;

namespace {

class KozeLostAnswer : public flocktest::LostAnswerFixture<kozetest::EngineTest>
{
protected:
    void SetUp() override
    {
        setUpWith(u"Koze"_s, &koze::registerParts);
        if (!IsSkipped() && !HasFatalFailure())
            addParents<koze::Ovce>();
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, KozeLostAnswer, ::testing::Values("postgres"), datatest::engineName);

TEST_P(KozeLostAnswer, ASaveFoundStoredIsToldAtOnce)
{
    expectToldAtOnce(flocktest::lostAnswerForms(u"KOZA"_s));
}

} // namespace
