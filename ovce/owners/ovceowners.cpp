#include "ovceowners.h"

#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace ovce {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = [] {
        using V = VLASNICI::Field;
        using O = Ovce::Field;
        common::OwnerProfile p;
        p.program = QStringLiteral("Ovce");
        p.owners = &VLASNICI::def();
        p.code = V::SH_VLASNIKA;
        p.name = V::IME;
        p.place = V::SH_MESTA;
        p.inactive = V::NEAKTIVAN;
        p.lastControl = V::POSLEDNJAKONTROLA;
        p.speciesFlag = V::OVCEKOZE;
        p.speciesFlags = {V::OVCEKOZE};
        p.overdueDays = 0;
        p.centralId = V::IDPO_O;
        p.animals = &Ovce::def();
        p.animalId = O::ACS;
        p.animalOwner = O::SH_VLASNIKA;
        // A sheep is in the flock while it has no culling date.
        p.cullingMethod = O::UZROK;
        p.cullingDate = O::DATUMIZL;
        p.cullingReason = QStringLiteral("Prekid kontrole");
        return p;
    }();
    return profile;
}

} // namespace ovce
