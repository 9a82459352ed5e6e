// Torvik: the farm program. One dairy farm views its own cows in its breeding
// organisation's database.

#include "torvik/parts/remotedisplay.h"
#include "torvik/parts/torvikprocedures.h"
#include "torvik/parts/torvikprofile.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    // A screen of another computer changes the start and the frame's menu.
    torvik::detectRemoteDisplay();
    return common::runProgram(torvik::profile(), &torvik::registerTorvikProcedures);
}
