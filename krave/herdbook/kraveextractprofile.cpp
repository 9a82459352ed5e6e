#include "kraveextractprofile.h"

#include "families/cattle/extracts/extractfills.h"
#include "krave_dict/tables/ZLaktac.h"
#include "krave_dict/tables/ZZIZVOD.h"

namespace krave::herdbook {

namespace {

using common::extracts::columnOf;
using common::extracts::labelOf;

// The cattle layout's map; Krave finds a dam outside the register by her first lactation,
// and its 300 extract's table keeps the owner, his holding number and address.
common::extracts::ExtractProfile cows()
{
    common::extracts::ExtractProfile p = cattle::extractProfile();
    const auto l = [](int field) { return columnOf(ZLaktac::def(), field); };
    p.lactations = {.table = labelOf(ZLaktac::def()), .animal = l(ZLaktac::Field::IDG), .number = l(ZLaktac::Field::RBR),
                    .sire = l(ZLaktac::Field::OTAC), .dam = l(ZLaktac::Field::IDM)};
    const auto z = [](int field) { return columnOf(ZZIZVOD::def(), field); };
    p.work300.owner = z(ZZIZVOD::Field::SH_VLASNIKA);
    p.work300.holdingNumber = z(ZZIZVOD::Field::BPG);
    p.work300.address = z(ZZIZVOD::Field::ADRESA);
    return p;
}

} // namespace

const common::extracts::ExtractProfile &extractProfile()
{
    static const common::extracts::ExtractProfile profile = cows();
    return profile;
}

} // namespace krave::herdbook
