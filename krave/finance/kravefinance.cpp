#include "kravefinance.h"

#include "families/cattle/financefills.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/ui/appstate.h"

namespace krave {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p = common::cattle::financeProfile<GRLA, VLASNICI>();
        p.qrSlip = true;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    const auto setting = [](const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); };
    common::FinanceOrganisation o;
    o.name = setting("NAZIVFIRME");
    o.address = setting("Adresa");
    o.place = setting("Mesto");
    o.phones = setting("Telefoni");
    o.taxNumber = setting("PIB");
    o.registrationNumber = setting("MaticniBrojOOO");
    o.account = setting("TekuciRacun");
    o.vatNumber = setting("EPPDV");
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

} // namespace krave
