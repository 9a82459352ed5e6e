// Ovce's forms whose save the server stored while the lost connection took
// its answer: each tells it at once, in the form that saved it, and its row
// is stored once.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/parts.h"
#include "ovce_dict/tables/Ovce.h"

#include "families/flock/tests/frame/flocklostanswercases.h"

using namespace Qt::StringLiterals;

namespace {

class OvceLostAnswer : public flocktest::LostAnswerFixture<ovcetest::EngineTest>
{
protected:
    void SetUp() override
    {
        setUpWith(u"Ovce"_s, &ovce::registerParts);
        if (!IsSkipped() && !HasFatalFailure())
            addParents<ovce::Ovce>();
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, OvceLostAnswer, ::testing::Values("postgres"), datatest::engineName);

TEST_P(OvceLostAnswer, ASaveFoundStoredIsToldAtOnce)
{
    expectToldAtOnce(flocktest::lostAnswerForms(u"OVCA"_s));
}

} // namespace
