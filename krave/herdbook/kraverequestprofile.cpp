#include "kraverequestprofile.h"

#include "families/cattle/requests/requestfills.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/ZAHTEVHBS.h"

namespace krave::herdbook {

// The cattle request over Krave's line table, whose columns beyond the named
// ones (the linear traits) come from GRLA's same-named columns.
common::requests::RequestProfile requestProfile(const data::Dialect &d)
{
    return cattle::requestProfile(d, ZAHTEVHBS::def(), GRLA::def());
}

} // namespace krave::herdbook
