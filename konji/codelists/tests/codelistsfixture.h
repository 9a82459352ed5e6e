#pragma once
// A code-list test's world on each engine: Rudiv's tables with a few rows in
// every code list, the process-wide managers, the code-list procedures, a
// frame the windows call through, and every message answered and recorded.
// The lists and forms are driven with platform/ui's codelistdriver.h.

#include "konji/frame/tests/rudivwindowstest.h"

#include "codelistdriver.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "tools/testmain/qstringprinter.h"

namespace rudiv_codelists_test {

using namespace uitest;

class CodeListFixture : public rudivtest::WindowsTest
{
protected:
    void SetUp() override;
};

} // namespace rudiv_codelists_test
