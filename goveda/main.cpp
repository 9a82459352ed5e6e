// Goveda: the herd-book program for beef cattle.

#include "goveda/breeding/procedures.h"
#include "goveda/codelists/procedures.h"
#include "goveda/finance/procedures.h"
#include "goveda/frame/govedaprocedures.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda/registry/procedures.h"
#include "goveda/reviews/procedures.h"

#include "common/frame/main.h"

#include "platform/core/dataroot.h"
#include "platform/ui/application.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    const common::Profile profile = goveda::profile();
    ui::Application program({profile.programName, profile.version, ui::DataFolderBase::RoamingAppData, QString(),
                             profile.iniFileName, QString()},
                            core::DataRoot::userFolder(profile.folderBase, profile.folder));
    program.start();
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    // The shell's procedures read the running program's profile when they register.
    common::setProfile(profile);
    goveda::registerProcedures(registry);
    goveda::registerBreedingProcedures(registry);
    goveda::registerCodeListProcedures(registry);
    goveda::registerFinanceProcedures(registry);
    goveda::registerRegistryProcedures(registry);
    goveda::registerReviewProcedures(registry);

    common::Main frame(profile, registry);
    switch (frame.start()) {
    case common::Main::Outcome::Opened:
        return QApplication::exec();
    case common::Main::Outcome::Cancelled:
        return 0;
    case common::Main::Outcome::Halted:
        return 1;
    }
    return 0;
}
