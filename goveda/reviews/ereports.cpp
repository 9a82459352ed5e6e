#include "ereports.h"

#include "common/ereports/herdreports.h"

#include "goveda_dict/tables/EIIZLUCEN.h"
#include "goveda_dict/tables/EIRKRAVE.h"
#include "goveda_dict/tables/SPERIOD.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <utility>

namespace goveda::ereports {

using common::ereports::CentralReport;
using common::ereports::Period;
using common::ereports::ReportWindowDeclaration;

namespace {

// Every event row with a calving date is a calving.
const char kCalvingRow[] = "p.DATUM_T > 0";

QString dayText(const char *picture, qint32 day)
{
    return core::Picture::cached(QString::fromLatin1(picture)).format(QVariant(day));
}

} // namespace

CentralReport registerReport()
{
    return common::ereports::calvingRegisterReport(EIRKRAVE::def(), QString::fromLatin1(kCalvingRow));
}

CentralReport culledReport()
{
    return common::ereports::culledReport(EIIZLUCEN::def());
}

data::Result fillCulledWorkTable(data::Session &session, const Period &period, int *rows)
{
    return common::ereports::fillCulledWorkTable(
        session, {QString::fromLatin1(kCulledWorkTable), QString::fromLatin1(kCalvingRow), false}, period, rows);
}

ReportWindowDeclaration registerWindow()
{
    ReportWindowDeclaration w;
    w.kind = QStringLiteral("REG");
    w.title = QStringLiteral("e-Izveštaji (registri telenja)");
    w.caption = QStringLiteral("e-izvestaji (Registri telenja)");
    w.question = QStringLiteral("Slanje svih registara telenja u GOO?");
    w.report = registerReport();
    w.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    w.periodCaption = [](const Period &p) {
        return dayText("@d6", p.from) + QStringLiteral(" - ") + dayText("@d6", p.to);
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

ReportWindowDeclaration culledWindow()
{
    ReportWindowDeclaration w;
    w.kind = QStringLiteral("Izlucena");
    w.title = QStringLiteral("e-Izvestaji (Izlucena grla)");
    w.caption = QStringLiteral("e-izvestaji (Izlucena grla)");
    w.question = QStringLiteral("Slanje svih izlucenih grla u GOO?");
    w.report = culledReport();
    w.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    w.countCaption = QStringLiteral("Ukupno grla:");
    w.periodCaption = [](const Period &p) {
        return QStringLiteral("ZA PERIOD OD %1 DO %2").arg(dayText("@d6", p.from), dayText("@d6", p.to));
    };
    w.prepare = [](data::Session &s, const Period &p) { return fillCulledWorkTable(s, p); };
    w.cleanup = [](data::Session &s) { (void)s.access(SPERIOD::def()).drop(); };
    w.list = [](ui::ListDeclaration &d) {
        using F = EIIZLUCEN::Field;
        ui::ListSortOrder &byId = d.order(QStringLiteral("&1) ID"), EIIZLUCEN::Key::PO_ID, ui::LocatorKind::Contains);
        byId.locatorField = F::IDVLASNIKA;
        d.expression(QStringLiteral("ukdana"), QStringLiteral("EII:DATUM_I - EII:DATUM_R"));
        d.column(QStringLiteral("ID"), F::ID, QStringLiteral("@s14"));
        d.column(QStringLiteral("DATUM R"), F::DATUM_R, QStringLiteral("@d6."));
        d.column(QStringLiteral("DATUM I"), F::DATUM_I, QStringLiteral("@d6."));
        d.computed(QStringLiteral("DANA"), QStringLiteral("ukdana"), QStringLiteral("@n4b"));
        const QString last = QStringLiteral("POSLEDNJE TELENJE");
        d.column(QStringLiteral("DATUM T"), F::DATUM_T, QStringLiteral("@d6.b")).group = last;
        d.column(QStringLiteral("RBR"), F::PARITET, QStringLiteral("@n2b")).group = last;
        const std::pair<const char *, int> lactations[] = {{"UBZL", F::UBZL}, {"UZPM", F::UZPM}, {"MM", F::MM}, {"MP", F::MP}};
        for (const auto &[h, f] : lactations)
            d.column(QString::fromLatin1(h), f, QString::fromLatin1(f == F::UBZL ? "@n2" : "@n7")).group = QStringLiteral("LAKTACIJE");
        const std::pair<const char *, int> calvings[] = {{"UZPT", F::UZPT}, {"BZT", F::BZT}, {"BMRT", F::BMRT}};
        for (const auto &[h, f] : calvings)
            d.column(QString::fromLatin1(h), f, QStringLiteral("@n2")).group = QStringLiteral("TELENJA");
        d.column(QStringLiteral("VLASNIK"), F::NAZIVVLASNIKA, QStringLiteral("@s49"));
        // The saved queries are the animal list's.
        d.query(QStringLiteral("BrowseGrla"),
                {{QStringLiteral("ID VLASNIKA"), QStringLiteral("UPPER(EII:IDVLASNIKA)"), QStringLiteral("@s19")},
                 {QStringLiteral("MAT.BR. ROO"), QStringLiteral("UPPER(EII:IDROO)"), QStringLiteral("@s19")},
                 {QStringLiteral("SIFRA ROO"), QStringLiteral("EII:SH_SLUZBE"), QStringLiteral("@n2")},
                 {QStringLiteral("NAZIV VLASNIKA"), QStringLiteral("UPPER(EII:NAZIVVLASNIKA)"), QStringLiteral("@s49")},
                 {QStringLiteral("RASA"), QStringLiteral("UPPER(EII:RASA)"), QStringLiteral("@s19")},
                 {QStringLiteral("NACIN"), QStringLiteral("UPPER(EII:NACIN)"), QStringLiteral("@s29")},
                 {QStringLiteral("RAZLOG"), QStringLiteral("UPPER(EII:RAZLOG)"), QStringLiteral("@s61")},
                 {QStringLiteral("PARITET"), QStringLiteral("EII:PARITET"), QStringLiteral("@n-7")}});
    };
    return w;
}

} // namespace goveda::ereports
