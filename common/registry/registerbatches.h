#pragma once
// Set-based changes of a program's animal register, over its animal profile:
// returning the animals culled on one day by mistake, writing holding
// identifiers into an owner's animals and filling the missing ones, and the
// kinship marks of calvings. Each runs in one transaction with every value
// bound and reports the rows it changed.

#include "animalprofile.h"

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data {
class Session;
} // namespace data

namespace common {

// Every animal culled (the culled status) on `day` lives again: the live
// status, no culling day and no culling way; its culling reason stays.
data::Result returnCulled(data::Session &session, const AnimalProfile &kind, qint32 day, int *rows = nullptr);

// The owners and their holdings, as the holding batches see them: the owners'
// table with the code, the first holding identifier and its address; the
// holdings' table with the owner, the identifier, address and place.
struct HoldingTables
{
    const data::TableDef *owners = nullptr;
    int ownerCode = -1;
    int ownerHolding = -1;
    int ownerHoldingAddress = -1;
    const data::TableDef *holdings = nullptr;
    int holdingOwner = -1;
    int holdingId = -1;
    int holdingAddress = -1;
    int holdingPlace = -1;
};

enum class HoldingTarget {
    AllAnimals,          // "Za sva grla": every animal of the owner, culled ones too
    AnimalsWithoutOne,   // "Za grla koja nemaju HID": those whose identifier is empty
};

// Writes holding identifier `hid` into the owner's animals.
data::Result writeHolding(data::Session &session, const AnimalProfile &kind, const QString &owner, const QString &hid,
                          HoldingTarget target, int *rows = nullptr);

// Fills missing holding identifiers: (A) every animal without one takes its
// owner's first identifier (which may be empty); (B) every owner and
// identifier pair the animals carry whose identifier is held by no owner in
// the holdings' table yet (another owner's holding stands for this owner's
// too) becomes a row, with the owner's holding address.
// An owner's identifier longer than the animal's column holds is no
// identifier of a holding (one typed wrong): his animals are left without
// one, not given it cut, and counted in `tooLong`.
// One transaction: when A fails, B is not run (`insert` stays successful);
// when B (or the commit) fails, A is undone too. `updated` and `inserted`
// receive the rows of each step.
void fillMissingHoldings(data::Session &session, const AnimalProfile &kind, const HoldingTables &tables,
                         data::Result *update, data::Result *insert, int *updated = nullptr, int *inserted = nullptr,
                         int *tooLong = nullptr);

// The kinship mark of calvings: an animal one of whose calvings is by its own
// sire, or by its dam's sire, gets mark 2 when its dam is in the register
// (either sire counts) and 1 when it is not (its own sire only). A calving
// needs a day and a bull; an empty sire never matches an empty bull.
struct KinshipDeclaration
{
    const data::TableDef *events = nullptr;
    int eventAnimal = -1;
    int eventCalvingDay = -1;   // a calving row has a day after 0
    int eventBull = -1;
    int mark = -1;              // the animal's mark field
    // Whether the check starts again from nothing (a mark that no longer
    // matches is cleared) or only ever sets marks (a mark given once stays).
    bool clearStale = false;
};

struct KinshipMarks
{
    data::Result result;
    int marked = 0;   // animals marked 1 or 2 by the run
};

KinshipMarks markKinship(data::Session &session, const AnimalProfile &kind, const KinshipDeclaration &declaration);

} // namespace common
