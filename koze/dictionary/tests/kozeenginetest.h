#pragma once
// Koze's tables on each engine (platform/data/tests/support/dictionarytest.h):
// every work table gets a name of the test's own, as its procedure would give
// it, so that it is the session's temporary table.

#include "koze/dictionary/sessiontables.h"
#include "koze/dictionary/kozetables.h"
#include "koze_dict/dictionary.h"

#include "families/flock/tests/dictionary/flockprogramtraits.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QString>

namespace kozetest {

class EngineTest : public datatest::DictionaryTest
{
protected:
    EngineTest() : DictionaryTest(koze::dictionary(), {"kt_", "zzz_kt_"}) {}

    // The tables of one kind with a fixed name, aliases left out.
    static QList<const data::TableDef *> fixedTables(data::TableKind kind)
    {
        return datatest::tablesWhere(koze::dictionary(), [kind](const data::TableDef &t) {
            return t.kind == kind && t.nameVariable < 0 && t.aliasOf < 0;
        });
    }

    std::unique_ptr<data::Session> newSession() override
    {
        auto s = DatabaseTest::newSession();
        const data::Dictionary &d = koze::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->nameVariable >= 0 && d.tables[i]->kind == data::TableKind::Sql)
                koze::nameWorkTable(*s, data::NameVar{d.tables[i]->nameVariable}, testNames().of(*d.tables[i]));
        return s;
    }
};

// What every test's traits take from Koze for the family's test bodies.
HERDBOOK_FLOCK_PROGRAM_TRAITS(koze, "Koze");

} // namespace kozetest
