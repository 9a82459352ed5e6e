#include "families/flock/owners/joinedparts.h"

#include "platform/core/clippedtext.h"

namespace flock {

QString ownerAndPlace(const QString &name, const QString &place)
{
    return core::joinedPresent({name, place}, {QStringLiteral(", ")});
}

} // namespace flock
