#pragma once
// Rudiv's tables on each engine (platform/data/tests/support/dictionarytest.h):
// every table named at run time gets a plain name of the test's own.

#include "rudiv_dict/dictionary.h"

#include "platform/data/tests/support/dictionarytest.h"

namespace rudivtest {

class EngineTest : public datatest::DictionaryTest
{
protected:
    EngineTest() : DictionaryTest(rudiv::dictionary(), {"kt_", "zzz_kt_"}) {}

    template<class Record>
    qint64 count(int field, const QVariant &value)
    {
        return datatest::countRows<Record>(*session, {field}, {value});
    }
};

} // namespace rudivtest
