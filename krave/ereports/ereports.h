#pragma once
// Krave's four e-reports: what each sends to its central table and how its
// window lists the rows sent.

#include "common/ereports/reportwindow.h"

namespace data { class Session; }

namespace krave::ereports {

// The work table of the culled cows' report.
inline constexpr char kCulledWorkTable[] = "#zzz_izluceno";

common::ereports::CentralReport culledReport();       // EIIZLUCEN from the work table
common::ereports::CentralReport commissionReport();   // EIKZKRAVE from SMOTRAS, by year
common::ereports::CentralReport registerReport();     // EIRKRAVE from the numbered calvings
common::ereports::CentralReport lactationReport();    // EIZL from ZLaktac

// Fills the work table (created anew under its name) with the cows culled in the
// period whose owner, place and culling reason are found, with their totals; a
// cow without calvings or closed lactations gets no value (NULL) there.
data::Result fillCulledWorkTable(data::Session &session, const common::ereports::Period &period, int *rows = nullptr);

common::ereports::ReportWindowDeclaration culledWindow();
common::ereports::ReportWindowDeclaration commissionWindow();
common::ereports::ReportWindowDeclaration registerWindow();
common::ereports::ReportWindowDeclaration lactationWindow();

} // namespace krave::ereports
