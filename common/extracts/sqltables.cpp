#include "sqltables.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common::extracts {

data::Result openTables(data::Session &session, const QStringList &labels)
{
    for (const QString &label : labels) {
        if (label.isEmpty())
            continue;
        const data::TableDef *def = session.dictionary().table(label.toLatin1().constData());
        if (!def)
            return data::Error(data::BackEndError, label);
        if (data::Result r = session.access(*def).open(); !r)
            return r;
        session.access(*def).close();
    }
    return {};
}

} // namespace common::extracts
