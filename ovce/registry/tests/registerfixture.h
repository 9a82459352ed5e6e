#pragma once
// The register's windows on each engine over Ovce's tables
// (families/flock/tests/registry/flockregisterfixture.h): the register's
// procedures on the windows' own session, a frame they are called through,
// and every message answered and recorded.

#include "ovce/registry/registryprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"

#include "families/flock/tests/registry/flockregisterfixture.h"

namespace ovce_registry_test {

using RegistryTraits = flockregistrytest::RegistryTraitsOf<ovcetest::ProgramTraits, &ovce::registerRegistryProcedures>;
using RegisterTest = flockregistrytest::RegisterFixture<RegistryTraits>;

} // namespace ovce_registry_test
