/*
 * Holds one process-wide profile, default-made on first use; setProfile() assigns over it in
 * place.
 */
#include "profile.h"

namespace common {

namespace {

Profile &current()
{
    static Profile p;
    return p;
}

} // namespace

const Profile &profile()
{
    return current();
}

void setProfile(const Profile &profile)
{
    current() = profile;
}

} // namespace common
