/*
 * Builds the sheep's report tables and request profile once each, on first use, and hands out
 * references to them. The profile is made from the tables, so asking for it first builds both.
 */
#include "builders.h"

#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIOKZ.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EISPAR_O.h"
#include "ovce_dict/tables/IZLUCENO.h"

namespace ovce::ereports {

const flock::ereports::SmallRuminantTables &tables()
{
    // Initialised once, even when first calls come from several threads; the reference stays good
    // until static objects are destroyed at exit.
    static const flock::ereports::SmallRuminantTables t = [] {
        flock::ereports::SmallRuminantTables d =
            flock::ereports::flockSmallRuminantTables<EIOKP, EIREGO, EIOKZ, EIIZLUCEN_O, EISPAR_O, IZLUCENO>();
        // Set on the local copy, since the shared result is const once the lambda returns.
        d.commissionYield = {common::ereports::source("VUNA", "k.VUNA_MLEKO")};
        return d;
    }();
    return t;
}

const flock::ereports::RequestProfile &requestProfile()
{
    static const flock::ereports::RequestProfile profile = [] {
        flock::ereports::RequestProfile p = flock::ereports::smallRuminantProfile(QStringLiteral("Ovce"), tables());
        // The production control's error text begins with the platform's text of
        // the error, the other kinds' with its code.
        for (flock::ereports::RequestKind &kind : p.kinds)
            if (kind.code == QStringLiteral("1"))
                kind.errorLead = common::ereports::SendTexts::ErrorLead::PlatformText;
        return p;
    }();
    return profile;
}

} // namespace ovce::ereports
