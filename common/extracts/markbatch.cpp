#include "markbatch.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/processwindow.h"

namespace common::extracts {

data::Result clearExtractMarks(data::Session &session, ExtractMark mark, int *cleared)
{
    if (cleared)
        *cleared = 0;
    const data::TableDef *animals = session.dictionary().table("GRLA");
    if (!animals)
        return data::Error(data::BackEndError, QStringLiteral("GRLA"));
    if (data::Result r = session.access(*animals).open(); !r)
        return r;
    // STATUS may be NULL in rows an older program wrote: such an animal is not culled.
    data::Statement s(session, QStringLiteral("UPDATE {GRLA} SET %1 = 0 WHERE COALESCE(STATUS, :empty) <> :culled")
                                   .arg(mark == ExtractMark::LeftOff ? QStringLiteral("FLAG2") : QStringLiteral("FLAG3")));
    s.bind(QStringLiteral("empty"), QStringLiteral(""));
    s.bind(QStringLiteral("culled"), QStringLiteral("I"));
    const data::Result r = s.execInTransaction();
    if (cleared && r)
        *cleared = int(s.rowsAffected());
    return r;
}

ui::ResponseCode runMarkBatch(const ui::ProcedureCall &call, const MarkBatch &batch, int *cleared)
{
    if (ui::MessageBox::show(batch.question, batch.caption, batch.icon, QStringLiteral("Da|Ne"), 2, false, call.caller) != 1
        || !call.session)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration clearing{
        .procedure = call.name, .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
        .caption = batch.caption, .doneText = QString(),
        .failedMessage = [](const data::Result &r) {
            const QString code = r.error().sqlState().isEmpty() ? QString::number(r.code()) : r.error().sqlState();
            return code + QStringLiteral("#A ") + r.text();
        },
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(clearing, [&](ui::ProcessRun &) { return clearExtractMarks(*call.session, batch.mark, cleared); },
                          call.caller);
}

} // namespace common::extracts
