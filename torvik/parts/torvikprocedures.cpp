/*
 * Fills a registry with the procedures Torvik calls by name: the shell's, the lists, the forms and
 * the remote-help process defined here.
 */
#include "torvikprocedures.h"

#include "forms.h"
#include "lists.h"

#include "common/frame/shellprocedures.h"
#include "common/frame/services.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace torvik {

namespace {

// Help > "Korisnička podrška": the remote-help tool, on the user's word; a
// start that failed is told.
ui::ResponseCode pomocNaDaljinu(const ui::ProcedureCall &call)
{
    // Buttons count from 1, so 1 is "Da"; "Ne" ends as Completed, since declining is no failure.
    // The service is an optional hook, so it is tested before the call below.
    if (ui::MessageBox::show(u"Pokreni AnyDesk za pomoć na daljinu?"_s, QString(), ui::MessageIcon::Question,
                             u"Da|Ne"_s, 1, false, call.caller) != 1
        || !common::services().startRemoteHelp)
        return ui::ResponseCode::Completed;
    if (!common::services().startRemoteHelp()) {
        ui::MessageBox::show(u"AnyDesk nije pokrenut. Proverite da je instaliran tamo gde ga navodi podešavanje "
                             "instalacije za „remotehelp“ ili pozovite podršku svoje organizacije."_s,
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    return ui::ResponseCode::Completed;
}

} // namespace

// Works on the registry passed in, so the tests can fill one of their own just to collect the
// names.
void registerTorvikProcedures(ui::ProcedureRegistry &registry)
{
    common::registerShellProcedures(registry);   // File > Update under the profile's name
    // The profile's hiddenUnderRemoteDisplay repeats this name as text; change both together.
    registry.add(u"PomocNaDaljinu"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &pomocNaDaljinu);
    registerLists(registry);
    registerForms(registry);
}

} // namespace torvik
