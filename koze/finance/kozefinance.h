#pragma once
// Koze's finance profile and traits for the shared finance windows: the
// goats' own finance tables (`K_FAKTURE`, `K_STAVKEF`, `K_USLUGE`,
// `K_FPROMENE`, `K_FNALOG`, `K_NUPLAT`, `K_SUPLAT`) under their labels, the
// flock programs' profile over the goat register (a culling date ends a goat's
// count, yearlings are the young ones) and the letters merged case-sensitive,
// each marker in turn over the whole text.

#include "families/flock/finance/flockfinance.h"

#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FNALOG.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/FSTANJA.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/NUPLAT.h"
#include "koze_dict/tables/STAVKEF.h"
#include "koze_dict/tables/STUPLAT.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/Usluge.h"
#include "koze_dict/tables/VLASNICI.h"

namespace common {
class TemplateMerge;
}

namespace koze {

const common::FinanceProfile &financeProfile();

// The letters' rule: the markers matched with their letter case, anywhere in
// the text, one after another in the order of the balance letter.
const common::TemplateMerge &letterMerge();

struct KozeFinance : flock::FlockFinance<KozeFinance, FAKTURE, FPROMENE, FNALOG, STAVKEF, Usluge, VLASNICI, NUPLAT, STUPLAT,
                                          FSTANJA, MESTA, Sluzbe>
{
    // The services' list prints them ("ISPIS", a procedure not defined).
    static constexpr bool servicesPrint = true;
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static const common::TemplateMerge &letterMerge() { return koze::letterMerge(); }
};

} // namespace koze
