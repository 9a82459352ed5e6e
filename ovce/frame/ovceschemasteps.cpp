/*
 * Declares the sheep database's one upgrade step and passes the function that builds it to the
 * shell.
 */
#include "ovceschemasteps.h"

#include "ovce_dict/dictionary.h"

#include "families/flock/frame/flockschemasteps.h"

namespace ovce {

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
    // A database that has recorded this step skips it, so a further change needs its own step.
    upgrade.addStep({1, QStringLiteral("OVCE KL4"), [](data::UpgradeContext &c) {
                         return flock::widenRegisterClass(c, dictionary(), QStringLiteral("OVCE"));
                     }});
    return upgrade;
}

} // namespace ovce
