#pragma once
// Goveda's finance profile: the finance tables under the labels Krave uses
// (their SQL names carry the prefix TOV_), the VAT field holding VAT, the
// invoice title changing on 1 May 2022, a ledger card, no QR slip, and the
// slips counting cows and heifers with Krave's words.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

namespace goveda {

const common::FinanceProfile &financeProfile();

// The organisation as the finance prints name it, from the settings the
// program read at its start (rows 2, 3, 4, 7, 8, 1, 10 and 9).
common::FinanceOrganisation financeOrganisation();

} // namespace goveda
