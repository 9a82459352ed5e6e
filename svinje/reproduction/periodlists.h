#pragma once
// The organisation's matings, piglets and weanings of a period
// (BrowsePripustiSvi, BrowsePrasadSve, BrowseZalucenjaSve), each with two
// orders (by date, by register) and its print; the matings' print with the
// mating-cycle values of each mating.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ReportEngine; class Row; class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

std::unique_ptr<report::ViewReport> allMatingsPrint(data::Session &session, qint32 from, qint32 to, const QString &query);

// The piglets (farrowed) or the weanings of the period, "SPISAK PRASADI" / "SPISAK ZALUČENJA".
std::unique_ptr<report::ViewReport> litterRegisterPrint(data::Session &session, bool weanings, qint32 from, qint32 to,
                                                        const QString &query);

// "HB:" and the herd-book number, else "RB:" and the register number, else
// blank; ten characters at most.
QString markedHerdBook(const QString &herdBook, const QString &registerNumber);

// The piglets' breed: the dam's, or the sire's followed by the dam's when they differ.
QString pigletBreed(const QString &sireBreed, const QString &damBreed);

// The values a litter's register line shows beside its own (`SPR:` row):
// SOW_ID, SOW_RASA, HBRBM, the boar's HBRBO, PRASAD_RASA (30 characters) and
// the piglets' first and last tattoo ODTET and DOTET ("/" for none); with
// `owner`, the sow owner's VLA_SIFRA and office SLU_NAZIV1 as well. When the
// sow or boar cannot be read nothing is set and the answer is what the print
// tells (for ViewReport::onRecordChecked); empty when set.
[[nodiscard]] QString setLitterLineValues(report::ReportEngine &engine, data::Session &session, const report::Row &row, bool owner);

void registerPeriodLists(ui::ProcedureRegistry &registry);

} // namespace svinje
