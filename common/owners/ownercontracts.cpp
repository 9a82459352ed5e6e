/*
 * Words the message for a contract that could not be read and prints the letters waiting on the
 * caller's session. Printing has a single path: the call without margins passes 15 mm for each
 * side to the one that takes them, which hands the queue's documents to the report runner.
 */
#include "ownercontracts.h"

#include "common/letters/letterprint.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

namespace common {

QString contractNotReadText(const QString &what, const data::Result &failure)
{
    return what + QStringLiteral(", pa ugovor nije odštampan. Proverite vezu sa bazom i pokušajte ponovo; ako se greška "
                                 "ponovi, javite je podršci.\n")
           + failure.error().engineWords().trimmed();
}

void tellContractNotMade(const QString &text, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
}

ui::ResponseCode printQueuedLetters(const ui::ProcedureCall &call)
{
    return printQueuedLettersIn(call, QMarginsF(15, 15, 15, 15));
}

ui::ResponseCode printQueuedLettersIn(const ui::ProcedureCall &call, const QMarginsF &marginsMm)
{
    // No session, no letters: nothing to print.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Taken as const: the letters are read for printing and nothing is removed from the queue
    // here.
    const LetterQueue &queue = call.session->attachment<LetterQueue>();
    if (queue.isEmpty())
        return ui::ResponseCode::Cancelled;
    LetterPrint print(call.name, queue.documents(), marginsMm);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace common
