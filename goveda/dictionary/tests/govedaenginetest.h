#pragma once
// Goveda's tables on each engine (platform/data/tests/support/dictionarytest.h):
// every table named at run time gets a plain name of the test's own.

#include "goveda_dict/dictionary.h"

#include "platform/data/tabledef.h"
#include "platform/data/tests/support/dictionarytest.h"

namespace govedatest {

class EngineTest : public datatest::DictionaryTest
{
protected:
    static constexpr datatest::TestNames tableNames{"gt_", "zzz_gt_"};

    EngineTest() : DictionaryTest(goveda::dictionary(), tableNames) {}

    static QString testName(const data::TableDef &table) { return tableNames.of(table); }
    static void nameTable(data::Session &session, const data::TableDef &table) { tableNames.set(session, table); }
};

} // namespace govedatest
