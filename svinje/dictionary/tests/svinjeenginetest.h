#pragma once
// Svinje's tables on each engine (platform/data/tests/support/enginetest.h):
// every table named at run time gets a plain name of the test's own.

#include "svinje_dict/dictionary.h"

#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"

namespace svinjetest {

// The dictionary's table with this label (a failure, and an empty table, when
// there is none).
inline const data::TableDef &table(const char *label)
{
    static const data::TableDef none{};
    const data::TableDef *t = svinje::dictionary().table(label);
    EXPECT_TRUE(t) << label;
    return t ? *t : none;
}

class EngineTest : public datatest::DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(svinje::dictionary()) {}

    // The name a table named at run time has in these tests.
    static QString testName(const data::TableDef &table)
    {
        const QString label = QString::fromLatin1(table.label).toLower();
        return (table.kind == data::TableKind::Sql ? QStringLiteral("zzz_st_") : QStringLiteral("st_")) + label;
    }

    std::unique_ptr<data::Session> newSession() override
    {
        auto s = DatabaseTest::newSession();
        const data::Dictionary &d = svinje::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->nameVariable >= 0)
                s->setName(data::NameVar{d.tables[i]->nameVariable}, testName(*d.tables[i]));
        return s;
    }
};

} // namespace svinjetest
