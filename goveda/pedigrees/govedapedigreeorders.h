#pragma once
// Goveda's pedigree orders over the windows of common/extracts: its tables,
// the hand-over of the animals, their inseminations and events, and the
// window IzluciPedigre in which the user says how the handed-over animals
// left (the way and the culling reason).

#include "common/extracts/pedigreetransfer.h"

namespace goveda {

const common::extracts::PedigreeTransferTables &pedigreeTransferTables();

// The ways an animal leaves the herd, as the culling window offers them.
const QStringList &cullingWays();

} // namespace goveda
