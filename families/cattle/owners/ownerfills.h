#pragma once
// The owners' origin list over the cattle register, the print options the
// owner register's window keeps, and the owner engine's profile over the
// cattle owners and animals.

#include "families/cattle/owners/originlist.h"
#include "families/cattle/owners/owneroptions.h"
#include "common/owners/ownerprofile.h"

#include <QtCore/QString>

#include <QtCore/QtGlobal>

namespace common { class DateEntry; }

namespace cattle {

// The animal's cells as a view of GRLA names them: GRL:IDG, GRL:TETOVIR_GR,
// GRL:DATUM, GRL:RASA, GRL:KLASA, GRL:STATUS, GRL:OTAC.
cattle::OriginCells originCells();

// Keeps the options of the owner register's prints as its boxes show them,
// and the report date of `reportDate` as the program's (a text that is no
// date leaves the report date as it was).
void keepOwnerPrintOptions(const cattle::OwnerOptions &options, const common::DateEntry &reportDate);

// The owner profile of program `program` over its owners VLASNICI (code,
// name, place, inactive mark, last control, the cattle flag GOVEDA) and its
// animals GRLA (identifier, owner, place, status, culling method and date):
// a live animal "Ž", a culled one "I", culled on the owner's deactivation
// "Prekid kontrole". The program adds its species flags and what it alone has.
template<class VLASNICI, class GRLA>
common::OwnerProfile ownerProfile(const QString &program)
{
    using V = typename VLASNICI::Field;
    using G = typename GRLA::Field;
    common::OwnerProfile p;
    p.program = program;
    p.owners = &VLASNICI::def();
    p.code = V::SH_VLASNIKA;
    p.name = V::IME;
    p.place = V::SH_MESTA;
    p.inactive = V::NEAKTIVAN;
    p.lastControl = V::POSLEDNJAKONTROLA;
    p.speciesFlag = V::GOVEDA;
    p.animals = &GRLA::def();
    p.animalId = G::IDG;
    p.animalOwner = G::SH_VLASNIKA;
    p.animalPlace = G::SH_MESTA;
    p.status = G::STATUS;
    p.cullingMethod = G::NACINIZLUCENJA;
    p.cullingDate = G::DATIM_IZLUCENJA;
    p.liveStatus = QStringLiteral("Ž");
    p.culledStatus = QStringLiteral("I");
    p.cullingReason = QStringLiteral("Prekid kontrole");
    return p;
}

} // namespace cattle
