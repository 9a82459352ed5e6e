#pragma once
// The period a register works on. A register opened from a book choice window
// is handed the period that window was opened with, and hands it on to its
// prints and files; one opened otherwise works on the program's period.

#include "platform/data/filterexpression.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include <functional>
#include <optional>

namespace svinje {

// The period handed with the call, if any.
inline std::optional<ui::Period> handedRegisterPeriod(const ui::ProcedureCall &call)
{
    if (const ui::Period *p = call.handed.valueAs<ui::Period>())
        return *p;
    return std::nullopt;
}

// The period handed with the call, else the program's.
inline ui::Period registerPeriod(const ui::ProcedureCall &call)
{
    return handedRegisterPeriod(call).value_or(ui::AppState::instance().period());
}

// Where a register list reads its period: the one it was handed, fixed for as
// long as it is open, else the program's as it stands.
using PeriodSource = std::function<ui::Period()>;

inline PeriodSource registerPeriodSource(const ui::ProcedureCall &call)
{
    if (const std::optional<ui::Period> handed = handedRegisterPeriod(call))
        return [period = *handed] { return period; };
    return [] { return ui::AppState::instance().period(); };
}

// A register list's button that starts `procedure` on the highlighted row
// with the list's query and the list's period; the list reads its rows again.
inline ui::ListAction startWithQueryAndPeriod(const QString &text, const QString &procedure, PeriodSource period)
{
    ui::ListAction a;
    a.text = text;
    a.name = procedure;
    a.run = [procedure, period](ui::ListWindow &list, const data::FilterExpression &query) {
        if (list.readCurrent() == ui::CurrentRead::Told)
            return;
        list.callProcedure(procedure, {.query = query.text(), .value = period()});
        list.list()->refresh();
    };
    return a;
}

} // namespace svinje
