#pragma once
// Corrections of the animal register from the owners and the birth rows, each
// a run of statements over the whole organisation database in one
// transaction: the first failed statement rolls the run back and is told with
// its mark.
//
//   data::Result r = correctPlaces(session, profile);   // "#A ", "#B "
//   r = writeLastEvents(session, profile);              // "#T ", "#TO ", "#P ", "#O "

#include "birthregister.h"

namespace common::birthregister {

// Every animal takes the place of its owner ("#A "); every birth row takes the
// place of its own owner and the present tattoo of its mother ("#B "). An
// animal or a birth whose owner (or mother) is missing keeps its values.
data::Result correctPlaces(data::Session &session, const RegisterProfile &profile,
                           const std::function<void(int done, int total)> &step = {});

// The inseminations table a last-events run reads (IDG, DATUM_O, NALAZ).
inline const QString kInseminations = QStringLiteral("Osemen");

// Every animal not culled (STATUS "I") takes its last birth date (DATUM_T,
// "#T "), the insemination date of its last birth (DATUM_O, "#TO "), its
// parity (RBR from PARITET, "#P "), then its last insemination whose finding
// does not begin with "NEG" or "-" (DATUM_O, "#O "); 0 where there is none.
data::Result writeLastEvents(data::Session &session, const RegisterProfile &profile,
                             const std::function<void(int done, int total)> &step = {});

} // namespace common::birthregister
