#pragma once
// IspisGrlaRodoslov: the origin list of the current owner's live animals
// (never the pseudo-owner 999's), each with its sire and the bull's name, its
// dam (the dam's identifier, else its second form), the dam's sire with his
// name and the dam's dam; the milk cells stay empty. A list's query narrows
// the animals.

#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }

namespace goveda {

// The lines in the owner's key order (tattoo); empty with `error` when the query cannot be applied.
QList<report::Row> ownerOriginRows(data::Session &session, const QString &query, QString *error = nullptr);

} // namespace goveda
