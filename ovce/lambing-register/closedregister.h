#pragma once
// Ovce's lambing register as the register engine numbers it: no books, the
// numbers running per breed and period (families/flock/calvingregister/breedregister.h),
// a remark beginning with "X" (a lamb of another organisation) keeping the
// row out, a remark beginning with "+" still letting a lamb get its tattoo;
// and the windows that close, delete, copy and tattoo it.

#include "families/flock/calvingregister/breedregister.h"
#include "common/calvingregister/registerdialog.h"

namespace ui { class ProcedureRegistry; }

namespace ovce {

const flock::birthregister::BreedRegister &lambingRegister();

// The breed entry of the register's windows: Rase by RAS:PO_RASI, chosen in BrowseRase.
common::RegisterBooks breedEntry();

// SetZakljuciRegistar, SetBrisanjeRegistra, SetUpisiRegBr, SetDodelaTetovira, SetBrisanjeTetovira.
void registerClosedRegisterWindows(ui::ProcedureRegistry &registry);

} // namespace ovce
