#include "sheetprocedure.h"

#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace cattle {

ui::ResponseCode writeSheetPdfProcedure(const ui::ProcedureCall &call, const SheetPdfWrite &write)
{
    common::StopRequest stop;
    QString path, error;
    bool unread = false;
    if (write(&stop, call.caller, &path, &error, &unread))
        return stop.raised() ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed;
    if (call.handed.answer)
        call.answer(SheetNotWritten{.path = path, .error = error});
    else if (unread)
        ui::MessageBox::show(error, call.name, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    else
        ui::MessageBox::show(u"ERROR:("_s + error + u")\nCan't create target file "_s + path, u"Target OpenFile"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Cancelled;
}

} // namespace cattle
