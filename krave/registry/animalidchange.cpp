/*
 * Renames an animal's ID by handing the call to the common routine, with species() added to the
 * caller's arguments.
 */
#include "animalidchange.h"

#include "krave/dictionary/species.h"

namespace krave {

AnimalIdChange::Result AnimalIdChange::rename(data::Session &session, const QString &oldId, const QString &newId,
                                              qint32 today)
{
    return common::AnimalIdChange::rename(session, species(), oldId, newId, today);
}

} // namespace krave
