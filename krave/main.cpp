// Krave: the herd-book program for dairy cows.

#include "krave/frame/kraveprocedures.h"
#include "krave/frame/kraveprofile.h"
#include "krave/admin/procedures.h"
#include "krave/admin/schemasteps.h"
#include "krave/codelists/procedures.h"
#include "krave/lactations/procedures.h"
#include "krave/registry/procedures.h"
#include "krave/registry/reviews/procedures.h"

#include "common/frame/main.h"

#include "platform/core/dataroot.h"
#include "platform/ui/application.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    common::Profile profile = krave::profile();
    profile.schemaUpgrade = &krave::upgradeSchema;
    ui::Application program({profile.programName, profile.version, ui::DataFolderBase::RoamingAppData, QString(),
                             profile.iniFileName, QString()},
                            core::DataRoot::userFolder(profile.folderBase, profile.folder));
    program.start();
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    krave::registerProcedures(registry);
    krave::registerAdminProcedures(registry);
    krave::registerCodeListProcedures(registry);
    krave::registerRegistryProcedures(registry);
    krave::registerReviewProcedures(registry);
    krave::registerLactationProcedures(registry);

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
