// Krave's breeding reviews: the windows and prints of common/breeding on
// Krave's profile, and the shared service-period dialog SetSP.

#include "breedingprocedures.h"

#include "breedingprints.h"

#include "krave_dict/tables/Sluzbe.h"

#include "common/frame/perioddialogs.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

void registerBreedingProcedures(ui::ProcedureRegistry &r)
{
    cattle::breeding::registerBreedingReviews(r, breeding::reviews());
    // The shared service-period dialog; the chosen office stays in the session's Sluzbe buffer,
    // where the lists and prints read its name: none when no office was chosen.
    common::registerServicePeriodDialog(r, QStringLiteral("HF"), [](const ui::ProcedureCall &call) {
        if (call.session && ui::AppState::instance().period().regionalOffice.trimmed().toInt() == 0)
            call.session->record<Sluzbe>() = Sluzbe();
    });
}

} // namespace krave
