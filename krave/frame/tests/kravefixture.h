#pragma once
// Krave's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures.

#include "krave/frame/kraveprocedures.h"
#include "krave/frame/kraveprofile.h"

#include "common/frame/tests/programfixture.h"

class KraveFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return krave::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { krave::registerProcedures(registry); }
};
