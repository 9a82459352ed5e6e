#pragma once
// Procedures on the caller's session. A body given the session and the call;
// without a session the procedure answers cancelled. A print procedure: the
// print its maker builds from the session and the call, run through the output
// chooser, the report window and the preview; when the maker gives no print (a
// question it asked was cancelled), the procedure answers cancelled. A
// dialog asked before a procedure goes on.

#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <memory>

namespace svinje {

// `body(data::Session &, const ui::ProcedureCall &)` gives the procedure's `ui::ResponseCode`.
template<class Body>
ui::ProcedureEntry onSession(Body body)
{
    return [body = std::move(body)](const ui::ProcedureCall &call) {
        return call.session ? body(*call.session, call) : ui::ResponseCode::Cancelled;
    };
}

// The dialog `name` called over the caller's window answered completed.
inline bool answered(const ui::ProcedureCall &call, const QString &name)
{
    return ui::ProcedureRegistry::forCall(call).call(name, ui::RequestCode::None, call, call.caller)
           == ui::ResponseCode::Completed;
}

// `make(data::Session &, const ui::ProcedureCall &)` gives a `std::unique_ptr<report::ViewReport>`.
template<class Make>
void addPrint(ui::ProcedureRegistry &registry, const QString &name, Make make)
{
    registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 onSession([make = std::move(make)](data::Session &session, const ui::ProcedureCall &call) {
                     const std::unique_ptr<report::ViewReport> print = make(session, call);
                     if (!print)
                         return ui::ResponseCode::Cancelled;
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 }));
}

} // namespace svinje
