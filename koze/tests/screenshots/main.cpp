// Pictures of Koze as a new user first sees it on a 1366x768 screen (see
// tools/screenshots): the frame, the settings list and its form, or the
// windows named after the folder.
//   koze_screenshots <folder> [procedure ...]

#include "koze/tests/sampleprogram.h"

#include "koze/frame/kozeprofile.h"

#include "tools/screenshots/programscreenshots.h"

int main(int argc, char **argv)
{
    return screenshots::run(argc, argv, koze::profile(),
                            {QStringLiteral("koze"), QStringLiteral("BrowseParamet"), QStringLiteral("UpdateParamet"),
                             &flockprogramtest::registerEverything<kozetest::KozeProgram>,
                             &flockprogramtest::addSampleRows<kozetest::KozeProgram>, QString::fromUtf8("Matični podaci")});
}
