// UkloniOznakuIzvoda: after the user's confirmation, clears the
// exclude-from-extract mark of every animal that is not culled, under the
// "Executing query..." window. Administrators only.
#include "adminentries.h"
#include "extractmark.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

namespace krave::Internal {

ui::ResponseCode clearExtractMarkProcedure(const ui::ProcedureCall &call)
{
    const QString caption = QStringLiteral("IZBACI SA IZVODA");
    if (!ui::AppState::instance().login().administrator) {
        ui::MessageBox::show(QStringLiteral("Oznaku može da ukloni samo administrator."), caption,
                             ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    if (ui::MessageBox::show(QStringLiteral("Ukloni oznaku izbaci sa izvoda za sva grla?"), caption,
                             ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2)
        != 1)
        return ui::ResponseCode::Cancelled;
    if (!call.session)
        return ui::ResponseCode::Cancelled;

    const ui::ProcessDeclaration clearing{
        .procedure = call.name, .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
        .caption = caption, .doneText = QString(),
        .failedMessage = [](const data::Result &r) {
            // What happened and what to do; the driver's code, "#A " and its text after.
            const QString code = r.error().sqlState().isEmpty() ? QString::number(r.code()) : r.error().sqlState();
            return QStringLiteral("Oznaka nije uklonjena ni kod jednog grla: izmena nije upisana. Pokušajte ponovo, "
                                  "a ako se poruka ponovi, javite se onome ko održava bazu podataka.\n")
                   + code + QStringLiteral("#A ") + r.text();
        },
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(clearing, [&](ui::ProcessRun &) { return clearExtractMark(*call.session); }, call.caller);
}

} // namespace krave::Internal
