// Dates and numbers that do not read, typed into Koze's goat form, the first births'
// marking dialog and the period window, the program started as its main
// starts it: each is refused naming the field, and nothing is stored.

#include "programbadvalues.h"

#include "families/flock/tests/frame/flockbadvaluecases.h"
#include "families/flock/tests/frame/flocksavefailurecase.h"

namespace {

using KozeBadValues = programtest::ProgramBadValues;

TEST_F(KozeBadValues, EachIsRefusedNamingTheFieldAndNothingIsStored)
{
    expectRefused(flocktest::flockBadValues());
}

// A new animal the database refuses with no words of the data layer's own.
TEST_F(KozeBadValues, ARefusedSaveIsToldInSerbianAndKeepsWhatWasTyped)
{
    flocktest::expectRefusedSaveToldInSerbian(uitest::windowCallOn(session, start->frame()), *messages);
}

} // namespace
