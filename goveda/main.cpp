// Goveda: the herd-book program for beef cattle.

#include "goveda/frame/govedaprofile.h"
#include "goveda/parts.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    return common::runProgram(goveda::profile(), &goveda::registerParts);
}
