#pragma once
// Sessions over the Krave dictionary on each engine, every table whose name is
// set at run time named for the test.

#include "enginetest.h"
#include "krave_dict/dictionary.h"

namespace kravetest {

class EngineTest : public datatest::DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(krave::dictionary()) {}

    // A new session on the test's databases, every run-time name set (see testName).
    std::unique_ptr<data::Session> newSession() override;
    // The name a test gives a table whose name is set at run time: a plain table
    // of the organisation's database, or a local file in the data folder.
    static QString testName(const data::TableDef &table);
    // Stores testName(table) in the table's name variable (shared variables follow).
    static void nameTable(data::Session &session, const data::TableDef &table);
};

} // namespace kravetest

#define KRAVE_ENGINES HB_ENGINES
