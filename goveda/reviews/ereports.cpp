#include "ereports.h"

#include "families/cattle/reviews/ereportfills.h"
#include "families/cattle/reviews/herdcountfills.h"
#include "families/cattle/ereports/herdreports.h"
#include "families/cattle/herdcounts/culledprint.h"

#include "goveda_dict/tables/EIIZLUCEN.h"
#include "goveda_dict/tables/EIRKRAVE.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"

#include <QtCore/QHash>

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

// The culled list's print with the culling date after the way of culling,
// just before its reason: the last calving, its number and the way move left
// into its place.
cattle::herdcounts::CulledPrintLayout culledPrintLayout()
{
    cattle::herdcounts::CulledPrintLayout p = cattle::culledPrintLayout();
    const QHash<QString, double> titleAt = {{QStringLiteral("Датум посл. Т"), 62}, {QStringLiteral("Т по реду"), 76},
                                            {QStringLiteral("Начин излучења"), 83}, {QStringLiteral("Датум излучења"), 107}};
    for (cattle::herdcounts::CulledPrintTitle &t : p.titles)
        if (titleAt.contains(t.text))
            t.x = titleAt.value(t.text);
    const QHash<QString, double> fieldAt = {{QStringLiteral("DATUMT"), 63}, {QStringLiteral("TEL"), 76},
                                            {QStringLiteral("NACINIZLUCENJA"), 84}, {QStringLiteral("DATUMI"), 108}};
    for (report::Item &item : p.detail) {
        if (fieldAt.contains(item.textOrField))
            item.rect.moveLeft(fieldAt.value(item.textOrField));
        // Goveda's identifiers run to 14 characters; the identifier and a
        // herd-book number of 10 stay whole in their columns in 7 points, the
        // part under the number.
        if (item.textOrField == QLatin1String("IDG"))
            item.picture = QStringLiteral("@s14");
        if (item.textOrField == QLatin1String("IDG") || item.textOrField == QLatin1String("HB"))
            item.points(7);
        if (item.textOrField == QLatin1String("GRL:DEOGME"))
            item.rect.moveTo(33, 5);
    }
    p.markAfterRows = true;
    return p;
}

} // namespace

cattle::ereports::CulledSelection culledSelection()
{
    return {.workTableName = QString::fromLatin1(kCulledWorkTable), .calvingCondition = QString::fromLatin1(kCalvingRow),
            .reasonRequired = false, .tables = cattle::herdReportProfile()};
}

cattle::herdcounts::CulledListProfile culledListProfile()
{
    cattle::herdcounts::CulledListProfile p = cattle::culledListProfile();
    p.selection = culledSelection();
    p.yearSetting = QStringLiteral("GODINA");
    p.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    p.staffSetting = QStringLiteral("KADAR2");
    p.queryFamily = QStringLiteral("BrowseGrla");
    p.print = culledPrintLayout();
    return p;
}

CentralReport registerReport()
{
    return cattle::ereports::calvingRegisterReport(EIRKRAVE::def(), QString::fromLatin1(kCalvingRow),
                                                   cattle::herdReportProfile());
}

CentralReport culledReport()
{
    return cattle::ereports::culledReport(EIIZLUCEN::def(), cattle::herdReportProfile());
}

data::Result fillCulledWorkTable(data::Session &session, const Period &period, int *rows)
{
    return cattle::ereports::fillCulledWorkTable(session, culledSelection(), period, rows);
}

ReportWindowDeclaration registerWindow()
{
    ReportWindowDeclaration w = cattle::calvingRegisterWindow(registerReport());
    w.sentDateFormat = QStringLiteral("dd-MM-yyyy");
    w.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    w.periodCaption = [](const Period &p) {
        return dayText(p.from) + QStringLiteral(" - ") + dayText(p.to);
    };
    w.list = [](ui::ListDeclaration &d) {
        cattle::declareCalvingRegisterList<EIRKRAVE>(d, {.office = QStringLiteral("@s10"),
                                                                 .book = QStringLiteral("@s3"),
                                                                 .number = QStringLiteral("@n5b"),
                                                                 .day = QStringLiteral("@d6."),
                                                                 .parity = QStringLiteral("@n3"),
                                                                 .sire = QStringLiteral("@s15"),
                                                                 .calfTattoo = QStringLiteral("@s5"),
                                                                 .breed = QStringLiteral("@s19"),
                                                                 .sex = QStringLiteral("@s1"),
                                                                 .breeder = QStringLiteral("@s49"),
                                                                 .locatorField = EIRKRAVE::Field::IDROO});
    };
    return w;
}

// The saved queries are the animal list's; the typed text narrows the list to
// the holdings that contain it.
ReportWindowDeclaration culledWindow()
{
    cattle::ereports::CulledWindowLook look;
    look.queryFamily = QStringLiteral("BrowseGrla");
    look.ownerLocator = true;
    look.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    return cattle::ereports::culledWindow(EIIZLUCEN::def(), culledSelection(), look);
}

} // namespace goveda::ereports
