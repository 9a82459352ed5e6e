#include "ownerprocedures.h"

#include "applications.h"
#include "ovceowners.h"

#include "families/flock/owners/flockownerforms.h"
#include "families/flock/owners/flockownerprints.h"
#include "families/flock/owners/flockowners.h"
#include "common/owners/ownerengine.h"
#include "ovce_dict/tables/MESTA.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// IzborVlasnika1: the active sheep owners (VLASNICI).
ui::ListDeclaration activeOwnerPicker()
{
    ui::ListDeclaration d = common::flockOwnerPicker<VLASNICI>();
    d.filter = common::ownerListFilter(ownerProfile(), true);
    return d;
}

// IzborVlasnika2: all owners (AVLASNICI).
ui::ListDeclaration anyOwnerPicker()
{
    return common::flockOwnerPicker<AVLASNICI>();
}

} // namespace

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    // The register, its form, the breeders' picker, the holdings in the
    // central registry, the inactive breeders, the export, the contract's
    // print, the application, the link to the registry; the owner prints
    // and official forms.
    common::registerFlockOwners<OwnerTables>(r);
    common::registerFlockOwnerLists<OwnerTables>(r);
    common::registerFlockOwnerForms<OwnerTables>(r);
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
