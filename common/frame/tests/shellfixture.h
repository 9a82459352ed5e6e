#pragma once
// The shell's tests run on Proba, a small program of their own.

#include "probaprofile.h"
#include "programfixture.h"

#include "common/frame/lockedperiods.h"
#include "common/frame/shellprocedures.h"
#include "common/frame/rightswindows.h"
#include "common/frame/settingswindows.h"

class ShellFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return proba::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override
    {
        common::registerShellProcedures(registry);
        common::registerLockedPeriodWindows<proba::ShellRecords>(registry);
        common::registerSettingsWindows<proba::ShellRecords>(registry);
        common::registerRightsWindows<proba::ShellRecords>(registry);
    }
};
