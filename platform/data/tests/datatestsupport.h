#pragma once
// Sessions over the test dictionary on each engine.

#include "enginetest.h"
#include "testdict_dict/dictionary.h"

namespace datatest {

class EngineTest : public DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(testdict::dictionary()) {}
};

} // namespace datatest
