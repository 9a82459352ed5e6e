#pragma once
// The rows a list shows under the query its user set, read again for a print
// or a send: the list's view (its joins, so that the query reads the same) run
// through the query in the filter language.

#include <QtCore/QSet>
#include <QtCore/QString>

namespace data { class View; }

namespace common::extracts {

// Adds to `keys` the value of the column `key` (by its report name, "PREFIX:FIELD"),
// without its blanks, of every row of `view` that `query` keeps; false, with
// `error` telling why, when the rows cannot be read or the query is not understood.
bool queriedKeys(data::View &view, const QString &query, const QString &key, QSet<QString> *keys, QString *error);

} // namespace common::extracts
