// Torvik: the farm program. One dairy farm views its own cows in its breeding
// organisation's database.

#include "torvik/parts/torvikprocedures.h"
#include "torvik/parts/torvikprofile.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    return common::runProgram(torvik::profile(), &torvik::registerTorvikProcedures);
}
