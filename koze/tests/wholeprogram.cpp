// Koze as the whole-program tests (the menu walk, every registered window, the
// closed lactations from the menu) see it.

#include "sampleprogram.h"

#include "families/flock/tests/frame/flocklactationmenu.h"

FLOCK_PROGRAM_UNDER_TEST(kozetest::KozeProgram);

FLOCK_LACTATION_MENU_CASE(kozetest::KozeProgram);
