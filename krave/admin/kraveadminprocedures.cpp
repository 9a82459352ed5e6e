/*
 * Puts Krave's administrative procedures into the registry under their menu names and fills the
 * profile's upgrade and migration fields. The conversion and migration windows are the shared
 * ones, so Krave's own part in them is the data set on the profile; only the mark clearing runs
 * code of its own.
 */
#include "kraveadminprocedures.h"

#include "adminentries.h"
#include "kravemigration.h"
#include "families/cattle/dictionary/schemasteps.h"

#include "common/admin/adminprocedures.h"
#include "common/frame/profile.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerAdminProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    common::registerAdminProcedures(registry, {.passwordOk = QStringLiteral("&OK")});
    registry.add(QStringLiteral("ZZZErrorcode47"), ProcedureKind::PlainWindow, SessionUse::OwnSession,
                 &common::schemaConversion, ui::DataUse::Writes);
    registry.add(QStringLiteral("PreuzmiStariProgram"), ProcedureKind::PlainWindow, SessionUse::OwnSession,
                 &common::oldDataMigration, ui::DataUse::Writes);
    registry.add(QStringLiteral("UkloniOznakuIzvoda"), ProcedureKind::Process, SessionUse::OwnSession,
                 &Internal::clearExtractMarkProcedure, ui::DataUse::Writes);
}

void addAdministration(common::Profile &profile)
{
    profile.schemaSteps = schemaSteps();
    // Built from the profile's own list, so schemaSteps must be assigned first.
    profile.schemaUpgrade = common::upgradeAtOpening(profile.schemaSteps);
    profile.oldFiles = oldFileMigration();
}

} // namespace krave
