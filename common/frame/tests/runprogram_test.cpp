// The start every program shares: the profile is the running program's before
// the program's procedures register, so the shell's registrations follow it.

#include "probaprofile.h"

#include "common/frame/shellprocedures.h"
#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include "platform/ui/procedureregistry.h"

#include <gtest/gtest.h>

namespace {

TEST(RunProgram, RegistersThePartsUnderTheProgramsOwnProfile)
{
    // Another program ran before (a test, or the defaults): its profile names
    // File / Update otherwise.
    common::Profile before = proba::profile(false);
    before.versionCheckProcedure = QStringLiteral("ProveraVerzije");
    common::setProfile(before);

    common::Profile program = proba::profile(false);
    program.versionCheckProcedure = QStringLiteral("AzuriranjeProbe");
    ui::ProcedureRegistry registry;
    QString seen;
    common::registerProgram(program, registry, [&](ui::ProcedureRegistry &r) {
        seen = common::profile().versionCheckProcedure;
        common::registerShellProcedures(r);
    });
    EXPECT_EQ(seen, QStringLiteral("AzuriranjeProbe"));
    EXPECT_TRUE(registry.contains(QStringLiteral("AzuriranjeProbe")));
    EXPECT_FALSE(registry.contains(QStringLiteral("ProveraVerzije")));
}

} // namespace
