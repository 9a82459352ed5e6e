#pragma once
// Ovce's declaration of its lambings to the birth rows of common/calvings:
// the litter types, the service-day rules of the two forms, the checks'
// limits and texts, and the tables by role.

#include "common/calvings/flockbirthsave.h"
#include "common/calvings/kinship.h"

namespace ovce {

const common::FlockBirthProfile &lambingProfile();
common::FlockBirthTables lambingTables();

// A sheep's pedigree tattoos as the kinship check compares them (Ovce, AOVCE).
template<class Sheep>
common::KinshipPedigree sheepPedigree(const Sheep &r)
{
    return {r.TETOVIR_O, r.TETOVIR_M, r.OO, r.OM, r.MO, r.MM, r.OOO, r.OOM, r.OMO, r.OMM, r.MOO, r.MOM, r.MMO, r.MMM};
}

} // namespace ovce
