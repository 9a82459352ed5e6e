#pragma once
// The foaling registers' work over the engine of common/birthregister
// (flaggedregister.h): the book assignment of new foalings
// (OdrediKnjigeRegistra, "1) Odredi knjige registra": books "ss-bb" of the
// registering owner's regional service and the breed's number), the closing
// and numbering of a book's register for a period (ZakljuciRegistar, "2)
// Zaključi registre") and the deletion of a period's numbers
// (BrisanjeRegistra), the last two in the windows of common/calvingregister.

#include "flaggedregister.h"

namespace ui { class ProcedureRegistry; }

namespace rudiv {

// The foalings' register: ZDREBLJ, VLASNICI, MESTA and Knjige.
const common::birthregister::RegisterProfile &foalingRegisterProfile();
// A foaling out of the register by IZBACI, numbered by birth day, dam and foal's name; the breeds of RASE.
const FlaggedRules &foalingRegisterRules();

void registerClosingProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
