#pragma once
// The shell's small dialogs (the period, the copies) driven in a flock
// program's tests: a date entry of the dialog by name, a button pressed
// (common/frame/tests/shelldialogchecks.h).

#include "common/frame/tests/shelldialogchecks.h"

namespace flockdialogtest {

using shelldialogtest::date;
using shelldialogtest::press;

} // namespace flockdialogtest
