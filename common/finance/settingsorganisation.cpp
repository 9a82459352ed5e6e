/*
 * Reads the organisation's details from the program's settings, each trimmed of spaces, into the
 * record the prints take.
 */
#include "invoiceprint.h"

#include "platform/ui/appstate.h"

namespace common {

FinanceOrganisation settingsFinanceOrganisation()
{
    const auto setting = [](const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); };
    FinanceOrganisation o;
    o.name = setting("NAZIVFIRME");
    o.address = setting("ADRESA");
    o.place = setting("MESTO");
    o.phones = setting("TELEFONI");
    o.taxNumber = setting("PIB");
    o.registrationNumber = setting("MATICNIBROJ");
    o.account = setting("TEKUCIRACUN");
    o.vatNumber = setting("EPPDV");
    // Trimming came first, so an `EPPDV` of spaces alone counts as empty and gives false.
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

} // namespace common
