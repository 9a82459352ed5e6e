#pragma once
// Krave's finance profile: its own table names, the VAT field holding VAT,
// the invoice title changing on 1 May 2022, a ledger card and the QR slip.

#include "common/finance/financeprofile.h"

namespace krave {

const common::FinanceProfile &financeProfile();

} // namespace krave
