/*
 * Keeps no office here: reading and setting both forward to the common flock register.
 */
#include "registerentry.h"

#include "families/flock/calvingregister/flockregister.h"

namespace ovce {

QString registerOffice()
{
    return common::flockRegisterOffice();
}

void setRegisterOffice(const QString &office)
{
    common::setFlockRegisterOffice(office);
}

} // namespace ovce
