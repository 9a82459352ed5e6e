#pragma once
// The organisation's link to the central registry as the program's start found
// it: the organisation's number there (0: not registered) and whether the
// registry could be reached. One copy for the program, set once the database
// is open and read by the owner lists' colours and the actions that write to
// the registry. Guarded by a lock, so a worker may read it.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QtGlobal>

namespace flock {

struct RegistryLink
{
    qint32 organisation = 0;
    bool reachable = false;

    // The registry takes writes: registered and reached at start.
    bool usable() const { return organisation != 0 && reachable; }
    bool operator==(const RegistryLink &) const = default;
};

RegistryLink registryLink();
void setRegistryLink(const RegistryLink &link);

// At the start, once the database is open: the link to the central registry
// as the owner windows read it, the organisation's registered number (the
// start's registration setting) and whether the registry's holdings `Holdings`
// open.
template<class Holdings>
void takeRegistryLink(data::Session &session, qint32 registeredNumber)
{
    data::TableAccess &holdings = session.access<Holdings>();
    const bool reachable = bool(holdings.open());
    if (reachable)
        holdings.close();
    setRegistryLink({registeredNumber, reachable});
}

} // namespace flock
