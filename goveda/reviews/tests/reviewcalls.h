#pragma once
// What the review windows' tests set around a window they open: the caller
// over the session the windows share, and a report in the program's registry
// that keeps the period its window handed it.

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"

#include <memory>
#include <optional>

namespace goveda_reviews_test {

inline ui::ProcedureCall reviewCaller(const std::shared_ptr<data::Session> &session)
{
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = session;
    return caller;
}

// `report` answers completed and keeps in `handed` the period it was handed.
inline void keepHandedPeriod(ui::ProcedureRegistry &registry, const QString &report, std::optional<ui::Period> &handed)
{
    registry.add(report, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&handed](const ui::ProcedureCall &call) {
                     if (const ui::Period *p = call.handed.valueAs<ui::Period>())
                         handed = *p;
                     return ui::ResponseCode::Completed;
                 });
}

} // namespace goveda_reviews_test
