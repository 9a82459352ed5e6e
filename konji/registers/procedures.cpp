#include "procedures.h"

#include "matingprints.h"
#include "matings.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

void registerRegisterProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The matings of the stallion in the caller's KONJI buffer, and their prints.
    registry.add(u"BrowsePripusti"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new BrowsePripusti(call))->execute();
    });
    registry.add(ui::FormWindow::procedure<UpdatePRIPUST>(u"UpdatePRIPUST"_s));
    registry.add(u"IspisPripusta"_s, K::Report, S::CallersSession, &runMatingList);
    registry.add(u"IspisPripusnice"_s, K::Report, S::CallersSession, &runMatingCertificate);
}

} // namespace rudiv
