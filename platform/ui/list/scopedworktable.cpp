/*
 * Drops a work table on request or at destruction; a non-null session pointer means the drop is
 * still owed.
 */
#include "scopedworktable.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace ui {

// Only addresses are kept, so both arguments must outlive the drop.
ScopedWorkTable::ScopedWorkTable(data::Session &session, const data::TableDef &table)
    : m_session(&session), m_table(&table)
{
}

ScopedWorkTable::~ScopedWorkTable()
{
    drop();
}

void ScopedWorkTable::drop()
{
    if (!m_session)
        return;
    data::Session &s = *m_session;
    // Cleared before the attempt, so a failed drop is logged once and never retried.
    m_session = nullptr;
    if (const data::Result r = s.access(*m_table).drop(); !r)
        qWarning("ScopedWorkTable: %s: %s", m_table->label, qPrintable(r.text()));
}

} // namespace ui
