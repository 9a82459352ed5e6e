/*
 * Hands one registry to each part of the module in turn, and supplies the organisation's name as
 * the settings hold it.
 */
#include "procedures.h"

#include "milkrecording_p.h"

#include "krave/frame/kraveprofile.h"
#include "platform/ui/appstate.h"

namespace krave {

namespace Internal {

QString recordingFirm()
{
    QString firm = ui::AppState::instance().setting(QString::fromLatin1(settings::kOrganisationName));
    // Leading blanks stay, trailing ones go. isEmpty() comes first because back() needs a
    // character, and a name of blanks alone shrinks to nothing.
    while (!firm.isEmpty() && firm.back().isSpace())
        firm.chop(1);
    return firm;
}

} // namespace Internal

void registerMilkRecordingProcedures(ui::ProcedureRegistry &registry)
{
    Internal::registerWorkLists(registry);
    Internal::registerControlCharges(registry);
    Internal::registerFarmFiles(registry);
    Internal::registerControlPlan(registry);
    Internal::registerSamplingLists(registry);
    Internal::registerHeiferSheets(registry);
    Internal::registerOwnerSamples(registry);
    Internal::registerOwnerAnimals(registry);
}

} // namespace krave
