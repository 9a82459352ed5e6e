#pragma once
// The register's tests over rows of their own: goats and kidding rows added
// as a test needs them, the rows a statement reads back as text, statements
// made to fail (families/flock/tests/registry/flockregisterfixture.h).

#include "registerfixture.h"

namespace koze_registry_test {

using GoatRowsTest = flockregistrytest::RowsFixture<RegistryTraits>;

} // namespace koze_registry_test
