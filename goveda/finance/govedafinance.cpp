/*
 * Supplies Goveda's finance profile and organisation details by taking the cattle family's
 * versions and laying Goveda's own choices over them.
 */
#include "govedafinance.h"

#include "families/cattle/finance/financefills.h"
#include "goveda/frame/govedaprofile.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/VLASNICI.h"

namespace goveda {

const common::FinanceProfile &financeProfile()
{
    // The lambda runs once, on the first call; later callers share the same constant profile.
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p = cattle::financeProfile<GRLA, VLASNICI>();
        p.ledgerCard = true;
        p.qrSlip = false;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    return cattle::financeOrganisation(
        {settings::kOrganisationName, "ADRESA", "MESTO", "TELEFONI", settings::kRegistrationNumber, "RACUN"});
}

} // namespace goveda
