#pragma once
// The sheep's ancestors in the main breeding organisation's registry: Ovce's
// declaration of common/registry's registry walk (the registry's sheep
// `OVCEGOO`, the sheep register `Ovce` whose buffer is filled, its second
// buffer `OvceAlias` for an ancestor's own record); common::RegistryWalk over
// it gives the registry key of an ancestor along a path.

#include <QtCore/QString>

namespace common {
struct RegistryAncestry;
}

namespace ovce {

const common::RegistryAncestry &sheepRegistryAncestry();

} // namespace ovce
