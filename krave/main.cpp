// Krave: the herd-book program for dairy cows.

#include "krave/admin/kraveadminprocedures.h"
#include "krave/frame/kraveprofile.h"
#include "krave/parts.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    // Qt needs the application object before any widget is made. Administration joins the profile
    // before runProgram takes it and supplies the exit code.
    QApplication qt(argc, argv);
    common::Profile profile = krave::profile();
    krave::addAdministration(profile);
    return common::runProgram(profile, &krave::registerParts);
}
