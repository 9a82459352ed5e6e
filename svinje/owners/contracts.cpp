/*
 * Binds the shared contract merge and letter printing to this program's tables and marker rule.
 * Printing follows a fixed order: merge the highlighted owner's contract, put it on the session's
 * letter queue, start the print by its registered name, then empty the queue.
 */
#include "contracts.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/Ugovori.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/codelists/ownercodelists.h"
#include "common/owners/ownercontracts.h"

#include "platform/ui/list/listwindow.h"

using namespace Qt::StringLiterals;

namespace svinje {

common::MatchRule contractRule()
{
    return {.wholeWords = false, .caseSensitivity = Qt::CaseSensitive, .onePass = true};
}

QByteArray ownerContract(data::Session &session, QWidget *parent)
{
    return common::ownerContract<VLASNICI, MESTA, Sluzbe, Ugovori>(session, contractRule(), parent);
}

void printOwnerContract(ui::ListWindow &list)
{
    // A contract that could not be made has been told: nothing is printed.
    const QByteArray contract = ownerContract(*list.session(), list.window());
    // Only a null contract stops here: an empty one, from a missing type or template, is still
    // queued and printed.
    if (contract.isNull())
        return;
    common::LetterQueue &queue = list.call().session->attachment<common::LetterQueue>();
    queue.add(contract);
    list.callProcedure(u"IspisUgovora"_s);
    queue.clear();
}

void registerContracts(ui::ProcedureRegistry &registry)
{
    common::registerContractTypes<Ugovori>(registry);
    registry.add(u"IspisUgovora"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 &common::printQueuedLetters);
}

} // namespace svinje
