#pragma once
// The body of a record sheet's PDF procedure, the cow's or the bull's sheet
// written without asking (MlistKrava2pdf, MlistBik2pdf): the current animal's
// file, its progress window's Cancel answered as Cancelled. A sheet that was
// not written is told in a message box; a caller that asks for an answer (a
// run of sheets that calls the sheet by name) gets it as SheetNotWritten
// instead, so that the run names it in its summary and goes on.
//
//     r.add(u"MlistKrava2pdf"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
//         return cattle::writeSheetPdfProcedure(call, [&](auto *stop, auto *parent, auto *path, auto *error,
//                                                         auto *unread) { return write(..., unread); });
//     });

#include "common/certificates/pdfrun.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace common {
struct CertificateForm;
}
namespace report {
class Row;
}

namespace cattle {

// Writes the sheet's PDF file (`form` over `row`, replacing the file written
// before), its progress window's Cancel labelled "PREKINI KREIRANJE PDFa"
// and raising `stop`. False with `error` when the file could not be written;
// false without `error` when the sheet was cancelled there: nothing is
// written, the file before it stays, and a run counts it neither made nor
// failed.
bool writeSheetFile(const common::CertificateForm &form, const report::Row &row, const QString &file,
                    common::StopRequest *stop, QWidget *parent, QString *error);

// What a record sheet's PDF procedure answers a caller that asks, when the
// sheet was not written.
struct SheetNotWritten
{
    QString path;    // the file it was to be written to
    QString error;   // why, worded for the user, the engine's words after
};

// Writes the current animal's sheet: false with `path` and `error` when it was
// not written, `unread` true when its rows could not all be read (`error` then
// tells it whole); a Cancel raises `stop` and answers false without `error`.
using SheetPdfWrite =
    std::function<bool(common::StopRequest *stop, QWidget *parent, QString *path, QString *error, bool *unread)>;

// Completed when the sheet was written and not cancelled, else Cancelled; a
// sheet not written is told, or answered to a caller that asks, under the
// procedure's name; one cancelled on its progress window is neither.
ui::ResponseCode writeSheetPdfProcedure(const ui::ProcedureCall &call, const SheetPdfWrite &write);

} // namespace cattle
