#pragma once
// The e-reports' profile of births and culled animals over the cattle tables.

#include "families/cattle/ereports/herdreports.h"

namespace common::cattle {

// Calvings Promene, the register GRLA, owners, places and services, bulls
// BIKOVI by HB, books Knjige, culling reasons RIZL, closed lactations ZLaktac
// and the work table SPERIOD; the central columns of the EIRKRAVE and
// EIIZLUCEN layouts and the work table's values.
common::ereports::HerdReportProfile herdReportProfile();

} // namespace common::cattle
