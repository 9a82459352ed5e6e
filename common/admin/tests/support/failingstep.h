#pragma once
// For the tests of a program's schema steps: the steps with one of them made
// to fail once it has done all its work, as a step that breaks at its very end
// would, so that a test sees what the step's transaction undoes.

#include "common/schema/schemasteps.h"

#include "platform/data/error.h"

namespace admintest {

inline common::SchemaSteps failingAtItsEnd(common::SchemaSteps steps, int number)
{
    steps.steps = [all = steps.steps, number] {
        const data::SchemaUpgrade declared = all();
        data::SchemaUpgrade upgrade;
        for (const data::UpgradeStep *step : declared.steps()) {
            data::UpgradeStep copy = *step;
            if (copy.number == number)
                copy.run = [run = step->run](data::UpgradeContext &c) -> data::Result {
                    if (data::Result r = run(c); !r)
                        return r;
                    return data::Error(data::BackEndError, QStringLiteral("prekinuto"));
                };
            upgrade.addStep(copy);
        }
        return upgrade;
    };
    return steps;
}

} // namespace admintest
