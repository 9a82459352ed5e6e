#pragma once
// Svinje's tables on each engine (platform/data/tests/support/dictionarytest.h):
// every table named at run time gets a plain name of the test's own.

#include "svinje_dict/dictionary.h"

#include "platform/data/tests/support/dictionarytest.h"

namespace svinjetest {

// The dictionary's table with this label (a failure, and an empty table, when
// there is none).
inline const data::TableDef &table(const char *label)
{
    return datatest::tableOf(svinje::dictionary(), label);
}

class EngineTest : public datatest::DictionaryTest
{
protected:
    EngineTest() : DictionaryTest(svinje::dictionary(), {"st_", "zzz_st_"}) {}
};

} // namespace svinjetest
