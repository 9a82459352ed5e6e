/*
 * Runs every table of the dictionary through nameTable as a session is made, so each run-time name
 * is a lower-cased label behind a test prefix before the session is handed out.
 */
#include "kravetestsupport.h"

#include "platform/data/tabledef.h"

namespace kravetest {

QString EngineTest::testName(const data::TableDef &table)
{
    const QString label = QString::fromLatin1(table.label).toLower();
    if (table.kind == data::TableKind::LocalFile)
        return QStringLiteral("kt_") + label;
    return QStringLiteral("zzz_kt_") + label;
}

void EngineTest::nameTable(data::Session &session, const data::TableDef &table)
{
    // A negative index means the table has no name variable, and it is skipped.
    if (table.nameVariable >= 0)
        session.setName(data::NameVar{table.nameVariable}, testName(table));
}

std::unique_ptr<data::Session> EngineTest::newSession()
{
    auto s = DatabaseTest::newSession();
    const data::Dictionary &d = krave::dictionary();
    for (int i = 0; i < d.tableCount; ++i)
        nameTable(*s, *d.tables[i]);
    return s;
}

} // namespace kravetest
