#include "requestprofile.h"

#include "common/requests/standardprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/ZAHTEVHBS.h"

namespace krave::herdbook {

// Krave's requests are the cattle programs' standard profile on Krave's line
// and animal tables.
common::requests::RequestProfile requestProfile(const data::Dialect &dialect)
{
    return common::requests::standardRequestProfile(dialect, ZAHTEVHBS::def(), GRLA::def());
}

} // namespace krave::herdbook
