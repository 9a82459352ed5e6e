#include "govedainseminationchecks.h"

#include "goveda/breeding/inseminations.h"

#include "families/cattle/reproduction/inseminationchecks.h"

#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

namespace goveda::reviews {

namespace {

bool answeredYes(const QString &question, const QString &caption, QWidget *parent)
{
    return ui::MessageBox::show(question, caption, ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2, false, parent)
           == 1;
}

// Each step is told apart by its mark when it fails; the next one runs all the same.
ui::ResponseCode runChecks(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (!answeredYes(QStringLiteral("Upis pozitivnih kontrola osemenjavanja na osnovu telenja?"),
                     QStringLiteral("KONTROLA OSEMENJAVANJA"), call.caller))
        return ui::ResponseCode::Cancelled;
    const bool addMissing = answeredYes(QStringLiteral("Dodaj osemenjavanja ako nisu uneta, a postoji telenje?"),
                                        QStringLiteral("DODAJ OSEMENJAVANJA"), call.caller);
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("UpisKontrolaOsemenjavanja"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery,
                                         .cancellable = false,
                                         .doneText = QString()};
    const cattle::ReproductionProfile &tables = reproductionProfile();
    data::Session &session = *call.session;
    auto tell = [&](const data::Result &r, const char *mark) {
        ui::MessageBox::show(QString::number(r.code()) + QLatin1String(mark) + r.text(), QString(), ui::MessageIcon::None,
                             QStringLiteral("&OK"), 1, true, call.caller);
    };
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(2);
        run.step();
        if (addMissing) {
            if (const cattle::InseminationCheckCount added = cattle::addMissingInseminations(session, tables); !added.result)
                tell(added.result, "#A ");
            run.step();
        }
        if (const cattle::InseminationCheckCount marked = cattle::markPositiveChecks(session, tables); !marked.result)
            tell(marked.result, addMissing ? "#A1 " : "#B ");
        if (!addMissing)
            run.step();
        return {};
    }, call.caller);
}

} // namespace

void registerInseminationChecks(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("UpisKontrolaOsemenjavanja"), ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &runChecks);
}

} // namespace goveda::reviews
