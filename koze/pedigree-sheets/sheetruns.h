#pragma once
// The tables Koze's runs of many certificates read: the goat register with
// its owners, places, offices and breeds, the extract lines, the herd-book
// requests with their lines and owner lines, the pedigree orders with their
// items; and where the extract's run finds its rows and the files go.

#include "families/flock/certificates/flocklineruns.h"

#include "koze_dict/tables/IZVSTAV.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PEDO_N.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "koze_dict/tables/ZAHTEVHB.h"
#include "koze_dict/tables/ZAHTEVHBS.h"
#include "koze_dict/tables/ZAHTEVHBV.h"

namespace koze {

struct GoatRunTables
{
    using Animals = Ovce;
    using Owners = VLASNICI;
    using Places = MESTA;
    using Offices = Sluzbe;
    using Breeds = Rase;
    using ExtractLines = IZVSTAV;
    using Requests = ZAHTEVHB;
    using RequestLines = ZAHTEVHBS;
    using RequestOwners = ZAHTEVHBV;
    using Orders = PEDO_N;
    using OrderItems = PEDO;
};

common::FlockLineRunSetup goatLineRunSetup();

} // namespace koze
