// UpisKontrolaOsemenjavanja: the inseminations brought in line with the
// calvings of the whole organisation (the engine of common/reproduction).

#include "inseminations.h"
#include "reproductionprocedures_p.h"

#include "families/cattle/reproduction/inseminationchecks.h"
#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

namespace krave::reproduction {

namespace {

// A failed statement is told by the driver's code, the step's mark and the
// driver's text; the next step runs all the same.
void tellFailure(const data::Result &r, const QString &mark, QWidget *parent)
{
    ui::MessageBox::show(QString::number(r.code()) + mark + r.text(), QString(), ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, true, parent);
}

ui::ResponseCode inseminationChecks(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Upis pozitivnih kontrola osemenjavanja na osnovu telenja?"),
                             QStringLiteral("KONTROLA OSEMENJAVANJA"), ui::MessageIcon::Question,
                             QStringLiteral("Da|Ne"), 2, false, call.caller) != 1)
        return ui::ResponseCode::Cancelled;
    const bool addMissing = ui::MessageBox::show(QStringLiteral("Dodaj osemenjavanja ako nisu uneta, a postoji telenje?"),
                                                 QStringLiteral("DODAJ OSEMENJAVANJA"), ui::MessageIcon::Question,
                                                 QStringLiteral("Da|Ne"), 2, false, call.caller) == 1;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("UpisKontrolaOsemenjavanja"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery,
                                         .cancellable = false,
                                         .doneText = QString()};
    data::Session &session = *call.session;
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(addMissing ? 2 : 1);
        if (addMissing) {
            if (const cattle::InseminationCheckCount added = cattle::addMissingInseminations(session, reproductionProfile()); !added.result)
                tellFailure(added.result, QStringLiteral("#A "), call.caller);
            run.step();
        }
        if (const cattle::InseminationCheckCount marked = cattle::markPositiveChecks(session, reproductionProfile()); !marked.result)
            tellFailure(marked.result, addMissing ? QStringLiteral("#A1 ") : QStringLiteral("#B "), call.caller);
        run.step();
        return {};
    }, call.caller);
}

} // namespace

void registerInseminationChecks(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("UpisKontrolaOsemenjavanja"), ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
          &inseminationChecks, ui::DataUse::Writes);
}

} // namespace krave::reproduction
