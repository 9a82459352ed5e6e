#pragma once
// Koze's show forms of an owner, the goats not shown, the bucks' licence
// lists and their prints, the buck list and the selection and licensing
// reports, registered by the names the menu and the buttons use.

#include <QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }
namespace flock::shows {
struct FlockLicensingProfiles;
}

namespace koze {

void registerLicensingProcedures(ui::ProcedureRegistry &registry);

// What the goats' register declares to the flock programs' licensing.
const flock::shows::FlockLicensingProfiles &licensingProfiles();
// The report of the buck in the register's buffer with the text block in the texts' buffer.
std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, bool licensing, const QString &query);

} // namespace koze
