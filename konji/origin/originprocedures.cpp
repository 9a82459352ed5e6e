/*
 * Ties the procedure names to the origin windows. Two templates turn each function that returns an
 * OriginUse into a list runner and a form runner, so the register and both pickers share the same
 * code and get their options afresh on each call. The central list, the key fetch and the origin
 * fill are registered from here too.
 */
#include "originprocedures.h"

#include "centralhorses.h"
#include "keyfetch.h"
#include "originfill.h"
#include "originwindows.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// The use is a template argument, not a captured value, so each instance is a plain function whose
// address can be registered.
template<OriginUse (*use)()>
ui::ResponseCode runOriginList(const ui::ProcedureCall &call)
{
    return ui::ListWindow::run(call, originListDeclaration(use()));
}

template<OriginUse (*use)()>
ui::ResponseCode runOriginForm(const ui::ProcedureCall &call)
{
    return (new UpdatePOREKLO(call, use()))->execute();
}

} // namespace

void registerOriginProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"BrowsePoreklo"_s, K::ListWindow, S::OwnSession, &runOriginList<originRegister>);
    // The names here must match the list and form names set in the OriginUse functions, since a
    // list names its form by them.
    registry.add(u"UpdatePOREKLO"_s, K::Form, S::CallersSession, &runOriginForm<originRegister>);
    // The pickers of the horse form, on its session.
    registry.add(u"BrowsePorekloO"_s, K::ListWindow, S::CallersSession, &runOriginList<sirePicker>);
    registry.add(u"UpdatePOREKLOo"_s, K::Form, S::CallersSession, &runOriginForm<sirePicker>);
    registry.add(u"BrowsePorekloM"_s, K::ListWindow, S::CallersSession, &runOriginList<damPicker>);
    registry.add(u"UpdatePOREKLOm"_s, K::Form, S::CallersSession, &runOriginForm<damPicker>);
    registerCentralHorseProcedures(registry);
    registerKeyFetch(registry);
    registerOriginFill(registry);
}

} // namespace rudiv
