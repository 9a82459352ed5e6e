#include "registersql.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common::birthregister::internal {

data::Result openTables(data::Session &session, const QStringList &labels)
{
    for (const QString &label : labels) {
        const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
        if (!table)
            return data::Error(-1, QStringLiteral("Nepoznata tabela ") + label);
        data::TableAccess &access = session.access(*table);
        if (data::Result r = access.open(); !r)
            return r;
        access.close();
    }
    return {};
}

data::Result failed(const data::Result &result, const QString &mark)
{
    return data::Error(result.code(), mark + result.text(), result.error().sqlState());
}

} // namespace common::birthregister::internal
