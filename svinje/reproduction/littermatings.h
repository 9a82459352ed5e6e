#pragma once
// KreirajPripusteIzPrasenja: every litter's mating made sure of. A litter
// whose sow has no mating on the litter's mating date gets one, from the
// litter's boar, checked "#", of the kind "PP" when the boar's breeder or
// his present owner is the sow's owner and "VO" otherwise; all of them in
// one transaction, or none.

#include "platform/data/error.h"

namespace data { class Session; }
namespace ui { class ProcedureRegistry; class ProcessRun; }

namespace svinje {

struct LitterMatingsOutcome
{
    data::Result result;
    int created = 0;
};

// `failAt` n > 0 fails the n-th addition (the tests of all-or-none); `progress`,
// when given, runs over the matings to add.
LitterMatingsOutcome createMatingsFromLitters(data::Session &session, int failAt = 0,
                                              ui::ProcessRun *progress = nullptr);

void registerLitterMatings(ui::ProcedureRegistry &registry);

} // namespace svinje
