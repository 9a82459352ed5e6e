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

// Goveda's shell, its whole shell and its start (families/cattle/tests/frame/cattleshellfixture.h).
struct GovedaShellProgram
{
    static common::Profile profile() { return goveda::profile(); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { goveda::registerProcedures(registry); }
    using Fixture = cattletest::ProgramFixtureOf<GovedaShellProgram>;
    using Paramet = goveda::Paramet;
    static const data::Dictionary &dictionary() { return goveda::dictionary(); }
};

using GovedaFixture = GovedaShellProgram::Fixture;
using GovedaShell = cattletest::ShellFixture<GovedaShellProgram>;
using GovedaStartFixture = cattletest::StartFixture<GovedaShellProgram>;
