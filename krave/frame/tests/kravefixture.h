#pragma once
// Krave's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures; and its whole shell started as its main starts it.

#include "krave/frame/kraveprocedures.h"
#include "krave/frame/kraveprofile.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Paramet.h"

#include "families/cattle/tests/frame/cattleshellfixture.h"
#include "common/frame/tests/programfixture.h"

// Krave's shell, its whole shell and its start (families/cattle/tests/frame/cattleshellfixture.h).
struct KraveShellProgram
{
    static common::Profile profile() { return krave::profile(); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { krave::registerProcedures(registry); }
    using Fixture = cattletest::ProgramFixtureOf<KraveShellProgram>;
    using Paramet = krave::Paramet;
    static const data::Dictionary &dictionary() { return krave::dictionary(); }
};

using KraveFixture = KraveShellProgram::Fixture;
using KraveShell = cattletest::ShellFixture<KraveShellProgram>;
using KraveStartFixture = cattletest::StartFixture<KraveShellProgram>;
