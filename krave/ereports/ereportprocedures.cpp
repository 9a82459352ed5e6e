/*
 * Ties four procedure names to the e-report windows. Each entry holds a lambda that gets its
 * window declaration from ereports and passes it, with the call, to the shared runReportWindow.
 * All four are registered alike: a list window on its own session, marked as writing data.
 */
#include "ereportprocedures.h"

#include "ereports.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerEReportProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The declaration is built inside the lambda, so each call gets a fresh one and registering
    // builds none.
    registry.add(QStringLiteral("EIIzlucena"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::ereports::runReportWindow(call, ereports::culledWindow()); }, ui::DataUse::Writes);
    registry.add(QStringLiteral("EIKomisijski"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return common::ereports::runReportWindow(call, ereports::commissionWindow());
                 }, ui::DataUse::Writes);
    registry.add(QStringLiteral("EIRegistri"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return common::ereports::runReportWindow(call, ereports::registerWindow());
                 }, ui::DataUse::Writes);
    registry.add(QStringLiteral("EILaktacije"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return common::ereports::runReportWindow(call, ereports::lactationWindow());
                 }, ui::DataUse::Writes);
}

} // namespace krave
