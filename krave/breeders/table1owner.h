#pragma once
// Table 1 of one owner's animals, chosen in "IZBOR TABELE 1" (IzborTabele1):
// for the land ("Zemljište", IspisTabele1: the animals in the registration
// system, calves of the last year on request, in category order) or for a
// change of owner ("Promena vlasnika", IspisTabele1PV: the animals as the
// register holds them, in the order chosen, each below 183 days a calf).

#include "common/shows/table1.h"

#include <QtCore/QHash>

namespace data {
class Result;
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

// The change-of-owner rule set over the land table's lines (common/shows/table1.h).
using common::shows::ChangeOfOwnerAnimal;
using common::shows::ChangeOfOwnerOrder;
using common::shows::changeOfOwnerTable1;
using common::shows::changeOfOwnerCategories;

// The owner's holding identifiers, at most five, in key order; none, with
// the failure in `failure`, when they cannot be read.
QStringList ownerHoldings(data::Session &session, const QString &owner, data::Result *failure = nullptr);

// The change-of-owner table of the owner current in the session, printed onto
// `sink` (tests).
bool renderChangeOfOwnerTable1(data::Session &session, const common::shows::Table1 &table,
                               const QStringList &holdings, report::PageSink &sink);

} // namespace krave
