#pragma once
// An owner change in the flock register, in one transaction each, the
// owner's history ("name, " appended, cut at the field's width) kept on every
// animal moved:
// - one animal: to the new owner with the births it bore under its old owner
//   (its tattoo as the dam's, its identifier as the dam) and its production
//   rows; the new owner's name goes into its history;
// - a whole flock: every animal of the first owner, every birth and
//   production row of his, the first owner's name into each history, and an
//   empty dam or sire identifier filled from the parent the first owner keeps
//   under the tattoo the animal names (looked up before anything moves, so
//   the order of the animals does not matter).
// Refused, with nothing written: a blank or unknown new owner, or the owner
// the animal (the flock) already has.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data {
class Session;
}

namespace flock {

struct FlockProfile;

// The refusals' texts.
QString blankNewOwnerText();
QString unknownNewOwnerText(const QString &code);
QString unchangedOwnerText();

// `rows`: the birth and production rows moved with it.
data::Result moveAnimalToOwner(data::Session &session, const FlockProfile &profile, const QString &id, const QString &to,
                               int *rows = nullptr);

// `moved`: the animals moved.
data::Result moveFlockToOwner(data::Session &session, const FlockProfile &profile, const QString &from, const QString &to,
                              int *moved = nullptr);

} // namespace flock
