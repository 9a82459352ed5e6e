#pragma once
// Goveda's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures; and its whole shell started as its main starts it.

#include "goveda/frame/govedaprocedures.h"
#include "goveda/frame/govedaprofile.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Paramet.h"

#include "families/cattle/tests/frame/cattleshellfixture.h"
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

// Goveda's whole shell, and its start (families/cattle/tests/frame/cattleshellfixture.h).
struct GovedaShellProgram
{
    using Fixture = GovedaFixture;
    using Paramet = goveda::Paramet;
    static const data::Dictionary &dictionary() { return goveda::dictionary(); }
};

using GovedaShell = cattletest::ShellFixture<GovedaShellProgram>;
using GovedaStartFixture = cattletest::StartFixture<GovedaShellProgram>;
