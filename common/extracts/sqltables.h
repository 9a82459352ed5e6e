#pragma once
// The tables a statement of the extracts names, opened by their labels before
// it runs so that a table not yet created exists.

#include "platform/data/error.h"

#include <QtCore/QStringList>

namespace data { class Session; }

namespace common::extracts {

// Opens (and so creates) each table by its label; an empty label is a table the
// program's profile leaves out.
data::Result openTables(data::Session &session, const QStringList &labels);

} // namespace common::extracts
