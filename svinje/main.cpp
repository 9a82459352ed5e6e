// Svinje: the herd-book program for pigs.

#include "svinje/frame/svinjeprofile.h"
#include "svinje/parts.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

// Sets up Qt, then hands Svinje's profile and parts registration to common::runProgram, whose
// result is the exit code.
int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    return common::runProgram(svinje::profile(), &svinje::registerParts);
}
