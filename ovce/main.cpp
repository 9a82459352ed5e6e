// Ovce: the herd-book program for sheep.

#include "ovce/frame/ovceprofile.h"
#include "ovce/parts.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    // The QApplication must exist before runProgram makes widgets; the value returned there
    // becomes the process's exit code.
    QApplication qt(argc, argv);
    return common::runProgram(ovce::profile(), &ovce::registerParts);
}
