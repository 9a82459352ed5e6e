#pragma once
// Koze's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures.

#include "koze/frame/kozeprocedures.h"
#include "koze/frame/kozeprofile.h"

#include "common/frame/tests/programfixture.h"

// A text of the program, as written (UTF-8).
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class KozeFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return koze::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { koze::registerProcedures(registry); }
};
