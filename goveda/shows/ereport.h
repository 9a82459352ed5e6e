#pragma once
// EIKomisijski: the year's commission records of the organisation sent to the
// central TOV_EIKZKRAVE (the period of report 'KZ'), replacing the rows of
// that year in one transaction, over the e-report window of common/ereports.

#include "common/ereports/reportwindow.h"

namespace goveda {

common::ereports::CentralReport commissionEReport();
common::ereports::ReportWindowDeclaration commissionEReportWindow();

} // namespace goveda
