/*
 * Maps the sheep's table records to the role names the shared flock profile is written against,
 * and keeps the profile made from them as one instance.
 */
#include "extractprofile.h"

#include "families/flock/extracts/flockprofile.h"

#include "ovce_dict/tables/EIZVODO.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVODI_OVERENI.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace ovce::extracts {

namespace {

// The member names are the contract with the template: a role it uses that is not named here stops
// the build.
struct SheepTables
{
    using Animals = Ovce;
    using Owners = VLASNICI;
    using Places = MESTA;
    using Offices = Sluzbe;
    using Holdings = HIDOVI;
    using OrderHead = IZVNAL;
    using OrderLines = IZVSTAV;
    using Sent = EIZVODO;
    using Certified = IZVODI_OVERENI;
};

} // namespace

const common::extracts::ExtractProfile &extractProfile()
{
    // Initialised once, on the first call.
    static const common::extracts::ExtractProfile profile =
        common::extracts::flockExtractProfile<SheepTables>(QStringLiteral("M"));
    return profile;
}

} // namespace ovce::extracts
