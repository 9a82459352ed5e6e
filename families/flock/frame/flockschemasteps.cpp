/*
 * Finds the register's table in the dictionary and has its class column widened, passing a failure
 * on to the caller.
 */
#include "flockschemasteps.h"

#include "common/admin/columnadditions.h"

#include "platform/data/tabledef.h"

namespace flock {
using namespace ::common;

data::Result widenRegisterClass(data::UpgradeContext &c, const data::Dictionary &dictionary, const QString &label)
{
    const data::TableDef *animals = dictionary.table("Ovce");
    Q_ASSERT_X(animals, "flock schema steps", "Ovce");
    bool widened = false;
    if (data::Result r = common::widenTextColumn(c, *animals, QStringLiteral("KL4"), 3, &widened); !r)
        return r;
    // A column already wide enough leaves this false, so repeated runs report nothing.
    if (widened)
        c.report(common::conversionMessage(label, 1, 1));
    return {};
}

} // namespace flock
