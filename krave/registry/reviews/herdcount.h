#pragma once
// Krave's herd counts: the counts and the turnover of common/herdcounts with
// its default profile (the work tables "#tmp_godobr1", "#tmp_godobr2" and
// "#zzz_tmp_godobr1"; calves marked "P" left out per office, "9" per holding).

#include "common/herdcounts/herdcount.h"

namespace krave::reviews {

using common::herdcounts::ControlYear;
using common::herdcounts::controlYear;
using common::herdcounts::herdTotal;

// The work-table names the counts use.
inline constexpr const char *kOfficeCountTable = "#tmp_godobr1";
inline constexpr const char *kTurnoverTable = "#tmp_godobr2";
inline constexpr const char *kHoldingCountTable = "#zzz_tmp_godobr1";

class HerdCount : public common::herdcounts::HerdCount
{
public:
    explicit HerdCount(data::Session &session) : common::herdcounts::HerdCount(session) {}
};

} // namespace krave::reviews
