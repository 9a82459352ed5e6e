#include "ownercontracts.h"

#include "common/letters/letterprint.h"

#include "platform/ui/reportui/reportrunner.h"

namespace common {

ui::ResponseCode printQueuedLetters(const ui::ProcedureCall &call)
{
    // No session, no letters: nothing to print.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const LetterQueue &queue = call.session->attachment<LetterQueue>();
    if (queue.isEmpty())
        return ui::ResponseCode::Cancelled;
    LetterPrint print(call.name, queue.documents());
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace common
