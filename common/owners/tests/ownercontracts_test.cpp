// The owners' engine's procedures started without what they need.

#include "common/owners/ownercontracts.h"

#include <gtest/gtest.h>

// The contracts' print is a procedure of its own: started where no session
// stands behind the call, it finds no letters and prints nothing.
TEST(OwnerContracts, QueuedLettersWithoutASessionPrintNothing)
{
    const ui::ProcedureCall call;
    EXPECT_EQ(common::printQueuedLetters(call), ui::ResponseCode::Cancelled);
}
