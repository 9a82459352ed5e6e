#pragma once
// Ovce's owner lists: the owner register "EVIDENCIJA VLASNIKA" (BrowseVLASNICI,
// also every form's owner picker; families/flock/owners/flockowners.h over Ovce's
// tables), the pickers "IZABERI VLASNIKA" of the active sheep owners and of
// all owners, and the breeders' picker "EVIDENCIJA ODGAJIVAČA".

#include "ovceowners.h"

namespace ovce {

using BrowseVLASNICI = common::FlockOwnerRegister<OwnerTables>;

// IzborVlasnika1 (active sheep owners, VLASNICI), IzborVlasnika2 (all
// owners, AVLASNICI) and SelectOdgajivac (all owners with place, address and
// contract type, AVLASNICI, grey when inactive).
ui::ListDeclaration activeOwnerPicker();
ui::ListDeclaration anyOwnerPicker();
ui::ListDeclaration breederPicker();

} // namespace ovce
