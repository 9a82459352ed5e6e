#pragma once
// Koze's applications for the register of breeders (common/owners'
// flockapplications.h) for the owner in the session's VLASNICI buffer:
// IspisPrijaveOP, IspisPrijaveOP_A, IspisPrijaveOF, IspisprijaveOF_A,
// chosen in "IZBOR PRIJAVE" (IzborPrijave).

#include "families/flock/owners/flockapplications.h"

namespace koze {

// The application of owner `code` with his goats of `breed` (blank: all),
// dated `day`; nothing, with `error` set, when his goats cannot be read.
std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, flock::ApplicationForm form,
                                                     const QString &code, const QString &breed, qint32 day,
                                                     QString *error = nullptr);

void registerApplications(ui::ProcedureRegistry &registry);

} // namespace koze
