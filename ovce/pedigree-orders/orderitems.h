#pragma once
// The items of a new pedigree order built from the register: each sheep with
// its parents' identifiers and herd-book numbers (its own, else its parents'
// rows), its register number, category and show, the selling owner's office,
// the organisation and the buyer.

#include "families/flock/extracts/flockpedigree.h"

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data {
class Session;
}

namespace ovce {

using OrderFill = common::extracts::FlockPedigreeFill;

// "12 2024": the register number and its year (nothing when 0), at most 11 characters.
QString orderItemRegister(qint32 number, qint16 year);
// The show's year: that of the show day, the next from October on; 0 without a day.
qint16 orderItemShowYear(qint32 showDay);

// The item `item` of the sheep `acs` from the register (nothing when the
// register lacks it): the buyer and the organisation from `fill`, the owner,
// place and office of the sheep's owner; a parent's identifier missing from
// the sheep's row is looked up by its tattoo only when `parentIdByTattoo`.
bool fillItemFromRegister(data::Session &session, const QString &acs, const OrderFill &fill, bool parentIdByTattoo);

// Adds an item per living sheep of the owner, in tattoo order (or per marked
// sheep still in the register), numbered from 1; `added` how many. The
// caller holds the transaction.
data::Result fillOrderFromHolding(data::Session &session, const OrderFill &fill, int *added);

} // namespace ovce
