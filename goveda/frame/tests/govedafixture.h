#pragma once
// Goveda's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures.

#include "goveda/frame/govedaprocedures.h"
#include "goveda/frame/govedaprofile.h"

#include "common/frame/tests/programfixture.h"

// A text of the program, as written (UTF-8).
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class GovedaFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return goveda::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { goveda::registerProcedures(registry); }
};
