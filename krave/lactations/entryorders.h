#pragma once
// The code rows other windows take for granted: the entry orders "LAKT" and
// "TELE", the register book and the breed with an empty code. Only what is
// missing is added; existing rows are never changed.

#include "platform/data/error.h"

#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }

namespace krave {

struct EntryOrdersResult
{
    int added = 0;
    QStringList failed;   // each failed add: what, and the database's reason
};

EntryOrdersResult openEntryOrders(data::Session &session);

} // namespace krave
