#pragma once
// The shell's tests run on Proba, a small program of their own.

#include "probaprofile.h"
#include "programfixture.h"

#include "common/frame/procedures.h"

class ShellFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return proba::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { common::registerShellProcedures(registry); }
};
