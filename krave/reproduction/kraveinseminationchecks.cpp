// UpisKontrolaOsemenjavanja: the inseminations brought in line with the
// calvings of the whole organisation (the cattle family's procedure).

#include "inseminations.h"
#include "reproductionprocedures_p.h"

#include "families/cattle/reproduction/inseminationchecks.h"
#include "platform/ui/procedureregistry.h"

namespace krave::reproduction {

void registerInseminationChecks(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("UpisKontrolaOsemenjavanja"), ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) {
              return cattle::runInseminationChecks(call, reproductionProfile(), ui::MessageIcon::Question);
          },
          ui::DataUse::Writes);
}

} // namespace krave::reproduction
