/*
 * Registers the period and copies dialogs by filling in the shared implementations with this
 * program's name, captions and prompts.
 */
#include "rudivperioddialogs.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/perioddialogs.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

void registerPeriodDialogs(ui::ProcedureRegistry &registry)
{
    // Callers open the period dialog by the name set here, so it must stay the same as the one
    // they use.
    common::NamedPeriodDialogs dialogs;
    dialogs.period = u"OdDoDatuma"_s;
    dialogs.title = u"ODREDI PERIOD"_s;
    dialogs.fromPrompt = u"OD DATUMA"_s;
    dialogs.toPrompt = u"DO DATUMA"_s;
    dialogs.policy.cancelKeepsTyped = true;
    // The period alone: no breed to look up.
    common::registerNamedPeriodDialogs(registry, [](const std::shared_ptr<data::Session> &) { return common::PeriodLookups{}; },
                                       dialogs);
    common::registerCopiesDialog(registry);
}

} // namespace rudiv
