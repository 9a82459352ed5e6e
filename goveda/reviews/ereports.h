#pragma once
// Goveda's e-reports: the numbered calvings and the culled animals of the
// period the central database names, sent to TOV_EIRKRAVE and TOV_EIIZLUCEN
// over the herd reports of common/ereports.

#include "families/cattle/ereports/herdreports.h"
#include "common/ereports/reportwindow.h"
#include "families/cattle/herdcounts/culledlist.h"

namespace data { class Session; }

namespace goveda::ereports {

// The work table of the culled animals' window.
inline constexpr char kCulledWorkTable[] = "#tmp_izluceno";

common::ereports::CentralReport registerReport();   // TOV_EIRKRAVE from the numbered calvings
common::ereports::CentralReport culledReport();     // TOV_EIIZLUCEN from the work table

// How the culled animals are selected into the work table.
cattle::ereports::CulledSelection culledSelection();

// The culled animals' list `SpisakIzlucenih` over that selection.
cattle::herdcounts::CulledListProfile culledListProfile();

// Fills the work table with the animals culled in the period whose owner and
// place exist; a reason code without a row in the list leaves the reason empty.
data::Result fillCulledWorkTable(data::Session &session, const common::ereports::Period &period, int *rows = nullptr);

common::ereports::ReportWindowDeclaration registerWindow();   // `EIRegistri`
common::ereports::ReportWindowDeclaration culledWindow();     // `EIIzlucena`

} // namespace goveda::ereports
