// The views of a period's rows sent, in the goats' words over the engine's views.

#include "builders.h"
#include "ereportprocedures.h"

#include "families/flock/ereports/smallruminantviews.h"

namespace koze::ereports {

void registerViews(ui::ProcedureRegistry &registry)
{
    flock::ereports::SmallRuminantViewWords w;
    w.productivityTitle = QStringLiteral("Kontrola produktivnosti koze");
    w.productivityYield = "MLEKO";
    w.youngGroup = "PROS. BROJ JARADI";
    w.registerTitle = QStringLiteral("Registar jarenja");
    w.commissionTitle = QStringLiteral("KOMISIJSKI ZAPISNIK KOZE");
    w.culledBirthNumber = "RB JAR";
    w.pairingHeadings = {"VLASNIK JARCA", "ID JARCA", "TETOVIR JARAC", "HB JARACA", "VLASNIK KOZA", "ID_KOZA", "TETOVIR KOZA"};
    // Typing moves to the first row at or after the text.
    w.locator = ui::LocatorKind::Incremental;
    w.queryInCapitals = true;
    flock::ereports::registerSmallRuminantViews(registry, tables(), w);
}

} // namespace koze::ereports
