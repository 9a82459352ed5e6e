#pragma once
// Brings the place code of the animals, of their events and of their closed
// lactations into line with the owners' table (the owner's current place).

#include <QtCore/QStringList>

namespace data { class Session; }

namespace krave::reviews {

// Three statements, each on its own (a failure of one does not stop the next):
//   A  every animal whose owner exists gets the owner's place;
//   B  every event of an animal in the register whose own owner (the owner at
//      the time of the event) exists gets that owner's place and the animal's
//      current tattoo;
//   C  every closed lactation of an animal whose current owner exists gets that
//      owner, his place and the animal's tattoo.
// Returns the failures as the user is told them: the driver's code, the
// step's mark ("#A ", "#B ", "#C ") and the driver's text.
QStringList correctPlaces(data::Session &session);

} // namespace krave::reviews
