#pragma once
// Svinje's finance profile and traits for the shared invoice windows: the
// invoices, their items and the services under Svinje's own S_ tables, the
// invoice's VAT field holding its net total, invoice numbers typed, no
// postings, ledger card, slips or QR code.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

#include "svinje_dict/tables/Fakture.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/StavkeF.h"
#include "svinje_dict/tables/Usluge.h"
#include "svinje_dict/tables/VLASNICI.h"

namespace svinje {

const common::FinanceProfile &financeProfile();

// The organisation as the invoice prints name it, from the settings rows the
// program reads at its start (common::settingsFinanceOrganisation()).
common::FinanceOrganisation financeOrganisation();

struct SvinjeFinance
{
    using Fakture = svinje::Fakture;
    using StavkeF = svinje::StavkeF;
    using Usluge = svinje::Usluge;
    using VLASNICI = svinje::VLASNICI;
    using MESTA = svinje::MESTA;
    // The services' list prints them ("ISPIS", a procedure not defined).
    static constexpr bool servicesPrint = true;
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static common::FinanceOrganisation organisation() { return financeOrganisation(); }
};

} // namespace svinje
