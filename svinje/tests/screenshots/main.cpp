// Pictures of Svinje as a new user first sees it on a 1366x768 screen (see
// tools/screenshots): the frame, the settings list and its form, or the
// windows named after the folder.
//   svinje_screenshots <folder> [procedure ...]

#include "svinje/tests/sampleprogram.h"

#include "svinje/frame/svinjeprofile.h"

#include "tools/screenshots/programscreenshots.h"

int main(int argc, char **argv)
{
    return screenshots::run(argc, argv, svinje::profile(),
                            {QStringLiteral("svinje"), QStringLiteral("BrowseSvinje"), QStringLiteral("UpdateSVINJE"),
                             &svinjetest::registerEverything, &svinjetest::addSampleRows, QString::fromUtf8("Matični podaci")});
}
