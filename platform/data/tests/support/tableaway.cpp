#include "tableaway.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datatest {

TableAway::TableAway(data::Session &session, const data::TableDef &table) : m_session(session)
{
    data::TableAccess &access = session.access(table);
    const bool wasOpen = access.isOpen();
    const data::Result opened = access.open();
    if (!opened) {
        ADD_FAILURE() << table.label << " does not open: " << opened.text().toStdString();
        return;
    }
    const QString sqlName = access.sqlName();
    if (!wasOpen)
        access.close();
    // The name as the statements write it: an attached database or schema
    // before the last dot, each part quoted where it needs to be.
    const qsizetype dot = sqlName.lastIndexOf(u'.');
    m_database = sqlName.left(dot + 1);
    m_name = sqlName.mid(dot + 1);
    m_away = m_name.endsWith(u'"') ? m_name.chopped(1) + u"_AWAY\""_s : m_name + u"_AWAY"_s;
    const data::Result r = data::exec(session, u"ALTER TABLE %1 RENAME TO %2"_s.arg(sqlName, m_away));
    if (!r) {
        ADD_FAILURE() << sqlName.toStdString() << " is not renamed: " << r.text().toStdString();
        m_away.clear();
    }
}

TableAway::~TableAway()
{
    putBack();
}

void TableAway::putBack()
{
    if (m_away.isEmpty())
        return;
    const data::Result r = data::exec(m_session, u"ALTER TABLE %1%2 RENAME TO %3"_s.arg(m_database, m_away, m_name));
    EXPECT_TRUE(r) << (m_database + m_away).toStdString() << " is not put back: " << r.text().toStdString();
    m_away.clear();
}

} // namespace datatest
