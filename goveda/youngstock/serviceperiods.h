#pragma once
// The service periods of Goveda's cows over common/breeding: SPSteone and
// SPNesteone fill their session table (`#tmp_speriods`, `#tmp_nesteone`)
// with the one statement after the period dialog SetSP, then list it with
// the count, the whole average and the sum counted by the database; the
// prints IspisSPsteone and IspisSPNesteone number their rows and end with
// "Ukupno:" and "Prosek:" with two decimals. The breed, the regional
// organisation and "UKLJUCI I JUNICE" of SetSP only label the lists and
// prints; a cow more than 1500 days after her calving is left out.

#include "common/breeding/serviceperiod.h"

#include "platform/report/viewreport.h"

#include <memory>

namespace ui { class ProcedureRegistry; }

namespace goveda {

// Fills the session table of `which` for the period; the statement's outcome.
common::breeding::StatementsOutcome fillServicePeriods(data::Session &session, common::breeding::Pregnancy which,
                                                       qint32 from, qint32 to);
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &session, common::breeding::Pregnancy which);

// SPSteone, SPNesteone, IspisSPsteone, IspisSPNesteone.
void registerServicePeriods(ui::ProcedureRegistry &registry);

} // namespace goveda
