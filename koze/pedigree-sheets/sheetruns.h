#pragma once
// Koze's runs of many certificates read its tables (koze/dictionary/kozetables.h):
// the goat register with its owners, places, offices and breeds, the extract lines,
// the herd-book requests and the pedigree orders; here is where the extract's run
// finds its rows and the files go.

#include "families/flock/certificates/flocklineruns.h"

#include "koze/dictionary/kozetables.h"

namespace koze {

flock::FlockLineRunSetup goatLineRunSetup();
// The two runs over an owner's goats and the whole register: their title, and
// the warning icon of their question whether to stop.
flock::FlockSheetRunWords goatSheetRunWords();

} // namespace koze
