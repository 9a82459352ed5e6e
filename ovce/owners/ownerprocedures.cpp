// Ovce's owner profile and the tables' setup its owner windows take
// (ovceowners.h), and the registration of its owner procedures.

#include "ownerprocedures.h"

#include "applications.h"
#include "ovceowners.h"

#include "families/flock/owners/flockownerforms.h"
#include "families/flock/owners/flockownerprints.h"
#include "families/flock/owners/flockowners.h"
#include "common/owners/ownerengine.h"
#include "ovce_dict/tables/FAKTURE.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = [] {
        common::OwnerProfile p = flock::flockOwnerProfile<VLASNICI, Ovce>(QStringLiteral("Ovce"));
        p.invoices = common::ownerRowsOf<FAKTURE>();
        p.postings = common::ownerRowsOf<FPROMENE>();
        return p;
    }();
    return profile;
}

const flock::FlockOwnerSetup &OwnerTables::setup()
{
    static const flock::FlockOwnerSetup setup = [] {
        flock::FlockOwnerSetup s =
            flock::flockOwnerSetup(ownerProfile(), {"sheep", "VIDI OVCE", "KOORDINACIJA OVCE"});
        s.application = QStringLiteral("PrijavaGOO");
        s.farmFile = QStringLiteral("regfarmO");
        s.farmCopy = QStringLiteral("c:\\tolvenk\\regfarmo.tbl");
        s.species = QStringLiteral("OVCE");
        // Whole words in any case: "U.OOO" leaves "U.OOOMESTO" alone.
        s.contractRule = {};
        s.formWords = {.animalKind = QStringLiteral("OVCE"), .species = QStringLiteral("OVACA")};
        s.checkWords = common::sheepCheckWords();
        return s;
    }();
    return setup;
}

namespace {

// IzborVlasnika1: the active sheep owners (VLASNICI).
ui::ListDeclaration activeOwnerPicker()
{
    ui::ListDeclaration d = flock::flockOwnerPicker<VLASNICI>();
    d.filter = common::ownerListFilter(ownerProfile(), true);
    return d;
}

// IzborVlasnika2: all owners (AVLASNICI).
ui::ListDeclaration anyOwnerPicker()
{
    return flock::flockOwnerPicker<AVLASNICI>();
}

} // namespace

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    // The register, its form, the breeders' picker, the holdings in the
    // central registry, the inactive breeders, the export, the contract's
    // print, the application, the link to the registry; the owner prints
    // and official forms.
    flock::registerFlockOwners<OwnerTables>(r);
    flock::registerFlockOwnerLists<OwnerTables>(r);
    flock::registerFlockOwnerForms<OwnerTables>(r);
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
