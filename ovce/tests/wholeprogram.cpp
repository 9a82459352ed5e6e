// Ovce as the whole-program tests (the menu walk, every registered window) see it.

#include "sampleprogram.h"

FLOCK_PROGRAM_UNDER_TEST(ovcetest::OvceProgram);
