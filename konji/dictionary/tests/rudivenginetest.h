#pragma once
// Rudiv's tables on each engine (platform/data/tests/support/enginetest.h):
// every table named at run time gets a plain name of the test's own.

#include "rudiv_dict/dictionary.h"

#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"

namespace rudivtest {

class EngineTest : public datatest::DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(rudiv::dictionary()) {}

    static QString testName(const data::TableDef &table)
    {
        const QString label = QString::fromLatin1(table.label).toLower();
        return (table.kind == data::TableKind::LocalFile ? QStringLiteral("kt_") : QStringLiteral("zzz_kt_")) + label;
    }

    std::unique_ptr<data::Session> newSession() override
    {
        auto s = DatabaseTest::newSession();
        const data::Dictionary &d = rudiv::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->nameVariable >= 0)
                s->setName(data::NameVar{d.tables[i]->nameVariable}, testName(*d.tables[i]));
        return s;
    }

    template<class Record>
    qint64 count(int field, const QVariant &value)
    {
        qint64 n = -1;
        EXPECT_TRUE(session->access<Record>().count({field}, {value}, &n)) << Record::def().label;
        return n;
    }
};

} // namespace rudivtest
