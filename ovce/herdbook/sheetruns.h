#pragma once
// The pedigree sheets of a herd-book request's sheep, one PDF file (or one
// printout) a sheep: IzborOvce4HB over every line of the request in the
// buffer, IzborOvce4HB_V over the lines of the owner line in the buffer. The
// list's query handed to the run lets a sheep through when it gives "1" or
// nothing.

#include "common/certificates/pdfrunwindow.h"

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace ovce::herdbook {

void registerSheetRuns(ui::ProcedureRegistry &registry);

// The run's window of the request (`ownerLine` false) or of the owner line.
common::PdfRunMember sheetRunMember(bool ownerLine);
// What the run does in `window` for the request and owner line in the
// session's buffers, with the list's `query`; `write` writes the sheet of the
// sheep made current (the register's row, its owner and place).
using SheetWriter = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;
common::PdfRunWindow::Work sheetRunWork(data::Session &session, common::PdfRunWindow &window, bool ownerLine,
                                        const QString &query, const SheetWriter &write);

} // namespace ovce::herdbook
