#pragma once
// Ovce's owner show lists and ram licensing, registered by the names the
// menu and the buttons use.

#include <QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }
namespace flock::shows {
struct FlockLicensingProfiles;
struct FlockTable1Profile;
}

namespace ovce {

void registerLicensingProcedures(ui::ProcedureRegistry &registry);

// What the sheep register declares to the flock programs' licensing: its
// owner show lists, ram licence lists and ram list.
const flock::shows::FlockLicensingProfiles &licensingProfiles();
// The report of the ram in the register's buffer with the text block in the texts' buffer.
std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, bool licensing, const QString &query);
// Table 1 of an owner's flock (IspisTabele11, part of registerLicensingProcedures).
const flock::shows::FlockTable1Profile &flockTable1Profile();

} // namespace ovce
