// Ovce's owner changes on every engine, written with the other small-ruminant
// program's (families/flock/tests/registry/flockownerchangecases.h): one
// sheep moved twice takes the lambings it bore and its production along (its
// sired lambs and another ewe's stay), its history gets each new owner's name
// and stops at 120 characters; a flock moves whole, its empty parent
// identifiers found under the first owner whatever the order of the tattoos;
// a blank, unknown or unchanged new owner moves nothing.

#include "sheeprows.h"

#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/tests/registry/flockownerchangecases.h"

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

struct OwnerChangeTraits : ovce_registry_test::RegistryTraits
{
    // No picker is registered: an unknown code shows the placeholder.
    static void ownerPickers(ui::ProcedureRegistry &) {}
};

FLOCK_OWNER_CHANGE_TESTS(OvceOwnerChange, OwnerChangeTraits);

TEST_P(OvceOwnerChange, OneSheepTakesItsLambingsAndProductionAndItsHistoryStopsAt120)
{
    oneAnimalTakesItsBirthsAndProductionAndItsHistoryStopsAt120(QString(), {}, {u"1/0003"_s, u"2/0001"_s, u"3/0001"_s});
}

TEST_P(OvceOwnerChange, FlockMovesWholeWithParentsFoundWhateverTheirOrder)
{
    wholeFlockMoves({.addOwn =
                         [this] {
                             addAnimal(u"RS13"_s, u"950"_s, u"0001"_s, {}, [](Ovce &o) {
                                 o.TETOVIR_M = u"900"_s;
                                 o.M_ID = u"RS77"_s;
                             });
                         },
                     .animals = {u"RS10/0002/RS12/RS11/Vlasnik 0001,"_s, u"RS11/0002///Vlasnik 0001,"_s,
                                 u"RS12/0002///Vlasnik 0001,"_s, u"RS13/0002/RS77//Vlasnik 0001,"_s,
                                 u"RS14/0003///"_s}});
}

} // namespace
