/*
 * Keeps one set of print options in the application state and lets callers read or replace it only
 * as a whole, under one mutex.
 */
#include "families/cattle/owners/owneroptions.h"

#include "platform/ui/appstate.h"

#include <QtCore/QMutex>

namespace cattle {

namespace {

QMutex ownerOptionsLock;
OwnerOptions &keptOwnerOptions()
{
    return ui::AppState::instance().keptInput<OwnerOptions>(QStringLiteral("owners.ownerOptions"));
}

} // namespace

OwnerOptions ownerOptions()
{
    QMutexLocker lock(&ownerOptionsLock);
    // The copy is made before the lock is released.
    return keptOwnerOptions();
}

void setOwnerOptions(const OwnerOptions &value)
{
    QMutexLocker lock(&ownerOptionsLock);
    keptOwnerOptions() = value;
}

} // namespace cattle
