/*
 * Gives each SQL table of the dictionary whose run-time name is still empty a session name made of
 * "#" and its lower-cased label; names set earlier are kept.
 */
#include "worktablenames.h"

#include "krave_dict/dictionary.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace krave {

void nameUnsetWorkTables(data::Session &session)
{
    const data::Dictionary &dict = dictionary();
    for (int i = 0; i < dict.tableCount; ++i) {
        const data::TableDef &t = *dict.tables[i];
        // A negative nameVariable means the table has no name to set.
        if (t.nameVariable < 0 || t.kind != data::TableKind::Sql)
            continue;
        const data::NameVar var{t.nameVariable};
        if (session.name(var).isEmpty())
            session.setName(var, QStringLiteral("#") + QString::fromLatin1(t.label).toLower());
    }
}

} // namespace krave
