/*
 * Binds the sheep wording and tables of SheepRequests to the shared flock templates: both profile
 * functions only pass their arguments on, so sheep texts and table names change in the traits
 * while the steps of a request stay in the flock layer.
 */
#include "ovcerequestprofile.h"

#include "requesttraits.h"

using namespace Qt::StringLiterals;

namespace ovce::herdbook {

// The flag is ignored: both values give the letter's title.
QString SheepRequests::requestTitle(bool) { return letterTitle(); }
QString SheepRequests::letterTitle() { return u"ЗАХТЕВ ЗА УПИС ГРЛА У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ ОВАЦА,РАСЕ"_s; }
QString SheepRequests::summaryTitle() { return u"SPECIFIKACIJA PREDATIH ZAHTEVA ZA UPIS GRLA (OVACA) U GME"_s; }
QString SheepRequests::numbersTitle() { return u"OVCE HB BROJEVI"_s; }
QString SheepRequests::periodSwitch() { return u"Samo za grla koja su se prvi put jagnjila/jarila u zadatom periodu"_s; }

common::requests::RequestProfile requestProfile(const data::Dialect &d, RequestKind kind, bool oneOwner)
{
    return flock::requests::flockTraitsProfile<SheepRequests>(d, kind, oneOwner);
}

flock::requests::RegistryProfile registryProfile()
{
    return flock::requests::flockRegistryProfile(SheepRequests::tables());
}

} // namespace ovce::herdbook
