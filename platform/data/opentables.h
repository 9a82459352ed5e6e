#pragma once
// The tables a procedure's hand-written statements name, opened before the
// first statement runs, so that a table not made yet is made (empty):
//
//     if (data::Result r = data::checkTableList(session, {profile.lines, profile.animals}); !r)
//         return r;                                  // made or found, closed again
//     if (data::Result r = data::openTableList(session, {&SVINJE::def(), &SPRAS::def()}); !r)
//         return r;                                  // left open for the procedure
//
// A label left empty is a table the program's profile does without and is
// passed over; a label the dictionary does not know, or a table that cannot be
// opened or made, ends the list with its failure (the tables before it stay as
// the call left them).
//
// The names are not `openTables`: the engines keep helpers of that name (with
// their own failure for an unknown label) that take a session too, and an
// unqualified call of theirs would find these beside them.

#include "error.h"

#include <QtCore/QStringList>

#include <initializer_list>

namespace data {

class Session;
struct TableDef;

// The failure a label the dictionary does not know gives. Without one given:
// TableMissing naming the label.
using UnknownTable = Error (*)(const QString &label);

// Opens each table and leaves it open (each opening counted, as
// TableAccess::open counts it).
Result openTableList(Session &session, const QStringList &labels, UnknownTable unknown = nullptr);
Result openTableList(Session &session, std::initializer_list<const TableDef *> tables);

// Opens each table and closes it again: the tables exist afterwards, and none
// is left open by the call.
Result checkTableList(Session &session, const QStringList &labels, UnknownTable unknown = nullptr);
Result checkTableList(Session &session, std::initializer_list<const TableDef *> tables);

} // namespace data
