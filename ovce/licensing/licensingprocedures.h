#pragma once
// Ovce's owner show lists and ram licensing, registered by the names the
// menu and the buttons use.

#include <QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }
namespace common::shows {
struct LicenceListProfile;
struct SireListProfile;
struct OwnerShowListProfile;
struct FlockTable1Profile;
}

namespace ovce {

void registerLicensingProcedures(ui::ProcedureRegistry &registry);

// The sheep register's owner show lists.
const common::shows::OwnerShowListProfile &ownerShowListProfile();
// The ram licence lists.
const common::shows::LicenceListProfile &licenceListProfile();
// The ram list.
const common::shows::SireListProfile &sireListProfile();
// The report of the ram in the register's buffer with the text block in the texts' buffer.
std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, bool licensing, const QString &query);
// Table 1 of an owner's flock (part of registerLicensingProcedures).
void registerTable1Procedures(ui::ProcedureRegistry &registry);
const common::shows::FlockTable1Profile &flockTable1Profile();

} // namespace ovce
