// Pictures of Krave as a new user first sees it on a 1366x768 screen (see
// tools/screenshots): the frame, the animal list and the animal form, or the
// windows named after the folder.
//   krave_screenshots <folder> [procedure ...]

#include "krave/tests/kraveparts.h"
#include "krave/tests/samplerows.h"

#include "krave/frame/kraveprofile.h"

#include "tools/screenshots/programscreenshots.h"

int main(int argc, char **argv)
{
    return screenshots::run(argc, argv, krave::profile(),
                            {QStringLiteral("krave"), QStringLiteral("BrowseGrla"), QStringLiteral("UpdateGRLA"),
                             &kravetest::registerEverything, &kravetest::addSampleRows, QString::fromUtf8("Matični podaci")});
}
