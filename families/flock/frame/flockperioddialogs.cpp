/*
 * Fills in the fixed names and prompts of the period dialogs and registers them together with the
 * copies dialog; the header's template calls it with the breed lookups ready made.
 */
#include "flockperioddialogs.h"

#include "common/frame/copiesdialog.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

void registerFlockPeriodDialogs(ui::ProcedureRegistry &registry, SessionLookups onSession,
                                const FlockPeriodDialogChoices &choices)
{
    NamedPeriodDialogs dialogs;
    dialogs.period = u"OdDoDatuma"_s;
    dialogs.periodAndBreed = u"OdDoDatumaRasa"_s;
    dialogs.title = u"ODREDI PERIOD"_s;
    dialogs.fromPrompt = u"OD DATUMA"_s;
    dialogs.toPrompt = u"DO DATUMA"_s;
    dialogs.breedPrompt = u"RASA:"_s;
    dialogs.policy.cancelKeepsTyped = choices.cancelKeepsTyped;
    dialogs.buttonTips = choices.buttonTips;
    // closeBreedsAfterLookup is not read here, since onSession already holds it. The lookups are
    // moved, so onSession must not be used afterwards.
    registerNamedPeriodDialogs(registry, std::move(onSession), dialogs);
    registerCopiesDialog(registry, {.title = u"ODREDI BROJ KOPIJA"_s, .prompt = u"BROJ KOPIJA:"_s, .most = 255});
}

} // namespace flock
