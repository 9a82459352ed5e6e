/*
 * Runs a batch of linking statements behind a progress window and wraps such a run as a menu
 * procedure. The question comes first, then the tables are opened, then common::runLinkStatements
 * works through the list, with one callback moving the bar and another telling failures. The
 * outcome is kept outside the process, so that the ambiguous targets can be counted to the user
 * after the window has done its work.
 */
#include "pedigreelinkwindow.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace flock {

ui::ResponseCode runLinkBatch(const ui::ProcedureCall &call, const QList<common::LinkStatement> &statements,
                              const LinkBatch &batch)
{
    // Buttons count from 1, so 1 is "Da" and whatever else comes back cancels. A call without a
    // session is cancelled here too, because call.session is dereferenced from here on.
    if ((!batch.question.isEmpty()
         && ui::MessageBox::show(batch.question, batch.caption, batch.questionIcon, u"Da|Ne"_s, 2, false,
                                 call.caller)
                != 1)
        || !call.session)
        return ui::ResponseCode::Cancelled;
    // The tables are opened as their managers open them (created when
    // missing); a failure is then told by the statements that read them.
    QList<const data::TableDef *> tables;
    // A table shared by several statements is opened once, in the order first met, target before
    // source. Null pointers are passed over.
    for (const common::LinkStatement &s : statements)
        for (const data::TableDef *t : {s.target, s.source})
            if (t && !tables.contains(t)) {
                tables << t;
                (void)call.session->access(*t).open();
            }
    common::LinkOutcome outcome;
    const ui::ProcessDeclaration progress{.procedure = call.name, .title = batch.title, .cancellable = false,
                                          .caption = batch.caption, .doneText = QString()};
    (void)ui::runProcess(
        progress,
        [&](ui::ProcessRun &run) -> data::Result {
            run.setRange(batch.range);
            // A start past the end is held at the end: startAt 5 with range 3 starts the bar at 3.
            run.setProgress(qMin(batch.startAt, batch.range));
            qint64 at = qMin(batch.startAt, batch.range);
            outcome = common::runLinkStatements(
                *call.session, statements,
                [&](int i) {
                    // A statement that does not advance leaves the bar where it is. From 8 of 10,
                    // three advancing statements give 9, 10, 10.
                    if (statements.at(i).advances)
                        run.setProgress(at = qMin<qint64>(at + 1, batch.range));
                    (void)run.keepGoing();
                },
                [&](const common::LinkStatement &s, const data::Result &r) {
                    // Told as it fails, with the error code and the mark; the statements after it still run.
                    ui::MessageBox::show(u"Jedan korak obrade nije izvršen, pa deo podataka o poreklu nije upisan; "
                                         "ostali koraci se izvršavaju. Kada se obrada završi, pokrenite je ponovo; "
                                         "ako se greška ponovi, javite je podršci.\n"_s
                                             + QString::number(r.code()) + s.mark + r.error().engineWords(),
                                         QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, &run.window());
                });
            // The process reports success whatever the statements did, since their failures were
            // told one by one above.
            return {};
        },
        call.caller);
    if (outcome.ambiguous > 0 && !batch.ambiguousText.isEmpty())
        ui::MessageBox::show(batch.ambiguousText.arg(outcome.ambiguous), batch.caption, ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

ui::ProcedureInfo linkBatchProcedure(const QString &name, std::function<QList<common::LinkStatement>()> statements,
                                     LinkBatch batch)
{
    // statements() is called when a run starts, not at registration, so the list is built afresh
    // for each run.
    return {name, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
            [statements = std::move(statements), batch = std::move(batch)](const ui::ProcedureCall &call) {
                return runLinkBatch(call, statements(), batch);
            },
            ui::DataUse::Writes};
}

} // namespace flock
