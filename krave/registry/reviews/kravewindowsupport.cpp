// The helpers the review windows share (declared in reviewwindows.h).

#include "reviewwindows.h"

#include "krave_dict/tables/Sluzbe.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/processwindow.h"

namespace krave::reviews::Internal {

OfficeNames officeNames(data::Session &session, int office)
{
    Sluzbe &record = session.record<Sluzbe>();
    record.SH_SLUZBE = qint16(office);
    OfficeNames names;
    if (session.access<Sluzbe>().open()) {
        if (session.access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe)) {
            names.name = record.NAZIV1;
            names.manager = record.OLICE;
        }
        session.access<Sluzbe>().close();
    }
    return names;
}

void runQuery(QWidget *caller, const QString &name, int steps, const std::function<void(ui::ProcessWindow &)> &work)
{
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, caller);
    progress.setProcedureName(name);
    progress.setCancellable(false);
    progress.setRange(steps);
    progress.setText(QStringLiteral("Obrada u toku..."));
    progress.run([&](ui::ProcessWindow &w) {
        work(w);
        return false;
    });
}

} // namespace krave::reviews::Internal
