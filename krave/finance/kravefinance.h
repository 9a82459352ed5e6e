#pragma once
// Krave's finance profile: its own table names, the VAT field holding VAT,
// the invoice title changing on 1 May 2022, a ledger card and the QR slip.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

namespace krave {

const common::FinanceProfile &financeProfile();

// The organisation as the finance prints name it, from the program's settings
// ("NAZIVFIRME", "Adresa", "Mesto", "Telefoni", "PIB", "MaticniBrojOOO",
// "TekuciRacun", "EPPDV"); outside the VAT system without an EPPDV number.
common::FinanceOrganisation financeOrganisation();

} // namespace krave
