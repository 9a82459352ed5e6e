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
    addAnimal(u"RS10"_s, u"001"_s, u"0001"_s, {}, [](Ovce &o) { o.TETOVIR_M = u"900"_s; o.TETOVIR_O = u"100"_s; });
    addAnimal(u"RS11"_s, u"100"_s, u"0001"_s);
    addAnimal(u"RS12"_s, u"900"_s, u"0001"_s);
    addAnimal(u"RS13"_s, u"950"_s, u"0001"_s, {}, [](Ovce &o) { o.TETOVIR_M = u"900"_s; o.M_ID = u"RS77"_s; });
    addAnimal(u"RS14"_s, u"900"_s, u"0003"_s);   // the same tattoo under another owner
    addBirth([](PJAG &p) { p.TETOVIR = u"L1"_s; });
    addBirth([](PJAG &p) { p.TETOVIR = u"L2"_s; p.SH_VLASNIKA = u"0003"_s; });
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) { p.ACS = u"RS99"_s; p.SH_VLASNIKA = u"0001"_s; }));

    change(u"PromenaVlasnika"_s, u"0001"_s, u"0002"_s);
    EXPECT_EQ(shownMessages(), QStringList{});
    EXPECT_EQ(rows(u"SELECT ACS, SH_VLASNIKA, M_ID, O_ID, PROMENEVLASNIKA FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"RS10/0002/RS12/RS11/Vlasnik 0001,"_s, u"RS11/0002///Vlasnik 0001,"_s,
                           u"RS12/0002///Vlasnik 0001,"_s, u"RS13/0002/RS77//Vlasnik 0001,"_s, u"RS14/0003///"_s}));
    EXPECT_EQ(rows(u"SELECT RECNO, SH_VLASNIKA FROM {PJAG} ORDER BY RECNO"_s), (QStringList{u"1/0002"_s, u"2/0003"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0002"_s});
}

} // namespace
