#include "extractmark.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace krave {

data::Result clearExtractMark(data::Session &session, int *cleared)
{
    // STATUS may be NULL in rows an older program wrote: such an animal is not culled.
    data::Statement s(session, QStringLiteral("UPDATE {GRLA} SET FLAG2 = 0 WHERE COALESCE(STATUS, :empty) <> :culled"));
    s.bind(QStringLiteral("empty"), QStringLiteral(""));   // not a null QString: that binds NULL
    s.bind(QStringLiteral("culled"), QStringLiteral("I"));
    const data::Result r = s.execInTransaction();
    if (cleared)
        *cleared = r ? s.rowsAffected() : 0;
    return r;
}

} // namespace krave
