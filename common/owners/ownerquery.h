#pragma once
// A list's query handed to the print or export it starts by name (the owners'
// register, the invoices).
// A procedure called by name gets no arguments, so the list leaves its query
// text with the session it shares with the called procedure, and the print
// takes it once (taking empties it): a query never outlives the call it was
// handed to, and lists of other sessions never see it.

#include <QtCore/QString>

namespace data {
class Session;
} // namespace data

namespace common {

void handListQuery(data::Session &session, const QString &query);
// The query handed to this session (empty when none), emptied.
QString takeListQuery(data::Session &session);

} // namespace common
