#pragma once
// Goveda's reviews and e-reports register their procedures by the names the
// menus call them by.

#include "families/cattle/herdcounts/herdcount.h"
#include "families/cattle/herdcounts/healthreview.h"
#include "families/cattle/herdcounts/herdcountprint.h"
#include "families/cattle/herdcounts/holdingwindow.h"
#include "families/cattle/herdcounts/officewindow.h"
#include "families/cattle/reproductionreviews/quarterlylists.h"
#include "families/cattle/reproductionreviews/reproductionwindows.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

// Goveda's herd counts: their work tables and the calves they count.
cattle::herdcounts::HerdCountProfile herdCountProfile();
// The cattle layout's names with Goveda's prints: the whole breed, zeros
// blank, per holding the heifers not yet inseminated first, per office the
// office at the right of the heading.
cattle::herdcounts::CountNames countNames();
// The count windows per holding (the day asked with `IzaberiDan`) and per
// office, over the working year "GODINA".
cattle::herdcounts::HoldingCountOptions holdingCountOptions();
cattle::herdcounts::OfficeCountOptions officeCountOptions();
// The cattle layout's health review with the herd-book number printed under
// the identifier.
cattle::herdcounts::HealthTables healthTables();

// Goveda's quarterly lists: day numbers end in "CL", the natural matings are
// listed too, and the rows are numbered before the print and the send.
cattle::reviews::QuarterlyListProfile quarterlyListProfile();
// Goveda's tables to the reproduction reviews and the quarterly lists: the
// animals, calvings, inseminations, matings, owners, places, regional
// services, opening numbers, bulls and breeds, by their labels and field names.
const common::reviews::ReviewTables &reviewTables();
// The reproduction review as Goveda shows it: the whole 14-character
// identifier on screen and in print, sorting by a column's heading, the way
// of culling among the query's items.
cattle::reviews::ReproductionReviewLook reproductionReviewLook();

void registerReviewProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
