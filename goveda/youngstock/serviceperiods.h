#pragma once
// The service periods of Goveda's cows (breedingreviews.h): the bull cut to
// 20 characters, a cow more than 1500 days after her calving left out.

#include "families/cattle/breeding/breedingreviews.h"

#include <memory>

namespace goveda {

// Fills the session table of `which` for the period; the statement's outcome.
common::breeding::StatementsOutcome fillServicePeriods(data::Session &session, cattle::breeding::Pregnancy which,
                                                       qint32 from, qint32 to);
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &session, cattle::breeding::Pregnancy which);

} // namespace goveda
