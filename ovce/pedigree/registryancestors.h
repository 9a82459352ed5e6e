#pragma once
// The sheep's ancestors in the main breeding organisation's registry: Ovce's
// declaration of common/registry's registry walk (the registry's sheep
// `OVCEGOO`, the sheep register `Ovce` whose buffer is filled, its second
// buffer `OvceAlias` for an ancestor's own record) and the registry key of an
// ancestor along a path.

#include <QtCore/QString>

namespace common {
struct RegistryAncestry;
}
namespace data {
class Session;
}

namespace ovce {

const common::RegistryAncestry &sheepRegistryAncestry();

// The registry key of the ancestor at `path` ("." the sheep itself, "m",
// "o", ... "ooo") from the registry's sheep with key `key`; 0 when there is none.
qint32 ancestorKey(data::Session &session, qint32 key, const QString &path);

} // namespace ovce
