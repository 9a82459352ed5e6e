#include "builders.h"
#include "ereportprocedures.h"

#include "families/flock/ereports/smallruminantviews.h"

namespace ovce {

// The sheep's words in the views of a period's rows sent; only Ovce's
// register view prints, and its commission records show the wool and mass.
void registerEReportViews(ui::ProcedureRegistry &registry)
{
    flock::ereports::SmallRuminantViewWords w;
    w.productivityTitle = QStringLiteral("Kontrola produktivnosti ovce");
    w.productivityYield = "VUNA";
    w.youngGroup = "PROS. BROJ JAGNJADI";
    w.productivityBreedQuery = true;
    w.registerTitle = QStringLiteral("Registar jagnjenja");
    w.registerPrints = true;
    w.commissionTitle = QStringLiteral("KOMISIJSKI ZAPISNIK OVCE");
    w.commissionYield = {{"VUNA", "VUNA", "@n10.2"}, {"MASA", "MASA", "@n10.2"}};
    w.culledBirthNumber = "RB JAG";
    w.pairingHeadings = {"VLASNIK OVNA", "ID OVNA", "TETOVIR OVNA", "HB OVNA", "VLASNIK OVCE", "ID_OVCE", "TETOVIR OVCE"};
    // Every query item compares its field in capitals: a text is found whatever the case typed.
    w.queryInCapitals = true;
    flock::ereports::registerSmallRuminantViews(registry, ereports::tables(), w);
}

} // namespace ovce
