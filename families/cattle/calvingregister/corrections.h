#pragma once
// Corrections of the animal register from the owners and the birth rows, each
// a run of statements over the whole organisation database in one
// transaction: the first failed statement rolls the run back and is told with
// its mark.
//
//   data::Result r = correctPlaces(session, profile);   // "#A ", "#B "
//   r = writeLastEvents(session, profile);              // "#T ", "#TO ", "#P ", "#O "

#include "common/birthregister/birthregister.h"

namespace cattle::birthregister {

// Every animal takes the place of its owner ("#A "); every birth row takes the
// place of its own owner and the present tattoo of its dam ("#B "). An
// animal or a birth whose owner (or mother) is missing keeps its values.
data::Result correctPlaces(data::Session &session, const common::birthregister::RegisterProfile &profile,
                           const std::function<void(int done, int total)> &step = {});

// Every animal not culled (its status not the culled one) takes the day of its
// last birth as dam ("#T "), the service day of its last birth ("#TO "), its
// parity ("#P "), then the day of its last service whose finding does not
// begin with one of the failed findings ("#O "); 0 where there is none.
data::Result writeLastEvents(data::Session &session, const common::birthregister::RegisterProfile &profile,
                             const std::function<void(int done, int total)> &step = {});

} // namespace cattle::birthregister
