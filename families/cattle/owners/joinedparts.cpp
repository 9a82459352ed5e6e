/*
 * Each pair goes through core::joinedPresent, and only the separator differs: a comma with a space
 * between place and address, a bare comma in the other two.
 */
#include "families/cattle/owners/joinedparts.h"

#include "platform/core/clippedtext.h"

namespace cattle {

QString nameAndPlace(const QString &name, const QString &place)
{
    return core::joinedPresent({name, place}, {QStringLiteral(",")});
}

QString placeAndAddress(const QString &place, const QString &address)
{
    return core::joinedPresent({place, address}, {QStringLiteral(", ")});
}

QString sireAndName(const QString &number, const QString &name)
{
    return core::joinedPresent({number, name}, {QStringLiteral(",")});
}

} // namespace cattle
