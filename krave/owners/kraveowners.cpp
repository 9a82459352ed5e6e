/*
 * Builds the profile that tells the shared owners engine which tables, flags and dependent rows
 * belong to Krave's owners.
 */
#include "kraveowners.h"

#include "families/cattle/owners/ownerfills.h"

#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

namespace krave {

const common::OwnerProfile &ownerProfile()
{
    // Filled by the lambda on the first call and constant afterwards, so the returned reference
    // stays valid for callers to keep.
    static const common::OwnerProfile profile = [] {
        using V = VLASNICI::Field;
        using G = GRLA::Field;
        using Rows = common::OwnerProfile::AnimalRows;
        // The general cattle profile comes first; the assignments below then replace or add to it.
        common::OwnerProfile p = cattle::ownerProfile<VLASNICI, GRLA>(QStringLiteral("Krave"));
        p.speciesFlags = {V::GOVEDA, V::OVCEKOZE, V::SVINJE, V::KONJI};
        p.staysWithOwner = G::FLAG_PROMENA;
        // In each row the animal's column is followed by those of owner and place; -1 stands where
        // Osemen is given neither.
        p.animalRows = {
            {&Promene::def(), Promene::Field::IDG, Promene::Field::SH_VLASNIKA, Promene::Field::SH_MESTA, Rows::OnRequest},
            {&Osemen::def(), Osemen::Field::IDG, -1, -1, Rows::Never},
            {&ZLaktac::def(), ZLaktac::Field::IDG, ZLaktac::Field::SH_VLASNIKA, ZLaktac::Field::SH_MESTA, Rows::Always},
        };
        p.invoices = common::ownerRowsOf<Fakture>();
        p.postings = common::ownerRowsOf<FPromene>();
        return p;
    }();
    return profile;
}

} // namespace krave
