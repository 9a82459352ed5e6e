/*
 * Forwards both calls to the common register-number code, adding only this program's species, and
 * returns its result unchanged.
 */
#include "registernumber.h"

#include "krave/dictionary/species.h"

#include "platform/data/error.h"

namespace krave {

data::Result RegisterNumber::insertAnimal(data::Session &session)
{
    return common::RegisterNumber::insertAnimal(session, species());
}

data::Result RegisterNumber::peek(data::Session &session, int *number)
{
    return common::RegisterNumber::peek(session, species(), number);
}

} // namespace krave
