/*
 * Registers the two marker help windows, which differ only in their title and marker list; both
 * run in the caller's session and show the same tip on the button.
 */
#include "families/cattle/owners/ownerletters.h"

#include "common/finance/letterwindows.h"
#include "common/letters/markerhelp.h"

#include "platform/ui/procedure.h"

namespace cattle {

void registerMarkerHelp(ui::ProcedureRegistry &registry, const MarkerHelpLook &look)
{
    // The look is captured by value because the window opens after this function has returned,
    // when the caller's object may be gone.
    registry.add(QStringLiteral("ObjasniPismo"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [look](const ui::ProcedureCall &call) {
                     return common::showMarkerHelp(call, QString::fromUtf8(common::kContractHelpTitle),
                                                   common::contractMarkerHelp(), look.okTip);
                 });
    registry.add(QStringLiteral("ObjasniPismo1"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [look](const ui::ProcedureCall &call) {
                     return common::showMarkerHelp(call, QString::fromUtf8(common::kLetterHelpTitle),
                                                   common::letterMarkerHelp(), look.okTip);
                 });
}

} // namespace cattle
