/*
 * Fills one shared profile on first use, naming the VLASNICI columns by field constants.
 */
#include "svinjeowners.h"

#include "svinje_dict/tables/Fakture.h"
#include "svinje_dict/tables/VLASNICI.h"

namespace svinje {

const common::OwnerProfile &ownerProfile()
{
    // The lambda runs once, on the first call; later calls return the same object, so callers may
    // keep the reference.
    static const common::OwnerProfile profile = [] {
        using V = VLASNICI::Field;
        common::OwnerProfile p;
        p.program = QStringLiteral("Svinje");
        p.owners = &VLASNICI::def();
        p.code = V::SH_VLASNIKA;
        p.name = V::IME;
        p.place = V::SH_MESTA;
        p.inactive = V::NEAKTIVAN;
        // All three channels are 192, so RGB and BGR order give the same grey.
        p.inactiveColour = 0xC0C0C0;
        p.overdueDays = 0;
        p.cullsOnDeactivation = false;
        // The pigs' program keeps invoices and no postings.
        p.invoices = common::ownerRowsOf<Fakture>();
        return p;
    }();
    return profile;
}

} // namespace svinje
