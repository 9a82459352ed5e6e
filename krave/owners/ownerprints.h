#pragma once
// The owners' prints: the owner list by name "EVIDENCIJA VLASNIKA GRLA"
// (IspisVlasnikaIme), the owner's living animals "EVIDENCIJA GRLA" in six
// orders (IspisGrla_Vlasnik) and the inactive breeders "SPISAK NEAKTIVNIH
// ODGAJIVAČA" (IspisNeaktivnihO). Each takes the query its list handed over.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerOwnerPrints(ui::ProcedureRegistry &registry);

} // namespace krave
