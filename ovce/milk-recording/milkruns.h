#pragma once
// Ovce's milk-recording runs without windows: the family's runs
// (families/flock/milkrecording/flockmilkruns.h) over Ovce's tables, the send
// file "_oupareno_<from>_<to>.txt", and the milking control sheet. The
// windows drive them; the tests call them directly.

#include "families/flock/milkrecording/flockmilkruns.h"

#include <memory>

namespace data { class Result; class Session; }
namespace flock {
class SeasonControlSheet;
}

namespace ovce {

// The runs over Ovce's tables, kept for the program's life.
flock::FlockMilkRuns &milkRuns();

// The milking control sheet of the owner and place in the session's buffers;
// `read`, when given, gets how the reading of the owner's ewes went.
std::unique_ptr<flock::SeasonControlSheet> controlSheet(data::Session &session, data::Result *read = nullptr);

} // namespace ovce
