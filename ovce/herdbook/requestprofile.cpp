/*
 * Supplies the sheep register's table names and printed titles to the shared flock request code,
 * and builds from those tables the profiles that describe a request and the registry. The
 * functions below the titles only forward to common::requests, so the rules are kept there and the
 * names here.
 */
#include "requestprofile.h"

#include "requesttraits.h"

using namespace Qt::StringLiterals;

namespace ovce::herdbook {

common::requests::FlockTables SheepRequests::tables()
{
    return {.animals = u"Ovce"_s, .owners = u"VLASNICI"_s, .places = u"MESTA"_s, .offices = u"Sluzbe"_s,
            .breeds = u"Rase"_s, .holdings = u"HIDOVI"_s, .births = u"PJAG"_s, .head = u"ZAHTEVHB"_s,
            .ownerRows = u"ZAHTEVHBV"_s, .lines = u"ZAHTEVHBS"_s, .centralLines = u"HBBROJ"_s,
            .centralStatus = u"HBSTAT"_s, .registry = u"OVCEGOO"_s};
}

// One owner's print and the whole request carry the same title, so the flag is ignored; a change
// to letterTitle changes both prints.
QString SheepRequests::requestTitle(bool) { return letterTitle(); }
QString SheepRequests::letterTitle() { return u"ЗАХТЕВ ЗА УПИС ГРЛА У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ ОВАЦА,РАСЕ"_s; }
QString SheepRequests::summaryTitle() { return u"SPECIFIKACIJA PREDATIH ZAHTEVA ZA UPIS GRLA (OVACA) U GME"_s; }
QString SheepRequests::numbersTitle() { return u"OVCE HB BROJEVI"_s; }
QString SheepRequests::periodSwitch() { return u"Samo za grla koja su se prvi put jagnjila/jarila u zadatom periodu"_s; }

RequestKind kindOf(const QString &vrsta)
{
    return common::requests::flockKindOf(vrsta);
}

common::requests::RequestProfile requestProfile(const data::Dialect &d, RequestKind kind)
{
    return common::requests::flockRequestProfile(d, SheepRequests::tables(), kind);
}

common::requests::RegistryProfile registryProfile()
{
    return common::requests::flockRegistryProfile(SheepRequests::tables());
}

} // namespace ovce::herdbook
