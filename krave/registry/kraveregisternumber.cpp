/*
 * Both calls add only the cow profile and pass on the shared register numbering's result, an error
 * included, as it is.
 */
#include "kraveregisternumber.h"

#include "families/cattle/dictionary/cowprofile.h"

#include "platform/data/error.h"

namespace krave {

data::Result RegisterNumber::insertAnimal(data::Session &session)
{
    return common::RegisterNumber::insertAnimal(session, cowProfile());
}

data::Result RegisterNumber::peek(data::Session &session, int *number)
{
    return common::RegisterNumber::peek(session, cowProfile(), number);
}

} // namespace krave
