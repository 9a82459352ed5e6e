#pragma once
// The tables a statement of the extracts names by placeholders ("{HEAD}"),
// replaced by the program's dictionary labels, and opened before it runs so
// that a table not yet created exists.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

namespace data { class Session; }

namespace common::extracts {

// "{HEAD}" becomes "{PEDN}" for the pair ("HEAD", "PEDN").
QString withLabels(QString sql, const QList<QPair<QString, QString>> &labels);

// Opens (and so creates) each table by its label.
data::Result openTables(data::Session &session, const QStringList &labels);

} // namespace common::extracts
