/*
 * Strips the blanks behind tattoos in four columns of three tables and counts the values changed.
 * trimTattoos does the work in one transaction; trimProcedure runs it under a progress window and
 * tells the user the count or the failure.
 */
#include "svinjetattoos.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

// The count is of values, not rows: a mating with blanks behind both its tattoos adds two.
int trimTattoos(data::Session &session, data::Result *error)
{
    const struct
    {
        const char *table, *column;
    } columns[] = {{"SVINJE", "TETOVIR"}, {"SPRAS", "TETOVIRM"}, {"PRIPUST", "TETOVIR_K"}, {"PRIPUST", "TETOVIR_O"}};
    int trimmed = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        for (const auto &c : columns) {
            const QString column = QString::fromLatin1(c.column);
            const data::Dialect &d = session.dialect();
            // Lengths are compared because SQL may take 'AB  ' and 'AB' as equal; 4 against 2
            // tells them apart. Rows with nothing to trim are left alone and stay out of the
            // count.
            data::Statement s(session, u"UPDATE {%1} SET %2 = RTRIM(%2) WHERE %3 <> %4"_s
                                           .arg(QString::fromLatin1(c.table), column, d.length(column),
                                                d.length(u"RTRIM("_s + column + u")"_s)));
            if (data::Result step = s.exec(); !step)
                return step;
            trimmed += s.rowsAffected();
        }
        return {};
    });
    if (error)
        *error = r;
    // Columns done before a failure have already raised `trimmed`, so a failed run answers 0.
    return r ? trimmed : 0;
}

namespace {

ui::ResponseCode trimProcedure(data::Session &session, const ui::ProcedureCall &call)
{
    data::Result error;
    int trimmed = 0;
    ui::ProcessDeclaration process{.procedure = call.name, .look = ui::ProcessWindow::Look::ExecutingQuery,
                                   .text = u"UKLANJANJE PRAZNIH KARAKTERA IZA TETOVIRA..."_s, .cancellable = false,
                                   .doneText = QString()};
    ui::runProcess(process, [&](ui::ProcessRun &) {
        // The outcome leaves through `error`, so the message below can use its own text.
        trimmed = trimTattoos(session, &error);
        return data::Result();
    }, call.caller);
    if (!error) {
        tell(call.caller, failureText(u"Prazni karakteri iza tetovira nisu uklonjeni, nijedan tetovir nije promenjen. "
                                      "Proverite vezu sa bazom i pokrenite obradu ponovo."_s,
                                      error));
        return ui::ResponseCode::Cancelled;
    }
    tell(call.caller, u"Broj tetovira sa uklonjenim praznim karakterima: %1"_s.arg(trimmed),
         ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerTattooTrim(ui::ProcedureRegistry &registry)
{
    registry.add(u"UkloniPrazneKaraktere"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, onSession(&trimProcedure));
}

} // namespace svinje
