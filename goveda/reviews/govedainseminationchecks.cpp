#include "govedainseminationchecks.h"

#include "goveda/breeding/inseminations.h"

#include "families/cattle/reproduction/inseminationchecks.h"

#include "platform/ui/procedureregistry.h"

namespace goveda::reviews {

void registerInseminationChecks(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("UpisKontrolaOsemenjavanja"), ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return cattle::runInseminationChecks(call, reproductionProfile(), ui::MessageIcon::Exclamation);
                 });
}

} // namespace goveda::reviews
