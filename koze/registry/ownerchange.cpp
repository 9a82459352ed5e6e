// Koze's owner changes: the owner pickers (IzborVlasnika1 among the active
// owners of small ruminants, IzborVlasnika2 among all), and its declaration
// of the flock register's owner changes
// (families/flock/registry/flockownerchangewindows.h): the goat list one goat
// is chosen from (PromenaVlasnika1), its move to a new owner (MenjajVlasnika)
// and the move of a whole herd (PromenaVlasnika).

#include "ownerchange.h"

#include "goatprofile.h"

#include "families/flock/owners/flockowners.h"
#include "common/owners/ownerengine.h"
#include "common/owners/ownerprofile.h"
#include "families/flock/registry/flockownerchangewindows.h"
#include "families/flock/registry/flockprofile.h"
#include "koze/dictionary/kozetables.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// The owners as the pickers and the owner change window read them: an
// inactive owner and one without the small ruminants' flag are left out of
// IzborVlasnika1.
const common::OwnerProfile &owners()
{
    static const common::OwnerProfile profile = [] {
        common::OwnerProfile p = flock::flockOwnerProfile(goatProfile(), u"Koze"_s);
        p.inactive = VLASNICI::Field::NEAKTIVAN;
        p.speciesFlag = VLASNICI::Field::OVCEKOZE;
        return p;
    }();
    return profile;
}

const flock::FlockOwnerChanges &ownerChanges()
{
    static const flock::FlockOwnerChanges changes{
        .flock = &goatProfile(),
        .owners = &owners(),
        .newOwners = &AVLASNICI::def(),
        .choiceTitle = u"PROMENA VLASNIKA KOZE - IZABERI KOZU"_s,
        .choiceLocator = ui::LocatorKind::Incremental,
        .choiceIdLocator = ui::LocatorKind::Incremental,
        .flockTitle = u"PROMENA VLASNIKA KOZE (CELO STADO)"_s};
    return changes;
}

} // namespace

void registerOwnerChangeProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborVlasnika1"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     ui::ListDeclaration d = flock::flockOwnerPicker<VLASNICI>(ui::LocatorKind::Contains);
                     d.filter = common::ownerListFilter(owners(), true);
                     return ui::ListWindow::run(call, std::move(d));
                 });
    registry.add(u"IzborVlasnika2"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, flock::flockOwnerPicker<AVLASNICI>());
                 });
    flock::registerFlockOwnerChanges(registry, ownerChanges());
}

} // namespace koze
