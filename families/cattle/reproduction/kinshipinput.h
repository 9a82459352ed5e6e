#pragma once
// What a service form hands to the kinship rules: the bull typed, the
// animal's sire, the sire of her dam and the dam's sire kept on the animal.
// The animal is the session's buffer of the profile's animal table; the dam
// is the buffer of its dams alias as the caller left it, read again when it
// holds another animal, so a list that does not load the dam still gets the
// dam's-sire warning.

#include "families/cattle/reproduction/breedingrules.h"
#include "families/cattle/reproduction/reproductionprofile.h"

namespace data { class Session; }

namespace cattle {

// Needs the animals' table, dams alias, identifier key, identifier, dam and
// sire (the dam's sire kept on the animal where the program keeps one); with
// one of them unfilled, the input holds the bull alone.
KinshipInput kinshipInputOf(data::Session &session, const ReproductionAnimals &animals, const QString &bull);

} // namespace cattle
