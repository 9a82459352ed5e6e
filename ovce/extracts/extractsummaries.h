#pragma once
// The summaries of an order's extracts: SpecifikacijaIzvod (the central rows under
// the lines' codes by owner, holding, breed and code, counted by herd-book part),
// SpecifikacijaIzvodAP (the lines with a code for the subsidies) and SpecifikacijaIzvodROO
// (the same by regional office) and ExportSpecifikacijaOdgajivacaXML (the order's
// owners' file), the small ruminants' of families/flock/extracts/flockextractsummaries.h;
// IspisIzvodZbirniROOkod has no function of its own.

#include "families/flock/extracts/flockextractsummaries.h"

namespace ovce::extracts {

const flock::extracts::FlockSummaryProfile &summaryProfile();

using ExtractSummaryReport = flock::extracts::FlockSummaryReport;

// The controller over the rows, by owner's name or holding number, then holding and breed.
inline std::unique_ptr<ExtractSummaryReport> extractSummaryPrint(data::Session &session, qint32 order,
                                                                 const QString &description, bool byHolding,
                                                                 data::Result *error = nullptr)
{
    return flock::extracts::flockSummaryPrint(session, summaryProfile(), order, description, byHolding, error);
}
// The lines of the order in the `IZVNAL` buffer that carry a code, by owner's name or code.
inline std::unique_ptr<flock::extracts::FlockLinesReport> subsidyPrint(data::Session &session, bool byCode)
{
    return flock::extracts::flockSubsidyPrint(session, summaryProfile(), byCode);
}
inline std::unique_ptr<flock::extracts::FlockLinesReport> officesPrint(data::Session &session, bool byCode)
{
    return flock::extracts::flockOfficesPrint(session, summaryProfile(), byCode);
}

void registerExtractSummaries(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
