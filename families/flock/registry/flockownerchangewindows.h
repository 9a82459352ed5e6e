#pragma once
// The owner changes of a flock register, over common/registry's owner change
// window ("PROMENA VLASNIKA") and the flock's moves (flockownerchange.h), the
// new owner read in the owners' alias, no notes, no question, nothing told
// after the move:
// - PromenaVlasnika1: the whole register to choose one animal from
//   (flockchoice.h, its identifier column "ACS"), with "PROMENA VLASNIKA";
// - MenjajVlasnika: the animal in the caller's buffer to a new owner ("STARI
//   VLASNIK:" shown, "NOVI VLASNIK:" typed), moveAnimalToOwner();
// - PromenaVlasnika: a whole flock ("PRVI VLASNIK:", "DRUGI VLASNIK:"),
//   moveFlockToOwner().

#include "common/owners/ownerprofile.h"

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

namespace data {
struct TableDef;
}
namespace ui {
class ProcedureRegistry;
}

namespace flock {

struct FlockProfile;

// The owners of the flock's profile as the owner change window reads them:
// the owners' table with its code and name, the animals with their
// identifier and owner; `program` marks them.
common::OwnerProfile flockOwnerProfile(const FlockProfile &flock, const QString &program);

struct FlockOwnerChanges
{
    const FlockProfile *flock = nullptr;
    const common::OwnerProfile *owners = nullptr;
    const data::TableDef *newOwners = nullptr;   // the alias of the owners' table
    QString choiceTitle;                         // PromenaVlasnika1's
    ui::LocatorKind choiceLocator = ui::LocatorKind::Incremental;     // its tattoo tab's locator
    ui::LocatorKind choiceIdLocator = ui::LocatorKind::Incremental;   // and its identifier tab's
    QString flockTitle;                          // PromenaVlasnika's
};

// The three procedures by their names; `changes` and what it points to are
// kept by reference (they live as long as the registry).
void registerFlockOwnerChanges(ui::ProcedureRegistry &registry, const FlockOwnerChanges &changes);

} // namespace flock
