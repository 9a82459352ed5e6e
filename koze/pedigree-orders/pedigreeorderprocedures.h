#pragma once
// Koze's pedigree certificate orders, registered by the names the menu and
// the other parts call: the orders' list PedigreNaloziO ("Pedigrei") with its
// form, items, marking, prints, hand-over IzvozPedigreaDrugojOOO and the
// central request PedigreZahtevGOO; the goat picker of an owner
// IzaberiOvcuVID; the goats taken over by transfer code, UvozOOO
// (Matični podaci > "KOZE Uvoz").

namespace ui {
class ProcedureRegistry;
}

namespace koze {

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
