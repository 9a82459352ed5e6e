// Pictures of Rudiv as a new user first sees it on a 1366x768 screen (see
// tools/screenshots): the frame, the horse register and its form, or the
// windows named after the folder.
//   konji_screenshots <folder> [procedure ...]

#include "konji/tests/sampleprogram.h"

#include "konji/frame/rudivprofile.h"

#include "tools/screenshots/programscreenshots.h"

int main(int argc, char **argv)
{
    return screenshots::run(argc, argv, rudiv::profile(),
                            {QStringLiteral("rudiv"), QStringLiteral("BrowseKonji"), QStringLiteral("UpdateKONJI"),
                             &rudivtest::registerEverything, &rudivtest::addSampleRows, QString::fromUtf8("Matični podaci")});
}
