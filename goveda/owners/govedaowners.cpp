/*
 * Describes this program's owners to the shared owner engine: the cattle family's profile is the
 * starting point, and this program's own values are then set over it.
 */
#include "govedaowners.h"

#include "families/cattle/owners/ownerfills.h"

#include "goveda_dict/tables/FPromene.h"
#include "goveda_dict/tables/Fakture.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/VLASNICI.h"

namespace goveda {

const common::OwnerProfile &ownerProfile()
{
    // Built on the first call and kept for the life of the program, so the returned reference may
    // be held.
    static const common::OwnerProfile profile = [] {
        using V = VLASNICI::Field;
        common::OwnerProfile p = cattle::ownerProfile<VLASNICI, GRLA>(QStringLiteral("Goveda"));
        p.speciesFlags = {V::GOVEDA};
        p.inactiveColour = 0xC0C0C0;
        p.overdueColour = 0xFF0000;
        p.overdueDays = 32;
        p.cullsOnDeactivation = true;
        p.invoices = common::ownerRowsOf<Fakture>();
        p.postings = common::ownerRowsOf<FPromene>();
        return p;
    }();
    return profile;
}

} // namespace goveda
