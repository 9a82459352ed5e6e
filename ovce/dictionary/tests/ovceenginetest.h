#pragma once
// Ovce's tables on each engine (platform/data/tests/support/enginetest.h):
// every table named at run time gets a plain name of the test's own.

#include "ovce_dict/dictionary.h"

#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"

namespace ovcetest {

class EngineTest : public datatest::DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(ovce::dictionary()) {}

    static QString testName(const data::TableDef &table)
    {
        const QString label = QString::fromLatin1(table.label).toLower();
        return (table.kind == data::TableKind::LocalFile ? QStringLiteral("ot_") : QStringLiteral("zzz_ot_")) + label;
    }

    static void nameTable(data::Session &session, const data::TableDef &table)
    {
        if (table.nameVariable >= 0)
            session.setName(data::NameVar{table.nameVariable}, testName(table));
    }

    std::unique_ptr<data::Session> newSession() override
    {
        auto s = DatabaseTest::newSession();
        const data::Dictionary &d = ovce::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            nameTable(*s, *d.tables[i]);
        return s;
    }
};

} // namespace ovcetest
