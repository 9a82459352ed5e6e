#pragma once
// The summaries of the extracts sent under a code: per owner the animals
// sent and those of part "B" and "C" for the main organisation, the breeders'
// list for the subsidy application, and the same per regional organisation.

#include "families/cattle/extracts/summaries.h"

class QWidget;

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

// Central: IspisSpecifikacijeIzvoda, Subsidy: IspisSpecifikacijeIzvodaAP,
// Regional: IspisSpecifikacijeIzvodaROO.
using cattle::extracts::SummaryKind;
using cattle::extracts::summaryProcedure;

// The printed summary of the rows; `regionalNames` names the regional
// organisations by their identification number.
struct SummaryPrint : cattle::extracts::SummaryPages
{
    SummaryPrint(SummaryKind kind, const QList<cattle::extracts::CodeSummaryRow> &rows, const QString &code,
                 const QHash<QString, QString> &regionalNames = {});
};

// The summary of the organisation's rows sent under `code`, printed.
void printSummary(data::Session &session, SummaryKind kind, const QString &code, QWidget *parent);

void registerSummaries(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
