#include "ovceschemasteps.h"

#include "ovce_dict/dictionary.h"

#include "common/admin/columnadditions.h"

#include "platform/data/tabledef.h"

namespace ovce {

namespace {

const data::TableDef &sheepRegister()
{
    const data::TableDef *t = dictionary().table("Ovce");
    Q_ASSERT_X(t, "ovce schema steps", "Ovce");
    return *t;
}

// KL4 of the sheep register to three characters; the values stay as they
// are. A database without the table gets it whole at its first opening.
data::Result widenClass(data::UpgradeContext &c)
{
    bool widened = false;
    if (data::Result r = common::widenTextColumn(c, sheepRegister(), QStringLiteral("KL4"), 3, &widened); !r)
        return r;
    if (widened)
        c.report(common::conversionMessage(QStringLiteral("OVCE"), 1, 1));
    return {};
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    steps.hints = {QStringLiteral("OVCE KL4 (3 znaka)")};
    return steps;
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("OVCE KL4"), &widenClass});
    return upgrade;
}

} // namespace ovce
