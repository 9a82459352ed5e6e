// The prints of the rows sent: the productivity control and the culled goats.

#include "ereportprocedures.h"

#include "families/flock/ereports/sentprints.h"
#include "families/flock/ereports/sentprocedures.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIOKP.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

namespace koze::ereports {

namespace {

// Reads the organisation's name from the setting NAZIVFIRME at the time of the call and trims it.
// The prints get this function's address, not its result, so nothing is read from the application
// state at registration.
flock::ereports::SentPrintTexts texts()
{
    return sentPrintTexts(ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed());
}

} // namespace

// Builds the headings from the name alone and touches no application state, so a caller can obtain
// them for any organisation without a setting.
flock::ereports::SentPrintTexts sentPrintTexts(const QString &organisation)
{
    // The three values fill the first members by position; their order must follow the struct's
    // declaration.
    flock::ereports::SentPrintTexts t{organisation, QStringLiteral("KOZA"), QStringLiteral("jaradi")};
    t.productivityNameWidth = 50;
    t.animal = QStringLiteral("K O Z A");
    t.origin = QStringLiteral("POREKLO KOZE");
    t.lastBirth = QStringLiteral("jarenja");
    t.births = QStringLiteral("jarenja");
    t.yield = QStringLiteral("mleka");
    // The kids weaned have no average under "Prosek:".
    t.weanedAverage = false;
    t.afterBirths = QStringLiteral("Јарења");
    t.birthOrder = QStringLiteral("Јарење по реду");
    return t;
}

void registerPrints(ui::ProcedureRegistry &registry)
{
    // Runs in the caller's session, with the table of rows sent given by its definition.
    registry.add(QStringLiteral("Ispis_EI_KP"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return flock::ereports::runProductivityPrint(call, EIOKP::def(), &texts); });
    registry.add(QStringLiteral("IspisEI_Izlucena"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return flock::ereports::runCulledPrint(call, EIIZLUCEN_O::def(), &texts); });
}

} // namespace koze::ereports
