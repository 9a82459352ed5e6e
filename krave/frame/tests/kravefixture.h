#pragma once
// Krave's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures; and its whole shell started as its main starts it.

#include "krave/frame/kraveprocedures.h"
#include "krave/frame/kraveprofile.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Paramet.h"

#include "families/cattle/tests/frame/cattleshellfixture.h"
#include "common/frame/tests/programfixture.h"

class KraveFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return krave::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { krave::registerProcedures(registry); }
};

// Krave's whole shell, and its start (families/cattle/tests/frame/cattleshellfixture.h).
struct KraveShellProgram
{
    using Fixture = KraveFixture;
    using Paramet = krave::Paramet;
    static const data::Dictionary &dictionary() { return krave::dictionary(); }
};

using KraveShell = cattletest::ShellFixture<KraveShellProgram>;
using KraveStartFixture = cattletest::StartFixture<KraveShellProgram>;
