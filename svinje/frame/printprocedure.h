#pragma once
// A print procedure on the caller's session: the print its maker builds from
// the session and the call, run through the output chooser, the report window
// and the preview. Without a session, or when the maker gives no print (a
// question it asked was cancelled), the procedure answers cancelled.

#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <memory>

namespace svinje {

// `make(data::Session &, const ui::ProcedureCall &)` gives a `std::unique_ptr<report::ViewReport>`.
template<class Make>
void addPrint(ui::ProcedureRegistry &registry, const QString &name, Make make)
{
    registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [make = std::move(make)](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     const std::unique_ptr<report::ViewReport> print = make(*call.session, call);
                     if (!print)
                         return ui::ResponseCode::Cancelled;
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
}

} // namespace svinje
