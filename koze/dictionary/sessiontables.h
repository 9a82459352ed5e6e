#pragma once
// The goats' session work tables are the session's own, whatever name the
// procedure gives them: a name without the temporary mark ("zzz_ainc",
// "zzz_potomstvo", "tmpkkk0042.tbl") is made a temporary table's name too, so
// that two workstations running the same procedure never fill, read or drop
// one another's rows.

#include "platform/data/tabledef.h"

#include <QtCore/QString>

namespace data {
class Session;
}

namespace koze {

// The name a work table opens under in the session: `name` as a temporary
// table's name ("#" before it unless it has one).
QString sessionTableName(const QString &name);

// Names the work tables of `variable` in `session` for the procedure that uses
// them; call it right before the table is created or opened.
void nameWorkTable(data::Session &session, data::NameVar variable, const QString &name);

} // namespace koze
