#pragma once
// The summary of what an organisation sent under a code: per owner and holding
// (and regional organisation, when asked) the animals sent, and of them those
// in part "B", part "C" and part "D" of the herd-book.

#include "common/extracts/extractrows.h"

#include "platform/data/session.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QHash>

#include <memory>

class QWidget;
namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; class ReportDefinition; }

namespace cattle::extracts {

struct CodeSummaryRow
{
    QString owner;       // IDVLASNIKA (the owner's BPG)
    QString name, place; // VLASNIK, MESTO
    QString holding;     // HID
    QString regional;    // IDROO; empty unless grouped by it
    int partB = 0;
    int partC = 0;
    int total = 0;
    int partD = 0;
};

// One row per distinct owner, name, place and holding (and regional organisation with
// `byRegional`) of the rows of `selection` (its owner, when set, is not used), in the order
// of name and owner, or with `byRegional` of regional organisation (none first) and name.
QList<CodeSummaryRow> codeSummary(data::Session &session, const common::extracts::SentSelection &selection, bool byRegional,
                                  data::Result *error = nullptr);

// The printed summaries of a code: for the main organisation, for the subsidy
// application, and per regional organisation, each on pages of its own.
enum class SummaryKind { Central, Subsidy, Regional };
QString summaryProcedure(SummaryKind kind);

// The regional organisations' names (the offices' `name`) by their registration number
// (`number`); none where the profile names neither.
QHash<QString, QString> regionalOrganisationNames(data::Session &session, const common::extracts::ExtractProfile &profile);

// A program's layout of a summary: its bands over the rows' fields RB (the
// running number, again from 1 in every regional organisation on the regional
// summary), QIZ:SH_VLASNIKA, QIZ:IME, QIZ:MESTO, QIZ:HID, QIZ:IDROO, QIZ:SAHB,
// QIZ:SARB, QIZ:SAD, QIZ:UKUPNO and SLU:NAZIV1 (the regional organisation's name).
using SummaryLayout = report::ReportDefinition (*)(SummaryKind kind, const QString &code);

// The printed summary of `lines` in `layout`; `regionalNames` names the regional
// organisations by their registration number.
struct SummaryPages
{
    SummaryPages(SummaryKind kind, const QList<CodeSummaryRow> &lines, const QString &code,
                 const QHash<QString, QString> &regionalNames, SummaryLayout layout);
    ~SummaryPages();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

// A setting of the organisation the summaries print, without its blanks.
QString summarySetting(const QString &name);

// The rows of `organisation` sent under `code` (the profile's central table) counted and
// printed; a failed count is told and what was counted printed.
void printSummaryPages(data::Session &session, const common::extracts::ExtractProfile &profile, SummaryKind kind, const QString &organisation,
                       const QString &code, SummaryLayout layout, QWidget *parent);

// The three summaries by name, each of the code the caller's order (its `Order`
// buffer) was last sent under, the organisation's registration number being the
// program's setting `organisationSetting`.
template<class Order>
void registerSummaryPages(ui::ProcedureRegistry &registry, const common::extracts::ExtractProfile &profile, const QString &organisationSetting,
                          SummaryLayout layout)
{
    for (const SummaryKind kind : {SummaryKind::Central, SummaryKind::Subsidy, SummaryKind::Regional})
        registry.add(summaryProcedure(kind), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&profile, kind, organisationSetting, layout](const ui::ProcedureCall &call) {
                         printSummaryPages(*call.session, profile, kind, summarySetting(organisationSetting),
                                           call.session->record<Order>().POSLEDNJI_KOD.trimmed(), layout, call.caller);
                         return ui::ResponseCode::Completed;
                     });
}


} // namespace cattle::extracts
