#include "families/cattle/owners/owneroptions.h"

#include <QtCore/QMutex>

namespace cattle {
using namespace ::common;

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

} // namespace cattle
