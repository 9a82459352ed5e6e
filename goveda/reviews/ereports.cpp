#include "ereports.h"

#include "families/cattle/ereportfills.h"
#include "families/cattle/herdcountfills.h"
#include "families/cattle/ereports/herdreports.h"

#include "goveda_dict/tables/EIIZLUCEN.h"
#include "goveda_dict/tables/EIRKRAVE.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"

namespace goveda::ereports {

using common::ereports::CentralReport;
using common::ereports::Period;
using common::ereports::ReportWindowDeclaration;

namespace {

// Every event row with a calving date is a calving.
const char kCalvingRow[] = "p.DATUM_T > 0";

QString dayText(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d6")).format(QVariant(day));
}

} // namespace

common::ereports::CulledSelection culledSelection()
{
    return {.workTableName = QString::fromLatin1(kCulledWorkTable), .calvingCondition = QString::fromLatin1(kCalvingRow),
            .reasonRequired = false, .tables = common::cattle::herdReportProfile()};
}

common::herdcounts::CulledListProfile culledListProfile()
{
    common::herdcounts::CulledListProfile p = common::cattle::culledListProfile();
    p.selection = culledSelection();
    p.yearSetting = QStringLiteral("GODINA");
    p.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    p.staffSetting = QStringLiteral("KADAR2");
    p.queryFamily = QStringLiteral("BrowseGrla");
    return p;
}

CentralReport registerReport()
{
    return common::ereports::calvingRegisterReport(EIRKRAVE::def(), QString::fromLatin1(kCalvingRow),
                                                   common::cattle::herdReportProfile());
}

CentralReport culledReport()
{
    return common::ereports::culledReport(EIIZLUCEN::def(), common::cattle::herdReportProfile());
}

data::Result fillCulledWorkTable(data::Session &session, const Period &period, int *rows)
{
    return common::ereports::fillCulledWorkTable(session, culledSelection(), period, rows);
}

ReportWindowDeclaration registerWindow()
{
    ReportWindowDeclaration w = common::cattle::calvingRegisterWindow(registerReport());
    w.sentDateFormat = QStringLiteral("dd-MM-yyyy");
    w.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    w.periodCaption = [](const Period &p) {
        return dayText(p.from) + QStringLiteral(" - ") + dayText(p.to);
    };
    w.list = [](ui::ListDeclaration &d) {
        using F = EIRKRAVE::Field;
        d.order(QStringLiteral("&1) REG.BR."), EIRKRAVE::Key::PO_REG).locatorField = F::IDROO;
        d.column(QStringLiteral("IDROO"), F::IDROO, QStringLiteral("@s10"));
        d.column(QStringLiteral("KNJIGA"), F::KNJIGA, QStringLiteral("@s3"));
        d.column(QStringLiteral("GODINA"), F::GODREG, QStringLiteral("@n4b"));
        d.column(QStringLiteral("REG. BR."), F::REGBR, QStringLiteral("@n5b"));
        d.column(QStringLiteral("DATUM"), F::DATUM_T, QStringLiteral("@d6."));
        d.column(QStringLiteral("DATUM O"), F::DATUM_O, QStringLiteral("@d6.b"));
        d.column(QStringLiteral("M ID"), F::M_ID, QStringLiteral("@s14"));
        d.column(QStringLiteral("PARITET"), F::PARITET, QStringLiteral("@n3"));
        d.column(QStringLiteral("OTAC"), F::O_HB, QStringLiteral("@s15"));
        d.column(QStringLiteral("ID TELETA"), F::ID_TELETA, QStringLiteral("@s14"));
        d.column(QStringLiteral("TBRT"), F::TBRT, QStringLiteral("@s5"));
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s19"));
        d.column(QStringLiteral("POL"), F::POL, QStringLiteral("@s1"));
        d.column(QStringLiteral("ODGAJIVAC"), F::ODGAJIVAC, QStringLiteral("@s49"));
    };
    return w;
}

// The saved queries are the animal list's; the typed text narrows the list to
// the holdings that contain it.
ReportWindowDeclaration culledWindow()
{
    common::ereports::CulledWindowLook look;
    look.queryFamily = QStringLiteral("BrowseGrla");
    look.ownerLocator = true;
    look.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    return common::ereports::culledWindow(EIIZLUCEN::def(), culledSelection(), look);
}

} // namespace goveda::ereports
