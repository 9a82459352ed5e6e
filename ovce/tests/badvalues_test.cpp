// Dates and numbers that do not read, typed into Ovce's animal form, the first births'
// marking dialog and the period window, then into the lambing and owner forms,
// the program started as its main starts it: each is refused naming the field,
// and nothing is stored.

#include "programbadvalues.h"

#include "families/flock/tests/frame/flockbadvaluecases.h"
#include "families/flock/tests/frame/flocksavefailurecase.h"

namespace {

using OvceBadValues = programtest::ProgramBadValues;

TEST_F(OvceBadValues, EachIsRefusedNamingTheFieldAndNothingIsStored)
{
    expectRefused(flocktest::flockBadValues());
}

// The lambing form (its birth date checked as it is left), a weight and a
// register number, and the owner form's contract date and Kvirn code.
TEST_F(OvceBadValues, TheLambingAndOwnerFormsRefuseThemNamingTheField)
{
    expectRefused({
        {"UpdateJagnjenja", "DATUM", "31.02.2025",
         "DATUM: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateJagnjenja", "TEZINA", "3,5kg",
         "TEZINA: „3,5kg“ nije ispravan broj: znak „k“ polje ne prima."},
        {"UpdateJagnjenja", "BROJ REG.", "1 2",
         "BROJ REG.: „1 2“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"UpdateVLASNICI", "Datum ugovora", "31.04.2025",
         "Datum ugovora: „31.04.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateVLASNICI", "KVIRN:", "12a", "KVIRN: „12a“ nije ispravan broj: znak „a“ polje ne prima."},
    });
}

// A new animal the database refuses with no words of the data layer's own.
TEST_F(OvceBadValues, ARefusedSaveIsToldInSerbianAndKeepsWhatWasTyped)
{
    flocktest::expectRefusedSaveToldInSerbian(uitest::windowCallOn(session, start->frame()), *messages);
}

} // namespace
