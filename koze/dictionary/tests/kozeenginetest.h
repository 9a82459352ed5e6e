#pragma once
// Koze's tables on each engine (platform/data/tests/support/enginetest.h):
// every work table gets a name of the test's own, as its procedure would give
// it, so that it is the session's temporary table.

#include "koze/dictionary/sessiontables.h"
#include "koze_dict/dictionary.h"

#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"

namespace kozetest {

class EngineTest : public datatest::DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(koze::dictionary()) {}

    // The tables of one kind with a fixed name, aliases left out.
    static QList<const data::TableDef *> fixedTables(data::TableKind kind)
    {
        QList<const data::TableDef *> tables;
        const data::Dictionary &d = koze::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->kind == kind && d.tables[i]->nameVariable < 0 && d.tables[i]->aliasOf < 0)
                tables << d.tables[i];
        return tables;
    }

    static QString testName(const data::TableDef &table)
    {
        return QStringLiteral("zzz_kt_") + QString::fromLatin1(table.label).toLower();
    }

    std::unique_ptr<data::Session> newSession() override
    {
        auto s = DatabaseTest::newSession();
        const data::Dictionary &d = koze::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->nameVariable >= 0 && d.tables[i]->kind == data::TableKind::Sql)
                koze::nameWorkTable(*s, data::NameVar{d.tables[i]->nameVariable}, testName(*d.tables[i]));
        return s;
    }
};

} // namespace kozetest
