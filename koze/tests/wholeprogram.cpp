// Koze as the whole-program tests (the menu walk, every registered window) see it.

#include "sampleprogram.h"

#include "families/flock/tests/frame/flockprogramundertest.h"

FLOCK_PROGRAM_UNDER_TEST(kozetest::KozeProgram);
