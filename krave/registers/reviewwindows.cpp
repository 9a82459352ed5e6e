// The fertility review with its opening numbers and the reproductive-status
// review, over the windows and prints of common/reproductionreviews with
// Krave's working year (the setting "Godina"; none, no preset).

#include "registerprocedures.h"
#include "reviewprints.h"
#include "reviewtables.h"

#include "families/cattle/reproductionreviews/fertilitywindows.h"
#include "families/cattle/reproductionreviews/openingnumbers.h"
#include "families/cattle/reproductionreviews/reproductionwindows.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

namespace rv = common::reviews;

const cattle::reviews::WorkingYear kWorkingYear{.currentWhenEmpty = false};

} // namespace

namespace registers {

std::unique_ptr<report::ViewReport> fertilityPrint(data::Session &s)
{
    return cattle::reviews::fertilityPrint(s, kWorkingYear, reviewTables());
}

std::unique_ptr<report::ViewReport> reproductionPrint(data::Session &s)
{
    return cattle::reviews::reproductionPrint(s, reviewTables());
}

void registerReviewProcedures(ui::ProcedureRegistry &r)
{
    cattle::reviews::registerFertilityReview(r, kWorkingYear, reviewTables());
    cattle::reviews::registerOpeningNumbers(r, reviewTables(), QStringLiteral("@s3"));
    cattle::reviews::registerReproductionReview(r, kWorkingYear, reviewTables());
}

} // namespace registers

} // namespace krave
