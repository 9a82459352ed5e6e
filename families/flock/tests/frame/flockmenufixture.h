#pragma once
// A small-ruminant program's frame as the start-up makes it, the fixture the
// two programs' menu tests share, over the program's traits P: its INI file
// (iniFileName), its frame's declaration (frameDeclaration()) and the
// preparation the start gives the frame (prepareFrame). The declared menu and
// toolbar are opened with no procedure of the program registered.

#include "common/frame/tests/programfixture.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <memory>

namespace flockframetest {

template<class P>
class MenuFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override
    {
        common::Profile profile;
        profile.iniFileName = P::iniFileName;
        return profile;
    }
    void registerProgram(ui::ProcedureRegistry &) const override {}

    void SetUp() override
    {
        ProgramFixture::SetUp();
        frame = std::make_unique<ui::Frame>(P::frameDeclaration(), registry);
        P::prepareFrame(*frame);
        frame->open();
    }

    void TearDown() override
    {
        frame.reset();
        ProgramFixture::TearDown();
    }

    std::unique_ptr<ui::Frame> frame;
};

} // namespace flockframetest
