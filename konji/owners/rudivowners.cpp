/*
 * Adapts the shared linked-owner profile to Rudiv by naming its horse, invoice and posting tables,
 * and reads the stored registry flag from the application settings.
 */
#include "rudivowners.h"

#include "konji/frame/rudivprofile.h"

#include "common/owners/linkedownerprofile.h"

#include "rudiv_dict/tables/FPromene.h"
#include "rudiv_dict/tables/Fakture.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/ui/appstate.h"

namespace rudiv {

const common::OwnerProfile &ownerProfile()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const common::OwnerProfile profile = [] {
        using K = KONJI::Field;
        common::OwnerProfile p = common::linkedOwnerProfile<VLASNICI>(QStringLiteral("Rudiv"));
        p.animals = &KONJI::def();
        p.animalId = K::MIKROCIP;
        p.animalOwner = K::SH_VLASNIKA;
        p.status = K::STATUS_GRLA;
        p.cullingDate = K::DATUM_IZLUCENJA;
        p.culledStatus = QStringLiteral("I");
        p.cullsOnDeactivation = false;
        p.invoices = common::ownerRowsOf<Fakture>();
        p.postings = common::ownerRowsOf<FPromene>();
        return p;
    }();
    return profile;
}

bool centralReached()
{
    // Compared as trimmed text, not as a number: " 1 " counts as reached, while "0", "01" or an
    // empty setting does not.
    return ui::AppState::instance().setting(QLatin1String(settings::kCentralReached)).trimmed() == QLatin1String("1");
}

} // namespace rudiv
