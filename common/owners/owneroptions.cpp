/*
 * Keeps one OwnerOptions for the whole process behind a mutex; callers get and set whole copies,
 * never a reference.
 */
#include "owneroptions.h"

#include <QtCore/QMutex>

namespace common {

namespace {

QMutex ownerOptionsLock;
OwnerOptions ownerOptionsValue;

} // namespace

OwnerOptions ownerOptions()
{
    QMutexLocker lock(&ownerOptionsLock);
    return ownerOptionsValue;
}

void setOwnerOptions(const OwnerOptions &value)
{
    QMutexLocker lock(&ownerOptionsLock);
    ownerOptionsValue = value;
}

} // namespace common
