#pragma once
// The marking of an owner's sheep for a new pedigree order
// (IzaberiStavkePedigrea, "IZABERI GRLA"): the living sheep of the owner in
// the session's PEDO_N buffer, of the order's breed when it has one, in the
// connection's marking table, filled once per order form so that a second
// opening keeps the marks; a click on a row turns its mark over, "OBELEŽI
// SVE" and "OBRIŠI SVE" mark and clear every row. The order form reads the
// marks (and their count) after the list closes.

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data {
class Session;
}

namespace ovce {

// Names the marking table and empties it: what an order form does when it opens.
data::Result resetMarking(data::Session &session);
// The owner's living sheep (of `breed` when it is not blank) unmarked, when
// the table holds no row yet.
data::Result fillMarking(data::Session &session, const QString &owner, const QString &breed);
// Every row marked (1) or cleared (0).
data::Result markAll(data::Session &session, int mark);
// How many rows are marked.
int markedCount(data::Session &session);
// The marked sheep by identifier.
QStringList markedSheep(data::Session &session);

} // namespace ovce
