// Krave: the herd-book program for dairy cows.

#include "krave/frame/kraveprocedures.h"
#include "krave/frame/kraveprogram.h"
#include "krave/admin/procedures.h"
#include "krave/admin/schemasteps.h"
#include "krave/codelists/procedures.h"
#include "krave/frame/kravemain.h"
#include "krave/registry/procedures.h"
#include "krave/registry/reviews/procedures.h"

#include "platform/core/dataroot.h"
#include "platform/ui/application.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    ui::Application program({QString::fromLatin1(krave::kProgramName),
                             QString::fromLatin1(krave::kVersion),
                             ui::DataFolderBase::RoamingAppData, QString(),
                             QStringLiteral("Krave.INI"), QString()},
                            core::DataRoot::userFolder(QString::fromLatin1(krave::kProgramName)));
    program.start();
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    krave::registerProcedures(registry);
    krave::registerAdminProcedures(registry);
    krave::registerCodeListProcedures(registry);
    krave::registerRegistryProcedures(registry);
    krave::registerReviewProcedures(registry);

    krave::Main frame(ui::ProcedureRegistry::program());
    frame.setSchemaUpgrade(&krave::upgradeSchema);
    switch (frame.start()) {
    case krave::Main::Outcome::Opened:
        return QApplication::exec();
    case krave::Main::Outcome::Cancelled:
        return 0;
    case krave::Main::Outcome::Halted:
        return 1;
    }
    return 0;
}
