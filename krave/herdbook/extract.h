#pragma once
// The owner's herd-book extract (Ispis1Izvoda2) and its supplement
// (IzvodDopuna) with the e-extract, for the owner of the owners' list.

#include "common/extracts/extractrows.h"
#include "platform/report/reportservices.h"

#include <memory>

namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace krave::herdbook {

// The printed extract over computed lines; `mark` stands in every page footer.
std::unique_ptr<report::ViewReport> extractReport(data::Session &session, const QList<common::extracts::ExtractLine> &lines,
                                                 bool supplement, const QString &mark, qint32 signatureDay);

// The supplement's closing message: the mark and the animals sent, the failed send with what
// became of it and what to do (the engine's words after), or the extract sent nowhere.
QString supplementClosingMessage(bool sendAsked, const common::extracts::ExtractSendOutcome &outcome);

// Whether the organisation is registered centrally for electronic extracts of cows.
bool sendsExtracts(data::Session &session);

void registerExtracts(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
