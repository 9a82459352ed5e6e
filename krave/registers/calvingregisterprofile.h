#pragma once
// Krave's calving register as the birth-register engine sees it: the books S
// (SIM), H (HF and RHF), B (breeds beginning with B) and M (crossbreeds: HF
// below 92.50 % with a SIM or B second breed, any other below 87.50 %, only
// for an organisation whose setting "REGISTAR MELEZA" says "DA"), and what
// the register windows keep between them for the program's run.

#include "common/birthregister/heifers.h"
#include "common/calvingregister/registerwindows.h"

namespace krave {

common::birthregister::RegisterProfile calvingRegisterProfile(bool crossbreeds);
// The profile with the organisation's setting.
common::birthregister::RegisterProfile calvingRegisterProfile();
common::birthregister::HeiferRules heiferRules();

} // namespace krave
