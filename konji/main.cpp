// Rudiv: the herd-book program for horses.

#include "konji/frame/rudivprofile.h"
#include "konji/parts.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

// Creates the QApplication before runProgram gets the profile and registerParts; the exit code is
// runProgram's result.
int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    return common::runProgram(rudiv::profile(), &rudiv::registerParts);
}
