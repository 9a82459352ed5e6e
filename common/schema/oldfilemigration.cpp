#include "oldfilemigration.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common {

OldDataRow::OldDataRow(data::Session &session, const data::TableDef &def) : m_access(session.access(def)), m_def(def)
{
}

void OldDataRow::clear()
{
    m_access.clearBuffer();
    m_refusal = {};
}

bool OldDataRow::set(const char *name, const QVariant &value)
{
    const int i = m_def.fieldIndex(name);
    if (i < 0)
        return false;
    if (data::Result r = data::setFieldValue(m_def, m_access.buffer(), i, value); !r && m_refusal)
        m_refusal = r;
    return true;
}

int OldRecord::field(const char *name) const
{
    return oldFieldIndex(layout, name);
}

bool OldRecord::isFile(const char *file) const
{
    return qstricmp(layout.file, file) == 0;
}

} // namespace common
