#include "govedaowners.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/VLASNICI.h"

namespace goveda {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = [] {
        using V = VLASNICI::Field;
        using G = GRLA::Field;
        common::OwnerProfile p;
        p.program = QStringLiteral("Goveda");
        p.owners = &VLASNICI::def();
        p.code = V::SH_VLASNIKA;
        p.name = V::IME;
        p.place = V::SH_MESTA;
        p.inactive = V::NEAKTIVAN;
        p.lastControl = V::POSLEDNJAKONTROLA;
        p.speciesFlag = V::GOVEDA;
        p.speciesFlags = {V::GOVEDA};
        p.inactiveColour = 0xC0C0C0;
        p.overdueColour = 0xFF0000;
        p.overdueDays = 32;
        p.animals = &GRLA::def();
        p.animalId = G::IDG;
        p.animalOwner = G::SH_VLASNIKA;
        p.animalPlace = G::SH_MESTA;
        p.status = G::STATUS;
        p.cullingMethod = G::NACINIZLUCENJA;
        p.cullingDate = G::DATIM_IZLUCENJA;
        p.cullsOnDeactivation = true;
        p.liveStatus = QStringLiteral("Ž");
        p.culledStatus = QStringLiteral("I");
        p.cullingReason = QStringLiteral("Prekid kontrole");
        return p;
    }();
    return profile;
}

} // namespace goveda
