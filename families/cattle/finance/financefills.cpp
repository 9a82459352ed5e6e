/*
 * Reads an organisation's data from the application settings into the record the finance prints
 * take, trimming each value.
 */
#include "families/cattle/finance/financefills.h"

#include "platform/ui/appstate.h"

namespace cattle {
using namespace ::common;

common::FinanceOrganisation financeOrganisation(const OrganisationSettings &names)
{
    const auto setting = [](const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); };
    common::FinanceOrganisation o;
    o.name = setting(names.name);
    o.address = setting(names.address);
    o.place = setting(names.place);
    o.phones = setting(names.phones);
    o.taxNumber = setting("PIB");
    o.registrationNumber = setting(names.registrationNumber);
    o.account = setting(names.account);
    o.vatNumber = setting("EPPDV");
    // Blanks alone trim to nothing, so such a VAT number also leaves the organisation outside the
    // VAT system.
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

} // namespace cattle
