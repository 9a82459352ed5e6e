/*
 * Runs the writing of one record sheet and turns its outcome into a response code. A stop request
 * shared with the writer tells a cancelled sheet from a failed one, and a failure goes either to
 * the calling procedure as an answer or to the user as a message.
 */
#include "sheetprocedure.h"

#include "common/certificates/certificateoutput.h"
#include "platform/report/row.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace cattle {

bool writeSheetFile(const common::CertificateForm &form, const report::Row &row, const QString &file,
                    common::StopRequest *stop, QWidget *parent, QString *error)
{
    bool cancelled = false;
    const bool written = common::writeCertificateFile(form, row, file, stop, parent, error,
                                                      QString::fromUtf8(common::kStopRunCancel), &cancelled);
    // The writer reports a cancel apart from its result, so both are needed to count the sheet as
    // made.
    return written && !cancelled;
}

ui::ResponseCode writeSheetPdfProcedure(const ui::ProcedureCall &call, const SheetPdfWrite &write)
{
    common::StopRequest stop;
    QString path, error;
    bool unread = false;
    // A stop raised during a write that still succeeded also answers Cancelled.
    if (write(&stop, call.caller, &path, &error, &unread))
        return stop.raised() ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed;
    // Cancelled on its progress window: nothing to tell, nothing not written to answer.
    if (error.isEmpty() && stop.raised())
        return ui::ResponseCode::Cancelled;
    // An unread sheet's error is already a whole message; other errors are worded here with the
    // path.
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
