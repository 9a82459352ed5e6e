#pragma once
// Krave's finance profile: its own table names, the VAT field holding VAT,
// the invoice title changing on 1 May 2022, a ledger card and the QR slip.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"
#include "families/cattle/finance/financefills.h"

#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/NUPLAT.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

namespace krave {

const common::FinanceProfile &financeProfile();

// The organisation as the finance prints name it, from the program's settings
// ("NAZIVFIRME", "Adresa", "Mesto", "Telefoni", "PIB", "MaticniBrojOOO",
// "TekuciRacun", "EPPDV"); outside the VAT system without an EPPDV number.
common::FinanceOrganisation financeOrganisation();

// Krave's record types and profile for the shared finance windows.
using KraveFinance = cattle::FinanceRecords<Fakture, FPromene, FNalog, StavkeF, Usluge, VLASNICI, NUPLAT, STUPLAT,
                                                    &financeProfile, &financeOrganisation>;

} // namespace krave
