/*
 * Binds the shared identifier change to the cow profile; the base class does the work and its
 * result passes back unchanged.
 */
#include "kraveanimalidchange.h"

#include "families/cattle/dictionary/cowprofile.h"

namespace krave {

AnimalIdChange::Result AnimalIdChange::rename(data::Session &session, const QString &oldId, const QString &newId,
                                              qint32 today)
{
    return common::AnimalIdChange::rename(session, cowProfile(), oldId, newId, today);
}

} // namespace krave
