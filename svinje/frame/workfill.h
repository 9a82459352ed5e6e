#pragma once
// A list over work tables that its window fills once its dialog is answered:
// the forms, results and expectations computed for a period. The fill runs
// under a progress window titled with its caption; a fill that fails is told
// over the window (what happened and what to do, the engine's words after);
// the list then does not open, or opens empty when told so.

#include "svinje/frame/failuretext.h"

#include "platform/data/error.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <functional>

namespace svinje {

struct WorkFill
{
    QString dialog;                          // asked first; none when empty
    std::function<data::Result()> fill;
    QList<const data::TableDef *> tables;    // the work tables, made before the fill
    QString failure;                         // what happened and what to do
    QString caption;                         // of the progress window and of the failure
    bool opensEmpty = false;                 // a failed fill still opens the list
};

inline void fillAfterDialog(ui::ListWindow &w, ui::ListDeclaration &d, WorkFill f)
{
    d.prepare(f.dialog, [&w, fill = f.fill, failure = f.failure, caption = f.caption, opensEmpty = f.opensEmpty] {
        data::Result r;
        {
            // The tables fill in a few statements: the bar stands still until they are done.
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, w.widget());
            progress.setWindowTitle(caption);
            progress.setCancellable(false);
            progress.setRange(1);
            progress.show();
            r = fill();
            progress.step();
            progress.close();
        }
        if (!r) {
            ui::MessageBox::show(failureText(failure, r), caption, ui::MessageIcon::Exclamation,
                                 QStringLiteral("&OK"), 1, true, w.widget());
            return opensEmpty;
        }
        return true;
    }, f.tables);
}

} // namespace svinje
