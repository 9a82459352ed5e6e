/*
 * Returns the standard request profile for the ZAHTEVHBS and GRLA table definitions, with nothing
 * changed in it.
 */
#include "requestprofile.h"

#include "common/requests/standardprofile.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"

namespace goveda {

common::requests::RequestProfile govedaRequestProfile(const data::Dialect &dialect)
{
    return common::requests::standardRequestProfile(dialect, ZAHTEVHBS::def(), GRLA::def());
}

} // namespace goveda
