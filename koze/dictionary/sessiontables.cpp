/*
 * Turns work table names into temporary ones and sets them on a session's name variable.
 */
#include "sessiontables.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"

namespace koze {

QString sessionTableName(const QString &name)
{
    // "zzz_ainc" becomes "#zzz_ainc"; an already temporary name passes unchanged.
    return data::Dialect::isTemporary(name) ? name : QLatin1Char('#') + name;
}

void nameWorkTable(data::Session &session, data::NameVar variable, const QString &name)
{
    session.setName(variable, sessionTableName(name));
}

} // namespace koze
