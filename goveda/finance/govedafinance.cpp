#include "govedafinance.h"

#include "families/cattle/financefills.h"
#include "goveda/frame/govedaprofile.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/ui/appstate.h"

namespace goveda {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p = common::cattle::financeProfile<GRLA, VLASNICI>();
        p.ledgerCard = true;
        p.qrSlip = false;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    const auto setting = [](const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); };
    common::FinanceOrganisation o;
    o.name = setting(settings::kOrganisationName);
    o.address = setting("ADRESA");
    o.place = setting("MESTO");
    o.phones = setting("TELEFONI");
    o.taxNumber = setting("PIB");
    o.registrationNumber = setting(settings::kRegistrationNumber);
    o.account = setting("RACUN");
    o.vatNumber = setting("EPPDV");
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

} // namespace goveda
