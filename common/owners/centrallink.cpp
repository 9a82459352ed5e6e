#include "centrallink.h"

#include <QtCore/QMutex>

namespace common {

namespace {

QMutex centralLinkLock;
CentralLink centralLinkValue;

} // namespace

CentralLink centralLink()
{
    QMutexLocker lock(&centralLinkLock);
    return centralLinkValue;
}

void setCentralLink(const CentralLink &link)
{
    QMutexLocker lock(&centralLinkLock);
    centralLinkValue = link;
}

} // namespace common
