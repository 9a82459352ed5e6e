#pragma once
// Goveda's declarations of the registry engines that change the herd as a
// whole: the take-over of handed-over animals (GRLA, events and inseminations
// from the central YY tables), the holdings' tables of the holding batches,
// the kinship marks of calvings (recomputed from nothing on every run), the
// breed of the calf's majority gene, and the owners engine's profile of a
// whole herd's change of owner (FLAG_PROMENA stays, the events on request).

#include "goveda_dict/tables/PEDN.h"

#include "common/owners/ownerprofile.h"
#include "families/cattle/registry/ownerchangerequest.h"
#include "common/registry/registerbatches.h"
#include "common/registry/takeover.h"

namespace data {
class Session;
} // namespace data

namespace goveda {

const common::TakeOverDeclaration &cattleTakeOver();

const common::HoldingTables &holdingTables();

// Marks GRLA.TELE 1 or 2 anew: marks that no longer match are cleared.
common::KinshipMarks markCalvingKinship(data::Session &session);

// Every calving (a calving day after 0) whose first gene share passes 50 per
// cent takes that share's breed as the calf's breed; one statement in a
// transaction. `rows` receives the calvings written.
data::Result writeMajorityBreeds(data::Session &session, int *rows = nullptr);

const common::OwnerProfile &herdMoveProfile();

// The pedigree order's head as the request for a change of owner prints it.
cattle::PedigreeOrderHead pedigreeOrderHead(const PEDN &order);

} // namespace goveda
