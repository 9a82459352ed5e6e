#pragma once
// Clearing the mark that leaves animals out of the herd-book number and
// extract lists (GRLA.FLAG2) for every animal that is not culled.
#include "platform/data/error.h"

namespace data { class Session; }

namespace krave {

// One statement: FLAG2 = 0 in every row of GRLA whose STATUS is not "I"
// (culled animals keep their mark). `cleared` gets the number of rows changed.
data::Result clearExtractMark(data::Session &session, int *cleared = nullptr);

} // namespace krave
