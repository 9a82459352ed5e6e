/*
 * Declares the sheep's list of request periods and then registers the views, prints and summaries
 * in the same registry. The declaration joins the period table, the sending profile, the name of
 * the form and the function that titles the progress window.
 */
#include "procedures.h"

#include "builders.h"

#include "common/ereports/requestwindow.h"
#include "ovce_dict/tables/EIZAHTEVOOO.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

namespace {

// The digits are compared exactly, while "s" and "S" give the same title. A kind not named here,
// such as "I", gets an empty string.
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
    common::ereports::RequestWindowDeclaration d;
    d.periods = &EIZAHTEVOOO::def();
    d.profile = &ereports::requestProfile();
    d.form = QStringLiteral("UpdateZahtevOOO");
    // The function is stored rather than a text, because the title depends on the kind of the
    // period.
    d.progressTitle = &progressTitle;
    common::ereports::registerRequestWindow(registry, QStringLiteral("BrowseEIZOOO"), d);
    registerEReportViews(registry);
    registerEReportPrints(registry);
    registerEReportSummaries(registry);
}

} // namespace ovce
