#include "ownerprocedures.h"

#include "applications.h"
#include "ownerlists.h"
#include "ownerprints.h"

#include "families/flock/owners/flockowners.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    // The register, its form, the breeders' picker, the holdings in the
    // central registry, the inactive breeders, the export, the contract's
    // print, the application, the link to the registry.
    common::registerFlockOwners<OwnerTables>(r);
    registerOwnerPrints(r);
    registerApplications(r);
    const struct
    {
        const char *name;
        ui::ListDeclaration (*declaration)();
    } pickers[] = {{"IzborVlasnika1", &activeOwnerPicker}, {"IzborVlasnika2", &anyOwnerPicker}};
    for (const auto &p : pickers)
        r.add(QString::fromLatin1(p.name), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [declaration = p.declaration](const ui::ProcedureCall &call) {
                  return ui::ListWindow::run(call, declaration());
              });
}

} // namespace ovce
