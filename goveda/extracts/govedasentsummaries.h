#pragma once
// The summaries of what was sent under a code (families/cattle/extracts/summaries.h):
// per owner and holding the animals in part B, C and D and in all, for the
// main organisation (IspisSpecifikacijeIzvoda), per regional organisation, each
// on pages of its own (IspisSpecifikacijeIzvodaROO), and the breeders' list of
// the subsidy application (IspisSpecifikacijeIzvodaAP).

#include "families/cattle/extracts/summaries.h"

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda::extracts {

using SentSummary = cattle::extracts::SummaryKind;

// The printed summary of `rows`; `regionalNames` names the regional organisations
// by their registration number.
struct SentSummaryPages : cattle::extracts::SummaryPages
{
    SentSummaryPages(SentSummary kind, const QList<cattle::extracts::CodeSummaryRow> &rows, const QString &code,
                     const QHash<QString, QString> &regionalNames = {});
};

// The code's rows counted and printed; a failed count is told and what was counted printed.
void printSentSummary(data::Session &session, SentSummary kind, const QString &code, QWidget *parent);

void registerSentSummaries(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
