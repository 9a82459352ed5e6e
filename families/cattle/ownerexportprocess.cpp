/*
 * Runs a caller-supplied writer under a process window, carrying its percentages in, the user's
 * stop back out, and its result into the window's closing message.
 */
#include "ownerexportprocess.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace common::cattle {

ui::ResponseCode runOwnerExportProcess(const QString &name, QWidget *caller, const OwnerExportWrite &write)
{
    const ui::ProcessDeclaration exporting{.procedure = u"ExportVlasnici"_s,
                                           .title = u"Process Promene"_s,
                                           .doneText = u"Kreirana je datoteka "_s + name,
                                           .cancelledText = QString(),
                                           .failedText = u"Datoteka %1 nije kreirana:"_s.arg(name),
                                           .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(exporting, [&](ui::ProcessRun &run) {
        run.setRange(100);
        bool cancelled = false;
        // What `keepGoing()` returns goes straight back to the writer, so a stop takes effect only
        // when the writer next reports progress.
        const data::Result r = write([&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        // A failed result is returned as it is even when `cancelled` is set; only a successful one
        // with the flag set counts as stopped.
        return r && cancelled ? run.stopped() : r;
    }, caller);
}

} // namespace common::cattle
