#pragma once
// The register's windows on each engine over Koze's tables
// (families/flock/tests/registry/flockregisterfixture.h): the register's
// procedures on the windows' own session, a frame they are called through,
// and every message answered and recorded.

#include "koze/registry/registryprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"

#include "families/flock/tests/registry/flockregisterfixture.h"

namespace koze_registry_test {

using RegistryTraits = flockregistrytest::RegistryTraitsOf<kozetest::ProgramTraits, &koze::registerRegistryProcedures>;
using RegisterTest = flockregistrytest::RegisterFixture<RegistryTraits>;

} // namespace koze_registry_test
