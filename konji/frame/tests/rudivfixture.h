#pragma once
// Rudiv's shell for each test (common/frame/tests/programfixture.h): its
// profile and the procedures of its start.

#include "konji/frame/rudivprocedures.h"
#include "konji/frame/rudivprofile.h"

#include "common/frame/tests/programfixture.h"

// A text of the program, as written (UTF-8).
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class RudivFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return rudiv::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override
    {
        rudiv::registerProcedures(registry);
        rudiv::keepSingleInstanceLists(registry);
    }
};
