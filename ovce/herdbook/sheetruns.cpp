#include "sheetruns.h"

#include "ovce/pedigree-sheets/batchwindows.h"
#include "ovce/pedigree-sheets/pedigreesheetprocedures.h"

#include "families/flock/certificates/flocklineruns.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace ovce::herdbook {

common::PdfRunMember sheetRunMember(bool ownerLine)
{
    common::PdfRunMember m =
        flock::flockLineRunMember(ownerLine ? flock::FlockLineRun::RequestOwner : flock::FlockLineRun::Request,
                                   u"U folderu MLIST_O bice kreirani maticni listovi u PDF formatu."_s);
    m.fromLabel = u"OD TETOVIRA:"_s;
    m.toLabel = u"DO TETOVIRA:"_s;
    // The runs of a request ask whether to stop as a warning.
    m.stopIcon = ui::MessageIcon::Exclamation;
    return m;
}

common::PdfRunWindow::Work sheetRunWork(data::Session &s, common::PdfRunWindow &window, bool ownerLine,
                                        const QString &query, const SheetWriter &write)
{
    // The sheep and its owner as the register holds them; one whose owner or
    // place cannot be read is counted as not made, with the engine's words.
    return flock::flockLineRunWork<SheetRunTables>(s, &window, {}, query, {},
                                                   flock::flockRequestLines<SheetRunTables>(s, ownerLine), write);
}

namespace {

// The last choice of the owner line's run, which its window offers again: the program keeps it.
const QString kOwnerRunPrinter = u"MLIST_O.STAMPAC"_s;

ui::ResponseCode runSheets(const ui::ProcedureCall &call, bool ownerLine)
{
    data::Session &s = *call.session;
    const QString query = call.handed.query;
    common::PdfRunWindow window(sheetRunMember(ownerLine), call.caller);
    auto *printer = new QCheckBox(ownerLine ? u"Samo ispis na štampaču"_s : u"Ispis samo na štampaču"_s);
    printer->setObjectName(u"STAMPAC"_s);
    ui::AppState &state = ui::AppState::instance();
    printer->setChecked(ownerLine && state.keptSwitch(kOwnerRunPrinter));
    window.addField(printer);
    common::PdfRunWindow::Work work =
        sheetRunWork(s, window, ownerLine, query, [&s, &window, printer](common::StopRequest &stop, QString *path, QString *error) {
            return writeDispatchedSheet(s, printer->isChecked(), &stop, &window, path, error);
        });
    window.setWork(std::move(work));
    const bool completed = window.exec() == QDialog::Accepted;
    if (ownerLine)
        state.setKeptSwitch(kOwnerRunPrinter, printer->isChecked());
    return completed ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

void registerSheetRuns(ui::ProcedureRegistry &registry)
{
    for (const bool ownerLine : {false, true})
        registry.add(sheetRunMember(ownerLine).procedure, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [ownerLine](const ui::ProcedureCall &call) { return runSheets(call, ownerLine); });
}

} // namespace ovce::herdbook
