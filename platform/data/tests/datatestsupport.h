#pragma once
// Sessions over the test dictionary on each engine.

#include "enginetest.h"
#include "testdict_dict/dictionary.h"

namespace datatest {

class EngineTest : public DatabaseTest
{
protected:
    // The data layer makes the tables it is asked for: every test sees it make them.
    EngineTest() : DatabaseTest(testdict::dictionary(), Schemas::Fresh) {}
};

} // namespace datatest
