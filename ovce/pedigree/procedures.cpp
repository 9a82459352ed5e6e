/*
 * Registers the sheep's pedigree procedures under their names. The two fills from the registry
 * share one helper and differ only in where the walk starts, at the sheep's own key or at its
 * parents' ear tags; the linking, the registry keys, the kinship checks and the central table each
 * add theirs through a register function.
 */
#include "procedures.h"

#include "pedigreelinks.h"
#include "registryancestors.h"

#include "common/registry/registrywalkwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// A fill of the sheep in the caller's `Ovce` buffer, on the caller's session.
ui::ProcedureInfo registryFill(const QString &name, common::RegistryStart start)
{
    return {name, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
            [start](const ui::ProcedureCall &call) {
                // A call without a session fills nothing and is still answered with Completed.
                if (call.session)
                    common::runRegistryFill(*call.session, sheepRegistryAncestry(), start, call.name,
                                            u"POVEZIVANJE POREKLA..."_s, call.caller);
                return ui::ResponseCode::Completed;
            }};
}

} // namespace

void registerPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(registryFill(u"PreuzmiPorekloIzGOO"_s, common::RegistryStart::OwnKey));
    registry.add(registryFill(u"PreuzmiPorekloIzGOOPoMarkici"_s, common::RegistryStart::ParentsEarTags));
    registerPedigreeLinkProcedures(registry);
    registerRegistryKeyProcedures(registry);
    registerKinshipProcedures(registry);
    registerCentralPedigreeProcedures(registry);
}

} // namespace ovce
