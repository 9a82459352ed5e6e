#pragma once
// The start of the ledger cards (Finansije / Finansijske kartice):
// IzborVlasnika asks the period (OdrediPeriod) and, once it is given, lists
// the owners, by name, by code or those of one place chosen with the place
// picker SelectMESTA ("IZABERI MESTO"); "VIDI KARTICU" opens the ledger card
// BrowseFKartica of the highlighted owner for that period, handed to it with
// the call (common/finance/ledgercardrequest.h).

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerOwnerChoice(ui::ProcedureRegistry &registry);

} // namespace goveda
