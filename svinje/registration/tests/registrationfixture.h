#pragma once
// The registration's windows over the code lists' fixture: the part's
// procedures registered, and the test's rows (`fill`) added once the
// databases and the frame are ready.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje/registration/registrationprocedures.h"

namespace svinje_registration_test {

class RegistrationFixture : public svinje_codelists_test::CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { svinje::registerRegistrationProcedures(r); }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            fill();
    }

    // The test's rows; a failed insert ends the test.
    virtual void fill() {}
};

} // namespace svinje_registration_test
