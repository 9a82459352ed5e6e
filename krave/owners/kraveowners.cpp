#include "kraveowners.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

namespace krave {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = [] {
        using V = VLASNICI::Field;
        using G = GRLA::Field;
        using Rows = common::OwnerProfile::AnimalRows;
        common::OwnerProfile p;
        p.program = QStringLiteral("Krave");
        p.owners = &VLASNICI::def();
        p.code = V::SH_VLASNIKA;
        p.name = V::IME;
        p.place = V::SH_MESTA;
        p.inactive = V::NEAKTIVAN;
        p.lastControl = V::POSLEDNJAKONTROLA;
        p.speciesFlag = V::GOVEDA;
        p.speciesFlags = {V::GOVEDA, V::OVCEKOZE, V::SVINJE, V::KONJI};
        p.animals = &GRLA::def();
        p.animalId = G::IDG;
        p.animalOwner = G::SH_VLASNIKA;
        p.animalPlace = G::SH_MESTA;
        p.status = G::STATUS;
        p.cullingMethod = G::NACINIZLUCENJA;
        p.cullingDate = G::DATIM_IZLUCENJA;
        p.staysWithOwner = G::FLAG_PROMENA;
        p.animalRows = {
            {&Promene::def(), Promene::Field::IDG, Promene::Field::SH_VLASNIKA, Promene::Field::SH_MESTA, Rows::OnRequest},
            {&Osemen::def(), Osemen::Field::IDG, -1, -1, Rows::Never},
            {&ZLaktac::def(), ZLaktac::Field::IDG, ZLaktac::Field::SH_VLASNIKA, ZLaktac::Field::SH_MESTA, Rows::Always},
        };
        p.liveStatus = QStringLiteral("Ž");
        p.culledStatus = QStringLiteral("I");
        p.cullingReason = QStringLiteral("Prekid kontrole");
        return p;
    }();
    return profile;
}

} // namespace krave
