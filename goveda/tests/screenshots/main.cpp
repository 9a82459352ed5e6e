// Pictures of Goveda as a new user first sees it on a 1366x768 screen (see
// tools/screenshots): the frame, the animal list and the animal form, or the
// windows named after the folder.
//   goveda_screenshots <folder> [procedure ...]

#include "goveda/tests/sampleprogram.h"

#include "goveda/frame/govedaprofile.h"

#include "tools/screenshots/programscreenshots.h"

int main(int argc, char **argv)
{
    return screenshots::run(argc, argv, goveda::profile(),
                            {QStringLiteral("goveda"), QStringLiteral("BrowseGrla"), QStringLiteral("UpdateGRLA"),
                             &govedatest::registerEverything, &govedatest::addSampleRows, QString::fromUtf8("Matični podaci")});
}
