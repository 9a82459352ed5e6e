#pragma once
// Krave's finance profile: its own table names, the VAT field holding VAT,
// the invoice title changing on 1 May 2022, a ledger card and the QR slip.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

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
struct KraveFinance
{
    using Fakture = krave::Fakture;
    using FPromene = krave::FPromene;
    using FNalog = krave::FNalog;
    using StavkeF = krave::StavkeF;
    using Usluge = krave::Usluge;
    using VLASNICI = krave::VLASNICI;
    using NUPLAT = krave::NUPLAT;
    using STUPLAT = krave::STUPLAT;
    // The services' list prints them ("ISPIS", a procedure not defined).
    static constexpr bool servicesPrint = true;
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static common::FinanceOrganisation organisation() { return financeOrganisation(); }
};

} // namespace krave
