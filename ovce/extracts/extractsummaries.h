#pragma once
// The summaries of an order's extracts: SpecifikacijaIzvod (the central rows under
// the lines' codes by owner, holding, breed and code, counted by herd-book part),
// SpecifikacijaIzvodAP (the lines with a code for the subsidies) and SpecifikacijaIzvodROO
// (the same by regional office); IspisIzvodZbirniROOkod has no function of its own.

#include "platform/data/error.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

// The summary's rows in memory and the report over them.
struct ExtractSummaryReport
{
    explicit ExtractSummaryReport(const QString &description);
    report::ReportDefinition definition;
    report::MemoryRowSource rows;
    report::RecordProcessor processor;
    report::ReportController controller;
};

// The controller over the rows, by owner's name or holding number, then holding and breed.
std::unique_ptr<ExtractSummaryReport> extractSummaryPrint(data::Session &session, qint32 order, const QString &description,
                                                        bool byHolding, data::Result *error = nullptr);
// The lines of the order in the `IZVNAL` buffer that carry a code, by owner's name or code.
std::unique_ptr<report::ViewReport> subsidyPrint(data::Session &session, bool byCode);
std::unique_ptr<report::ViewReport> officesPrint(data::Session &session, bool byCode);

void registerExtractSummaries(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
