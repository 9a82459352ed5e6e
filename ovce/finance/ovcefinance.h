#pragma once
// Ovce's finance profile and traits for the shared finance windows: the
// finance tables under their labels (the price list is the shared `USLUGE`),
// the VAT field holding VAT, one invoice title, a ledger card whose unknown
// owner opens the owners' list, no QR slip, the period dialog `OdDoDatuma`,
// and the slips charging every active owner's live sheep (a culling date
// ends a sheep's count; yearlings are the young ones) with "ovaca" and
// "siljezadi" in the purpose line and the form's "krava:" and "junica:".

#include "families/flock/finance/flockfinance.h"

#include "ovce_dict/tables/FAKTURE.h"
#include "ovce_dict/tables/FNALOG.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/FSTANJA.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/NUPLAT.h"
#include "ovce_dict/tables/STAVKEF.h"
#include "ovce_dict/tables/STUPLAT.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/USLUGE.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace common {
class TemplateMerge;
}

namespace ovce {

const common::FinanceProfile &financeProfile();

// The letters' rule: every marker as a whole word, letter case ignored.
const common::TemplateMerge &letterMerge();

// The organisation as the finance prints name it comes from the settings rows
// the program read at its start (rows 2, 3, 4, 7, 8, 1, 10 and 9); outside the
// VAT system without an EPPDV number.
struct OvceFinance : flock::FlockFinance<OvceFinance, FAKTURE, FPROMENE, FNALOG, STAVKEF, USLUGE, VLASNICI, NUPLAT, STUPLAT,
                                          FSTANJA, MESTA, Sluzbe>
{
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static const common::TemplateMerge &letterMerge() { return ovce::letterMerge(); }
};

} // namespace ovce
