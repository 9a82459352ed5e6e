#pragma once
// Ovce's owner show lists and ram licensing, registered by the names the
// menu and the buttons use.

namespace ui { class ProcedureRegistry; }
namespace common::shows { struct OwnerShowListProfile; }

namespace ovce {

void registerLicensingProcedures(ui::ProcedureRegistry &registry);

// The sheep register's owner show lists.
const common::shows::OwnerShowListProfile &ownerShowListProfile();

} // namespace ovce
