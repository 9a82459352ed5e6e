#pragma once
// Ovce's owner show lists and ram licensing, registered by the names the
// menu and the buttons use.

namespace ui { class ProcedureRegistry; }
namespace common::shows {
struct LicenceListProfile;
struct OwnerShowListProfile;
}

namespace ovce {

void registerLicensingProcedures(ui::ProcedureRegistry &registry);

// The sheep register's owner show lists.
const common::shows::OwnerShowListProfile &ownerShowListProfile();
// The ram licence lists (part of registerLicensingProcedures).
void registerLicenceProcedures(ui::ProcedureRegistry &registry);
const common::shows::LicenceListProfile &licenceListProfile();

} // namespace ovce
