#pragma once
// The register's windows on each engine over Koze's tables
// (families/flock/tests/registry/flockregisterfixture.h): the register's
// procedures on the windows' own session, a frame they are called through,
// and every message answered and recorded.

#include "koze/registry/registryprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"

#include "families/flock/tests/registry/flockregisterfixture.h"

namespace koze_registry_test {

struct RegistryTraits : kozetest::ProgramTraits
{
    static void registerProcedures(ui::ProcedureRegistry &registry) { koze::registerRegistryProcedures(registry); }
};

using RegisterTest = flockregistrytest::RegisterFixture<RegistryTraits>;

} // namespace koze_registry_test
