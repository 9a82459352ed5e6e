#pragma once
// The register's tests over rows of their own: sheep and lambing rows added
// as a test needs them, the rows a statement reads back as text, statements
// made to fail (families/flock/tests/registry/flockregisterfixture.h).

#include "registerfixture.h"

namespace ovce_registry_test {

using SheepRowsTest = flockregistrytest::RowsFixture<RegistryTraits>;

} // namespace ovce_registry_test
