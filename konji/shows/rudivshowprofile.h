#pragma once
// Rudiv's shows over the engine of common/shows: the heads (SMOTRAN) and
// rows (SMOTRAS) of a show, filled from the horse register and numbered per
// head and per regional organisation and breed.

#include "ownerheads.h"

namespace rudiv {

OwnerHeadProfile showProfile();

// The breed's commission-record form code (RASE.IZBORSMOTRE), compared as
// written with trailing blanks ignored.
enum class ShowForm { Unknown, FullHalf, NoniusDbk, Lipizzaner, Donkey, HeadCount };
ShowForm showFormOf(const QString &code);

} // namespace rudiv
