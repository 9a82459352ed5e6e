/*
 * Fills the procedure registry by calling the shared registration functions in turn, giving each
 * Goveda's own tables, default breed or dialog policy. Nothing is opened here; the calls only make
 * procedures known by name, the administration's last.
 */
#include "govedaprocedures.h"

#include "govedaadmin.h"

#include "govedaprofile.h"
#include "govedashellrecords.h"

#include "goveda_dict/tables/OOOSIFRE.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"

#include "common/frame/lockedperiods.h"
#include "common/frame/periodlookups.h"
#include "common/frame/shellprocedures.h"
#include "common/frame/settingswindows.h"
#include "common/frame/viewpermission.h"

#include "platform/ui/procedureregistry.h"

namespace goveda {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerShellProcedures(registry);
    common::registerPeriodDialogs(registry, &common::periodLookupsOn<Rase, Sluzbe>,
                                  QString::fromLatin1(kDefaultBreed));
    // Fields not set here keep the policy's own defaults. All settings must be made before the
    // policy is handed to the registration below.
    common::PeriodDialogPolicy family;
    family.cancelKeepsTyped = true;
    family.onlyOdrediPeriodChecksOrder = true;
    family.orderRefusedSilently = true;
    family.firstBreedOfSetSP = QStringLiteral("HF");
    family.lastSerialLimit = 999999;   // six digits
    family.helpHidden = true;
    family.breedLookedUpWhole = true;   // the breed is its name
    common::registerFurtherPeriodDialogs(registry, family);
    common::registerLockedPeriodWindows<ShellRecords>(registry);
    common::registerSettingsWindows<ShellRecords>(registry);
    // The column is given twice, as a member and as text; both must name the same one, which
    // cattleViewAllowed reads too.
    common::registerViewPermission(registry, common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_G>(),
                                   QString::fromLatin1(settings::kRegistrationNumber), QStringLiteral("DOZVOLI_G"));
    registerAdministration(registry);
}

} // namespace goveda
