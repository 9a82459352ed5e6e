#include "runprogram.h"

#include "main.h"
#include "profile.h"

#include "platform/core/dataroot.h"
#include "platform/ui/application.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/barcodeencoders.h"

#include <QtWidgets/QApplication>

namespace common {

void registerProgram(const Profile &profile, ui::ProcedureRegistry &registry, const PartsRegistration &registerParts)
{
    setProfile(profile);
    // The prints draw their bar and QR codes with these; without them a slip
    // or a work sheet would come out with an empty code.
    reportui::installBarcodeEncoders();
    if (registerParts)
        registerParts(registry);
}

int runProgram(const Profile &profile, const PartsRegistration &registerParts)
{
    ui::Application program({profile.programName, profile.version, ui::DataFolderBase::RoamingAppData, QString(),
                             profile.iniFileName, QString()},
                            core::DataRoot::userFolder(profile.folderBase, profile.folder));
    program.start();
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registerProgram(profile, registry, registerParts);

    Main frame(profile, registry);
    switch (frame.start()) {
    case Main::Outcome::Opened:
        return QApplication::exec();
    case Main::Outcome::Cancelled:
        return 0;
    case Main::Outcome::Halted:
        return 1;
    }
    return 0;
}

} // namespace common
