#pragma once
// The e-reports' profile of births and culled animals over the cattle tables,
// and the head of the calving registers' e-report window.

#include "families/cattle/ereports/herdreports.h"
#include "common/ereports/reportwindow.h"

namespace common::cattle {

// Calvings Promene, the register GRLA, owners, places and services, bulls
// BIKOVI by HB, books Knjige, culling reasons RIZL, closed lactations ZLaktac
// and the work table SPERIOD; the central columns of the EIRKRAVE and
// EIIZLUCEN layouts and the work table's values.
common::ereports::HerdReportProfile herdReportProfile();

// "EIRegistri" of kind "REG": its title, caption and the send's question over
// the program's calving register report; the program adds its period's
// caption, its list and its settings.
common::ereports::ReportWindowDeclaration calvingRegisterWindow(const common::ereports::CentralReport &report);

} // namespace common::cattle
