#pragma once
// Krave's herd counts: the counts and the turnover of families/cattle/herdcounts over
// GRLA, VLASNICI, MESTA, Promene, Osemen and DANI into the work tables GODOBR
// ("#tmp_godobr1"), OBRTD ("#tmp_godobr2") and GODOBRG ("#zzz_tmp_godobr1");
// calves marked "P" left out per office, "9" per holding.

#include "families/cattle/herdcounts/herdcount.h"
#include "families/cattle/herdcounts/holdingwindow.h"
#include "families/cattle/herdcounts/officewindow.h"

namespace krave::reviews {

using cattle::herdcounts::ControlYear;
using cattle::herdcounts::controlYear;
using cattle::herdcounts::herdTotal;

// The work-table names the counts use.
inline constexpr const char *kOfficeCountTable = "#tmp_godobr1";
inline constexpr const char *kTurnoverTable = "#tmp_godobr2";
inline constexpr const char *kHoldingCountTable = "#zzz_tmp_godobr1";

// Krave's tables and values for the counts.
cattle::herdcounts::HerdCountProfile herdCountProfile();

// The count windows over that profile and the cattle layout's names: per
// office over the working year "Godina", the breed's code, the feeding days
// in nine places and the turnover's days with the four-digit year; per
// holding on the day "ODREDI DATUM" (IzaberiDan) leaves.
cattle::herdcounts::OfficeCountOptions officeCountOptions();
cattle::herdcounts::HoldingCountOptions holdingCountOptions();

class HerdCount : public cattle::herdcounts::HerdCount
{
public:
    explicit HerdCount(data::Session &session) : cattle::herdcounts::HerdCount(session, herdCountProfile()) {}
};

} // namespace krave::reviews
