#pragma once
// Rudiv's finance procedures: the shared ones of common/finance over Rudiv's
// traits (rudivfinance.h) and the services' list `BrowseUsluge` with
// `UpdateUsluge`; the menu's "Finansijske kartice" starts the ledger cards'
// owner list as `IzborVlasnika`, and `OdrediPeriod` is the period dialog with
// the report date ("ODREDI PERIOD ZA PREGLED") that the balances, the ledger
// cards' owners and the invoice list ask first.

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerFinanceProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
