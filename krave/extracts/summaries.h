#pragma once
// The summaries of the extracts sent under a code: per owner the animals
// sent and those of part "B" and "C" for the main organisation, the breeders'
// list for the subsidy application, and the same per regional organisation.

#include "common/extracts/summaries.h"

#include <memory>

class QWidget;

namespace data { class Session; }
namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; struct ReportDefinition; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

enum class SummaryKind {
    Central,   // IspisSpecifikacijeIzvoda
    Subsidy,   // IspisSpecifikacijeIzvodaAP
    Regional   // IspisSpecifikacijeIzvodaROO
};
QString summaryProcedure(SummaryKind kind);

// The printed summary of the rows; `regionalNames` names the regional
// organisations by their identification number.
struct SummaryPrint
{
    SummaryPrint(SummaryKind kind, const QList<common::extracts::CodeSummaryRow> &rows, const QString &code,
                 const QHash<QString, QString> &regionalNames = {});
    ~SummaryPrint();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

// The summary of the organisation's rows sent under `code`, printed.
void printSummary(data::Session &session, SummaryKind kind, const QString &code, QWidget *parent);

void registerSummaries(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
