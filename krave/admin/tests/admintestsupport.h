#pragma once
// Sessions over the Krave dictionary on each engine, and tables as an older
// program made them.

#include "enginetest.h"
#include "families/cattle/tests/frame/oldtables.h"
#include "krave_dict/dictionary.h"

namespace admintest {

class EngineTest : public datatest::DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(krave::dictionary()) {}

    // Creates the table with every declared column but `without` (no keys).
    void createOldTable(const char *label, const QStringList &without);
    // Opens the table (made whole when missing) and closes it again.
    void createTable(const char *label);
};

} // namespace admintest

#define ADMIN_ENGINES HB_ENGINES
