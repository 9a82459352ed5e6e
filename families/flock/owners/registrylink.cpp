#include "registrylink.h"

#include <QtCore/QMutex>

namespace flock {

namespace {

QMutex registryLinkLock;
RegistryLink registryLinkValue;

} // namespace

RegistryLink registryLink()
{
    QMutexLocker lock(&registryLinkLock);
    return registryLinkValue;
}

void setRegistryLink(const RegistryLink &link)
{
    QMutexLocker lock(&registryLinkLock);
    registryLinkValue = link;
}

} // namespace flock
