#pragma once
// Ovce's records and words for the flock request of common/requests.

#include "ovce_dict/tables/HBBROJ.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBS.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

#include "families/flock/requests/flockprofile.h"

namespace ovce::herdbook {

struct SheepRequests
{
    using ZAHTEVHB = ovce::ZAHTEVHB;
    using ZAHTEVHBV = ovce::ZAHTEVHBV;
    using ZAHTEVHBS = ovce::ZAHTEVHBS;
    using HBBROJ = ovce::HBBROJ;
    using Animal = ovce::Ovce;
    using Births = ovce::PJAG;
    using VLASNICI = ovce::VLASNICI;
    using MESTA = ovce::MESTA;
    using Sluzbe = ovce::Sluzbe;

    static common::requests::FlockTables tables();
    static QString requestTitle(bool oneOwner);
    static QString letterTitle();
    static QString summaryTitle();
    static QString numbersTitle();
    static QString periodSwitch();
};

} // namespace ovce::herdbook
