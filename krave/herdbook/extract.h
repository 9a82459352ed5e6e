#pragma once
// The owner's herd-book extract (Ispis1Izvoda2) and its supplement
// (IzvodDopuna) with the e-extract, for the owner of the owners' list.

#include "common/extracts/extractrows.h"
#include "platform/report/reportservices.h"

#include <memory>
#include <optional>

namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace krave::herdbook {

// The printed extract over computed lines; `mark` stands in every page footer.
std::unique_ptr<report::ViewReport> extractReport(data::Session &session, const QList<common::extracts::ExtractLine> &lines,
                                                 bool supplement, const QString &mark, qint32 signatureDay);

// Whether the organisation is registered centrally for electronic extracts of cows.
bool sendsExtracts(data::Session &session);

// The output the user chose before anything was sent, handed to the print
// that follows the send.
class ChosenOutput : public report::OutputChooser
{
public:
    explicit ChosenOutput(report::OutputChoice choice) : m_choice(std::move(choice)) {}
    std::optional<report::OutputChoice> chooseOutput(const QString &) override { return m_choice; }

private:
    report::OutputChoice m_choice;
};

void registerExtracts(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
