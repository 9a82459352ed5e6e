/*
 * Ties the shared run windows to Ovce's tables and its sheet writer. The window's constructor and
 * the registration pass the same callback, which forwards its arguments unchanged to
 * writeDispatchedSheet, so both reach one way of making a sheet.
 */
#include "batchwindows.h"

#include "pedigreesheetprocedures.h"

namespace ovce {

namespace {

bool dispatchSheet(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent, QString *path,
                   QString *error)
{
    return writeDispatchedSheet(session, printer, stop, parent, path, error);
}

} // namespace

SheetRunWindow::SheetRunWindow(SheetRun run, data::Session &session, const QString &query, QWidget *parent,
                               Writer writer)
    : FlockSheetRunWindow(run, session, query, &dispatchSheet, parent, std::move(writer))
{
}

void registerSheetRuns(ui::ProcedureRegistry &registry)
{
    flock::registerFlockSheetRuns<SheetRunTables>(registry, &dispatchSheet);
}

} // namespace ovce
