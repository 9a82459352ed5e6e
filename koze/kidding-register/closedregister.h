#pragma once
// Koze's kidding register as the register engine numbers it: the book is the
// breed, the numbers running per breed and period
// (families/flock/calvingregister/breedregister.h) in the order of the kidding day, the
// owner at registration, the dam's tattoo and the row key; a remark beginning
// with "X" (a kid of another organisation) keeping the row out, a remark
// beginning with "+" still letting a kid get its tattoo; and the windows that
// close, delete, copy and tattoo it and copy its tattoos into the yearlings.

#include "families/flock/calvingregister/breedregister.h"
#include "common/calvingregister/registerdialog.h"

namespace ui { class ProcedureRegistry; }

namespace koze {

const flock::birthregister::BreedRegister &kiddingRegister();

// The breed entry of the register's windows: Rase by RAS:PO_RASI, chosen in BrowseRase.
common::RegisterBooks kiddingBreedEntry();

// SetZakljuciRegistar, SetBrisanjeRegistra, SetUpisiRegBr, SetDodelaTetovira, SetBrisanjeTetovira,
// SetUpisiTetovir.
void registerClosedRegisterWindows(ui::ProcedureRegistry &registry);

} // namespace koze
