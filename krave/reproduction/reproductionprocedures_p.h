#pragma once
// What the reproduction files register, each in its own file.

#include "platform/ui/procedure.h"

namespace ui { class ListWindow; class ProcedureRegistry; }
class QString;

namespace krave::reproduction {

void registerInseminations(ui::ProcedureRegistry &registry);     // BrowseOsemen, UpdateOsemen
void registerInseminators(ui::ProcedureRegistry &registry);      // BrowseOSEMIZV, UpdateOSEMIZV, ProveraSrodstvaGOO
void registerTreatments(ui::ProcedureRegistry &registry);        // BrowseLecenje, UpdateLECENJE, IspisLecenja, BlankoKartonLek
void registerInseminationPrints(ui::ProcedureRegistry &registry); // IspisOsemenjavanja, IspisSvihOsemen, OsemenGazdinstvo, IspisOsemenGazd
void registerCards(ui::ProcedureRegistry &registry);             // IzaberiKartonO and the six cards
void registerInseminationChecks(ui::ProcedureRegistry &registry); // UpisKontrolaOsemenjavanja

// The identifier of the animal whose rows a list shows, above the list (a label named "IDG").
void showAnimalIdentifier(ui::ListWindow &list, const QString &identifier);

} // namespace krave::reproduction
