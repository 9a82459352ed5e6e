#pragma once
// Ovce's tables on each engine (platform/data/tests/support/dictionarytest.h):
// every table named at run time gets a plain name of the test's own.

#include "ovce_dict/dictionary.h"

#include "platform/data/tests/support/dictionarytest.h"

namespace ovcetest {

class EngineTest : public datatest::DictionaryTest
{
protected:
    EngineTest() : DictionaryTest(ovce::dictionary(), {"ot_", "zzz_ot_"}) {}
};

} // namespace ovcetest
