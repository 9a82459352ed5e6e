#pragma once
// Table 1 of one owner's animals, chosen in "IZBOR TABELE 1" (IzborTabele1):
// for the land ("Zemljište", IspisTabele1: the animals in the registration
// system, calves of the last year on request, in category order) or for a
// change of owner ("Promena vlasnika", IspisTabele1PV: the animals as the
// register holds them, in the order chosen, each below 183 days a calf).

#include "common/shows/table1.h"

#include <QtCore/QHash>

namespace data {
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

// What the change-of-owner table needs of each animal besides its category.
struct ChangeOfOwnerAnimal
{
    qint32 born = 0;
    int showNumber = 0;
    QString cs4;
    bool leftOut = false;   // marked to be left out of the change-of-owner list
};

enum class ChangeOfOwnerOrder { ShowNumber, Cs4 };

// The change-of-owner rule set over the land table's lines (read without the
// calves): every animal below 183 days is a calf, unless a breeding bull; a
// cow is "krava"; the marked animals go; the lines in the order chosen.
common::shows::Table1 changeOfOwnerTable1(const common::shows::Table1 &land,
                                          const QHash<QString, ChangeOfOwnerAnimal> &animals, qint32 today,
                                          ChangeOfOwnerOrder order);

// The categories of the change-of-owner totals, in print order (text, printed).
QList<common::shows::Table1Category> changeOfOwnerCategories();

// The owner's holding identifiers, at most five, in key order.
QStringList ownerHoldings(data::Session &session, const QString &owner);

// The change-of-owner table of the owner current in the session, printed onto
// `sink` (tests).
bool renderChangeOfOwnerTable1(data::Session &session, const common::shows::Table1 &table,
                               const QStringList &holdings, report::PageSink &sink);

} // namespace krave
