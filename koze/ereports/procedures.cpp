/*
 * Declares the request window of the goats' e-reports and registers it as "BrowseEIZOOO", then
 * adds the views, prints, summaries and registry goats to the same registry. The declaration ties
 * together the period table, the profile of the kinds, the form's name and the function that
 * titles the progress of a send.
 */
#include "procedures.h"

#include "builders.h"

#include "common/ereports/requestwindow.h"
#include "koze_dict/tables/EIZAHTEVOOO.h"
#include "platform/ui/procedureregistry.h"

namespace koze {

namespace {

QString progressTitle(const QString &kind)
{
    if (kind == QLatin1String("1"))
        return QStringLiteral("e-Izvestaj (kontrola produktivnosti koze)");
    if (kind == QLatin1String("3"))
        return QStringLiteral("e-Izvestaj (komisijski zapisnici koze)");
    if (kind == QLatin1String("2"))
        return QStringLiteral("e-Izvestaj (registar jarenja)");
    if (kind == QLatin1String("S"))
        return QStringLiteral("e-Izvestaj (sparena grla)");
    if (kind == QLatin1String("L"))
        return QStringLiteral("e-Izvestaj (laktacije koze)");
    // Kinds without a title, such as I, 4 and 5, get a null string.
    return QString();
}

} // namespace

void registerEReportProcedures(ui::ProcedureRegistry &registry)
{
    common::ereports::RequestWindowDeclaration d;
    // The declaration holds addresses, so the definition and the profile must outlive this
    // function; the local declaration itself need not.
    d.periods = &EIZAHTEVOOO::def();
    d.profile = &ereports::requestProfile();
    d.form = QStringLiteral("UpdateZahtevOOO");
    d.progressTitle = &progressTitle;
    common::ereports::registerRequestWindow(registry, QStringLiteral("BrowseEIZOOO"), d);
    ereports::registerViews(registry);
    ereports::registerPrints(registry);
    ereports::registerSummaries(registry);
    ereports::registerRegistryGoats(registry);
}

} // namespace koze
