#pragma once
// The commission records of the show order in the session's KZNAL buffer:
// sows (and first-farrowing sows), gilts and boars, under a list's query.
// The sows' summary counts the classes "E" .. "VK" of sows with a litter and
// the parity 1 .. 8 and above; the gilts' the exterior scores 5 .. 1. The
// boars' record sets the period's start to 1 October of the year before the
// show.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

std::unique_ptr<report::ViewReport> sowsRecord(data::Session &session, const QString &query);
std::unique_ptr<report::ViewReport> giltsRecord(data::Session &session, const QString &query);
std::unique_ptr<report::ViewReport> boarsRecord(data::Session &session, const QString &query);

// The same records over the lines of a show year whose
// owner's place lies in the regional organisation `office`, by owner and
// number; the summary runs over them all, the commission is the last line's.
std::unique_ptr<report::ViewReport> sowsRecordOfOrganisation(data::Session &session, int office, int year,
                                                             const QString &query);
std::unique_ptr<report::ViewReport> giltsRecordOfOrganisation(data::Session &session, int office, int year,
                                                              const QString &query);
// The boars' record of the organisation; its farrowing period ends on the day
// of the order in the KZNAL buffer.
std::unique_ptr<report::ViewReport> boarsRecordOfOrganisation(data::Session &session, int office, int year,
                                                              const QString &query);

void registerCommissionRecords(ui::ProcedureRegistry &registry);

} // namespace svinje
