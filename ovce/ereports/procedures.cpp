#include "procedures.h"

#include "builders.h"

#include "common/ereports/requestwindow.h"
#include "ovce_dict/tables/EIZAHTEVOOO.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

namespace {

QString progressTitle(const QString &kind)
{
    if (kind == QLatin1String("1"))
        return QStringLiteral("e-Izvestaj (kontrola produktivnosti ovce)");
    if (kind == QLatin1String("3"))
        return QStringLiteral("e-Izvestaj (komisijski zapisnici ovce)");
    if (kind == QLatin1String("2"))
        return QStringLiteral("e-Izvestaj (registar jagnjenja)");
    if (kind.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("e-Izvestaj (sparena grla)");
    return QString();
}

} // namespace

void registerEReportProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(QStringLiteral("BrowseEIZOOO"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     common::ereports::RequestWindowDeclaration d;
                     d.periods = &EIZAHTEVOOO::def();
                     d.profile = &ereports::requestProfile();
                     d.form = QStringLiteral("UpdateZahtevOOO");
                     d.progressTitle = &progressTitle;
                     return common::ereports::runRequestWindow(call, d);
                 }, ui::DataUse::Writes);
    registry.add(QStringLiteral("UpdateZahtevOOO"), ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return common::ereports::runRequestForm(call, EIZAHTEVOOO::def()); },
                 ui::DataUse::Writes);
    registerEReportViews(registry);
    registerEReportPrints(registry);
    registerEReportSummaries(registry);
}

} // namespace ovce
