/*
 * Takes one extract from the user's choices to the closing message. runExtractProcedure asks for
 * the copies and calls runExtract with neither chooser nor sink, so the dialog and the chosen
 * output serve; a caller that passes both gets through without the output dialog. The outcome is
 * filled step by step, and what was sent also decides the footer mark and the last message's icon.
 */
#include "extractrun.h"

#include "esend.h"
#include "failuretexts.h"

#include "families/cattle/extracts/extractoutput.h"

#include "common/frame/copiesdialog.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportservices.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;

void printChosen(ExtractPrint &print, const report::OutputChoice &choice, int copies, QWidget *parent)
{
    (void)cattle::printOnChosenOutput(print.controller(), print.request(), choice, print.definition().name,
                                              copies, parent);
}

} // namespace

ExtractRunOutcome runExtract(data::Session &s, const ExtractRun &run, QWidget *parent, report::OutputChooser *chooser,
                             report::PageSink *output)
{
    ExtractRunOutcome out;
    // Asked before the output is chosen; the answer alone sends nothing.
    out.asked = askToSend(s, parent);
    std::optional<report::OutputChoice> choice;
    if (chooser) {
        choice = chooser->chooseOutput(run.layout.name);
    } else {
        reportui::OutputTargetDialog target(&ui::AppState::instance().printer(), parent);
        choice = target.chooseOutput(run.layout.name);
    }
    // A cancelled output sends nothing.
    const bool sending = out.asked && choice;
    if (choice) {
        data::Result error;
        // Called once, and just when an output was chosen; run.lines must be set, since calling an
        // empty std::function throws.
        const QList<ex::ExtractLine> lines = run.lines(&error);
        if (!error) {
            ui::MessageBox::show(extractUnread(u"Izvod"_s, error), run.layout.name, ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
            // Leaves before sending and without the closing message: asked may be true while sent
            // and printed keep their defaults.
            return out;
        }
        if (sending)
            out.sent = sendLines(s, lines, run.supplement, run.parity);
        ExtractPrint print(lines, sending ? out.sent.mark : QString(), run.layout);
        if (output) {
            // A count of 0 or less becomes 1.
            print.request().copies = qMax(1, run.copies);
            out.printed = print.runTo(*output) == report::ReportOutcome::Completed;
        } else {
            printChosen(print, *choice, run.copies, parent);
            // Here the pages were handed to the chosen output; with a sink, printed means the run
            // was Completed.
            out.printed = true;
        }
    }
    out.message = closingMessage(sending, out.sent);
    ui::MessageBox::show(out.message, QString(),
                         sending && !out.sent.sent ? ui::MessageIcon::Error : ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, parent);
    return out;
}

ui::ResponseCode runExtractProcedure(const ui::ProcedureCall &call, ExtractRun run)
{
    const std::optional<int> asked = common::askCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    run.copies = *asked;
    runExtract(*call.session, run, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace goveda::extracts
