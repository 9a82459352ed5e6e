#pragma once
// Ovce's applications for the register of breeders (common/owners'
// flockapplications.h), for the owner in the session's VLASNICI buffer:
// `IspisPrijaveOP`, `IspisPrijaveOP_A` (legal entity, quality breeding or
// autochthonous sheep), `IspisPrijaveOF`, `IspisprijaveOF_A` (natural person),
// chosen in "IZBOR PRIJAVE" (`IzborPrijave`).

#include "families/flock/owners/flockapplications.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce {

using ApplicationForm = flock::ApplicationForm;
// The application of owner `code`, counting the sheep of `breed` (blank:
// all), dated `day`.
std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, ApplicationForm form, const QString &code,
                                                     const QString &breed, qint32 day);

void registerApplications(ui::ProcedureRegistry &registry);

} // namespace ovce
