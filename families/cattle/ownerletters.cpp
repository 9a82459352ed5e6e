/*
 * Sends the letters waiting in the session's queue to a report preview, and cancels before
 * building a print when there is nothing to show.
 */
#include "ownerletters.h"

#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"

#include "platform/data/session.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

namespace common::cattle {

ui::ResponseCode printLetterQueue(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const common::LetterQueue &queue = call.session->attachment<common::LetterQueue>();
    if (queue.isEmpty())
        return ui::ResponseCode::Cancelled;
    // The print is a local whose controller and request are lent to the preview, so it must
    // outlive that call.
    common::LetterPrint print(call.name, queue.documents());
    return reportui::runReportPreview(print.controller(), print.request(), call.caller);
}

} // namespace common::cattle
