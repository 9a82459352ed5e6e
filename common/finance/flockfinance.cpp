/*
 * Fills the two plain structs the finance code is driven by: a profile built from the caller's
 * animal fields and fixed choices, and the organisation's details read from the application's
 * settings.
 */
#include "flockfinance.h"

#include "platform/ui/appstate.h"

namespace common {

FinanceProfile flockFinanceProfile(const FlockAnimals &animals)
{
    // Whatever is not assigned below keeps the default FinanceProfile gives it.
    FinanceProfile p;
    p.ledgerCard = true;
    p.qrSlip = false;
    p.animals.table = animals.table;
    p.animals.owner = animals.owner;
    p.animals.young = animals.yearling;
    p.culledDay = animals.culledDay;
    p.everyActiveOwnerCharged = true;
    p.adultWord = QStringLiteral("krava");
    p.youngWord = QStringLiteral("junica");
    p.purposeAdultWord = QStringLiteral("ovaca");
    p.purposeYoungWord = QStringLiteral("siljezadi");
    p.cardOwnerPicker = QStringLiteral("BrowseVLASNICI");
    p.periodDialog = QStringLiteral("OdDoDatuma");
    p.reportFailedLetters = true;
    p.invoiceWithSlipIsInvoice = true;
    return p;
}

FinanceOrganisation settingsFinanceOrganisation()
{
    // Trimmed here for every field, so a setting of blanks counts as empty.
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
    // Must follow the line that fills vatNumber: "  " trims to empty, gives false, and the
    // invoice's foot then prints the name with "NIJE U SISTEMU PDVa!".
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

} // namespace common
