#pragma once
// The organisation's link to the central registry as the program's start found
// it: the organisation's number there (0: not registered) and whether the
// registry could be reached. One copy for the program, set once the database
// is open and read by the owner lists' colours and the actions that write to
// the registry. Guarded by a lock, so a worker may read it.

#include <QtCore/QtGlobal>

namespace common {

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

} // namespace common
