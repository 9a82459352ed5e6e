#pragma once
// The schema step both flock programs' organisation databases take: the
// register's class column KL4 widened to three characters ("III") where older
// databases kept one, the values as they are. A database without the table
// gets it whole at its first opening.

#include "common/schema/schemasteps.h"

#include <QtCore/QString>

namespace data {
struct Dictionary;
}

namespace flock {

// Widens KL4 of the program's register (the table "Ovce" of its dictionary)
// and, when anything was altered, reports the conversion under the label
// ("OVCE", "KOZE").
data::Result widenRegisterClass(data::UpgradeContext &c, const data::Dictionary &dictionary, const QString &label);

} // namespace flock
