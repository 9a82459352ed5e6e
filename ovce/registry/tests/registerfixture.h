#pragma once
// The register's windows on each engine over Ovce's tables
// (families/flock/tests/registry/flockregisterfixture.h): the register's
// procedures on the windows' own session, a frame they are called through,
// and every message answered and recorded.

#include "ovce/registry/registryprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"

#include "families/flock/tests/registry/flockregisterfixture.h"

namespace ovce_registry_test {

struct RegistryTraits : ovcetest::ProgramTraits
{
    static void registerProcedures(ui::ProcedureRegistry &registry) { ovce::registerRegistryProcedures(registry); }
};

using RegisterTest = flockregistrytest::RegisterFixture<RegistryTraits>;

} // namespace ovce_registry_test
