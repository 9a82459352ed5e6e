#pragma once
// Ovce's tables on each engine (platform/data/tests/support/dictionarytest.h):
// every table named at run time gets a plain name of the test's own.

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/dictionary.h"

#include "families/flock/tests/dictionary/flockprogramtraits.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QString>

namespace ovcetest {

class EngineTest : public datatest::DictionaryTest
{
protected:
    EngineTest() : DictionaryTest(ovce::dictionary(), {"ot_", "zzz_ot_"}) {}
};

// What every test's traits take from Ovce for the family's test bodies.
HERDBOOK_FLOCK_PROGRAM_TRAITS(ovce, "Ovce");

} // namespace ovcetest
