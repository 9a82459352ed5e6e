#pragma once
// Ovce's owner show lists and ram licensing, registered by the names the
// menu and the buttons use.

namespace ui { class ProcedureRegistry; }
namespace common::shows {
struct LicenceListProfile;
struct SireListProfile;
struct OwnerShowListProfile;
}

namespace ovce {

void registerLicensingProcedures(ui::ProcedureRegistry &registry);

// The sheep register's owner show lists.
const common::shows::OwnerShowListProfile &ownerShowListProfile();
// The ram licence lists (part of registerLicensingProcedures).
void registerLicenceProcedures(ui::ProcedureRegistry &registry);
const common::shows::LicenceListProfile &licenceListProfile();
// The ram list (part of registerLicensingProcedures).
void registerRamListProcedures(ui::ProcedureRegistry &registry);
const common::shows::SireListProfile &sireListProfile();

} // namespace ovce
