// The helpers the review windows share (declared in reviewwindows.h).

#include "reviewwindows.h"

#include "krave_dict/tables/Sluzbe.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/processwindow.h"

namespace krave::reviews::Internal {

// Reads one office's row by its number into names. Names is emptied first, so an unknown office or
// a failed read leaves both fields empty.
data::Result officeNames(data::Session &session, int office, OfficeNames *names)
{
    *names = OfficeNames();
    data::TableAccess &offices = session.access<Sluzbe>();
    if (data::Result r = offices.open(); !r)
        return r;
    Sluzbe &record = session.record<Sluzbe>();
    // The session's record is cleared before the key is set, so no values from earlier use remain
    // in it.
    record = Sluzbe();
    record.SH_SLUZBE = qint16(office);
    data::Result r = offices.fetch(Sluzbe::Key::Po_ShSluzbe);
    if (r) {
        names->name = record.NAZIV1;
        names->manager = record.OLICE;
    }
    offices.close();
    // The condition is (r || not found), so an office without a row also counts as success; other
    // fetch errors reach the caller.
    return r || r.code() == data::RecordNotFound ? data::Result() : r;
}

void runQuery(QWidget *caller, const QString &name, int steps, const std::function<void(ui::ProcessWindow &)> &work)
{
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, caller);
    progress.setProcedureName(name);
    progress.setCancellable(false);
    // steps is the progress range that work advances through.
    progress.setRange(steps);
    progress.setText(QStringLiteral("Obrada u toku..."));
    progress.run([&](ui::ProcessWindow &w) {
        work(w);
        return false;
    });
}

} // namespace krave::reviews::Internal
