// The horses' holdings: an owner's holdings with the write of a changed
// identifier into his horses, and the fill of the missing identifiers, over
// common/registry's holding windows with the horse register as the animals.

#include "holdings.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/registry/holdingwindows.h"

namespace rudiv {

namespace {

// The horse register as the holding batches see it: the microchip, the owner
// and the holding identifier.
const common::AnimalProfile &horses()
{
    static const common::AnimalProfile kind = [] {
        common::AnimalProfile k;
        k.dictionary = &dictionary();
        k.animals = &KONJI::def();
        k.identifierKey = KONJI::Key::PK_MIKROCIP;
        k.identifier = KONJI::Field::MIKROCIP;
        k.owner = KONJI::Field::SH_VLASNIKA;
        k.holding = KONJI::Field::HID;
        return k;
    }();
    return kind;
}

common::HoldingTables holdingTables()
{
    common::HoldingTables t;
    t.owners = &VLASNICI::def();
    t.ownerCode = VLASNICI::Field::SH_VLASNIKA;
    t.ownerHolding = VLASNICI::Field::HID;
    t.ownerHoldingAddress = VLASNICI::Field::HIDADRESA;
    t.holdings = &HIDOVI::def();
    t.holdingOwner = HIDOVI::Field::SH_VLASNIKA;
    t.holdingId = HIDOVI::Field::HID;
    t.holdingAddress = HIDOVI::Field::HIDADRESA;
    t.holdingPlace = HIDOVI::Field::HIDMESTO;
    return t;
}

} // namespace

void Internal::registerHoldings(ui::ProcedureRegistry &registry)
{
    common::registerHoldingWindows<HIDOVI, VLASNICI>(registry, horses(), holdingTables());
}

} // namespace rudiv
