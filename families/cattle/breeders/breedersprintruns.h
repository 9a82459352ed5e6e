#pragma once
// The breeders list's prints as both cattle programs register them: each a
// report procedure on the list's session, the print the program builds of
// its kind, narrowed by the query the list handed over.

#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QString>

#include <initializer_list>
#include <memory>

namespace cattle {

template<class Kind>
struct BreedersPrintEntry
{
    QString name;   // the procedure
    Kind kind;      // the print the program builds for it
};

template<class Kind>
void registerBreedersPrints(ui::ProcedureRegistry &registry,
                            std::unique_ptr<report::ViewReport> (*build)(data::Session &, Kind, const QString &),
                            std::initializer_list<BreedersPrintEntry<Kind>> prints)
{
    for (const BreedersPrintEntry<Kind> &p : prints)
        registry.add({p.name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                      [build, kind = p.kind](const ui::ProcedureCall &call) {
                          const std::unique_ptr<report::ViewReport> print = build(*call.session, kind, call.handed.query);
                          return reportui::runReport(print->controller(), print->request(), call.caller);
                      }});
}

} // namespace cattle
