#include "govedarequestprofile.h"

#include "families/cattle/requests/requestfills.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"

namespace goveda {

// The cattle request over Goveda's line table, whose columns beyond the named
// ones (the four linear scores) come from GRLA's same-named columns.
common::requests::RequestProfile govedaRequestProfile(const data::Dialect &d)
{
    return cattle::requestProfile(d, ZAHTEVHBS::def(), GRLA::def());
}

} // namespace goveda
