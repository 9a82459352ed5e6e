#pragma once
// Koze's finance procedures: the shared ones of common/finance over Koze's
// traits (kozefinance.h) -- the invoices, slip orders, financial orders, the
// ledger card, the balances with their letters and the opening balance -- and
// the goats' price list `BrowseUsluge` with `UpdateUsluge` (its print
// `IspisUsluga` is not defined) and the places' picker `SelectMESTA`.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerFinanceProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
