// Koze: the herd-book program for goats.

#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    // Stands before runProgram because Qt needs it before any widget; runProgram's result becomes
    // the exit code.
    QApplication qt(argc, argv);
    return common::runProgram(koze::profile(), &koze::registerParts);
}
