// Pictures of Ovce as a new user first sees it on a 1366x768 screen (see
// tools/screenshots): the frame, the sheep register and its form, or the
// windows named after the folder.
//   ovce_screenshots <folder> [procedure ...]

#include "ovce/tests/sampleprogram.h"

#include "ovce/frame/ovceprofile.h"

#include "platform/ui/messagebox.h"

#include "tools/screenshots/programscreenshots.h"

int main(int argc, char **argv)
{
    // The scratch installation names no version and no registration: the
    // start's two messages are answered, not pictured.
    ui::MessageRecorder messages;
    return screenshots::run(argc, argv, ovce::profile(),
                            {QStringLiteral("ovce"), QStringLiteral("BrowseOvce"), QStringLiteral("UpdateOvce"),
                             &flockprogramtest::registerEverything<ovcetest::OvceProgram>,
                             &flockprogramtest::addSampleRows<ovcetest::OvceProgram>, QString::fromUtf8("Matični podaci")});
}
