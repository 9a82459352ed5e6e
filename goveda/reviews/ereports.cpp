#include "ereports.h"

#include "common/ereports/herdreports.h"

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

// The births and culled animals' e-reports over the cattle tables: calvings
// Promene, the register GRLA, owners, places and services, bulls BIKOVI by HB,
// books Knjige, culling reasons RIZL, closed lactations ZLaktac and the work
// table SPERIOD; the EIRKRAVE and EIIZLUCEN layouts.
common::ereports::HerdReportProfile herdReportProfile()
{
    using common::ereports::CentralColumn;
    const auto src = [](const char *column, const char *expression) {
        return CentralColumn{QString::fromLatin1(column), CentralColumn::Source, QString::fromLatin1(expression)};
    };
    const auto date = [](const char *column, const char *expression) {
        return CentralColumn{QString::fromLatin1(column), CentralColumn::DayAsDate, QString::fromLatin1(expression)};
    };
    const auto given = [](const char *column, CentralColumn::Kind kind) {
        return CentralColumn{QString::fromLatin1(column), kind, QString()};
    };
    common::ereports::HerdReportProfile t;
    t.births = QStringLiteral("Promene");
    t.animals = QStringLiteral("GRLA");
    t.owners = QStringLiteral("VLASNICI");
    t.places = QStringLiteral("MESTA");
    t.offices = QStringLiteral("Sluzbe");
    t.sires = QStringLiteral("BIKOVI");
    t.books = QStringLiteral("Knjige");
    t.reasons = QStringLiteral("RIZL");
    t.lactations = QStringLiteral("ZLaktac");
    t.culledWork = QStringLiteral("SPERIOD");
    t.animalIdentifier = QStringLiteral("IDG");
    t.animalOwner = QStringLiteral("SH_VLASNIKA");
    t.animalStatus = QStringLiteral("STATUS");
    t.animalCulled = QStringLiteral("DATIM_IZLUCENJA");
    t.animalBreed = QStringLiteral("RASA");
    t.animalReason = QStringLiteral("SIFRA_RIZL");
    t.ownerCode = QStringLiteral("SH_VLASNIKA");
    t.ownerPlace = QStringLiteral("SH_MESTA");
    t.placeCode = QStringLiteral("SH_MESTA");
    t.placeOffice = QStringLiteral("SH_SLUZBE");
    t.officeCode = QStringLiteral("SH_SLUZBE");
    t.officeRegionMark = QStringLiteral("NS_BG");
    t.birthMother = QStringLiteral("IDG");
    t.birthOwner = QStringLiteral("SH_VLASNIKA");
    t.birthDate = QStringLiteral("DATUM_T");
    t.birthParity = QStringLiteral("PARITET");
    t.birthState = QStringLiteral("STATUS_T");
    t.birthRegisterNumber = QStringLiteral("REGBR");
    t.birthSire = QStringLiteral("BIK_OS");
    t.birthBook = QStringLiteral("KNJIGA");
    t.sireHerdBook = QStringLiteral("HB");
    t.bookCode = QStringLiteral("KNJIGA");
    t.reasonCode = QStringLiteral("SIFRA");
    t.lactationAnimal = QStringLiteral("IDG");
    t.lactationMilk = QStringLiteral("LIT");
    t.lactationFat = QStringLiteral("KGMM");
    t.lactationProtein = QStringLiteral("KGPRO");
    t.workAnimal = QStringLiteral("IDG");
    t.culledStatus = QStringLiteral("I");
    t.deadBirth = QStringLiteral("M");
    t.birthColumns = {given("NAZIVOOO", CentralColumn::OrganisationName), src("IDROO", "l.MATBROJ"),
                      src("KNJIGA", "p.KNJIGA"), src("GODREG", "p.GODREG"), src("REGBR", "p.REGBR"),
                      src("REGISTAR2", "p.REGISTAR2"), src("TBRT", "p.TBRT"), src("ID_TELETA", "p.ID_TELETA"),
                      src("RASA", "p.RASA"), src("DATUM_VINTREL", "p.DATUM_T"), date("DATUM_T", "p.DATUM_T"),
                      date("DATUM_O", "p.DATUM_O"), src("M_IME", "g.IME_GRLA"), src("M_TET", "g.TETOVIR_GR"),
                      src("M_HB", "g.HB"), src("M_ID", "g.IDG"), src("PARITET", "p.PARITET"),
                      src("O_IME", "b.IME_BIKA"), src("O_HB", "p.BIK_OS"), src("O_ID", "b.ID"), src("POL", "p.POL"),
                      src("TM", "p.TTT"), src("STATUS_T", "p.STATUS_T"), src("OT", "p.OT"), src("OTT", "p.OTT"),
                      src("OZNAKA", "p.OZNAKA"), src("ODGAJIVAC", "v.IME"), src("MESTO", "m.NAZIV"),
                      src("BPG", "v.BPG"), src("NAPOMENA", "p.IME_GRLA"), src("NAZIVKNJIGE", "k.NAZIV1"),
                      given("DATUMSLANJA", CentralColumn::Today), src("MDEOGME", "g.DEOGME"),
                      given("IDOOO", CentralColumn::OrganisationId), given("ODDATUMA", CentralColumn::From),
                      given("DODATUMA", CentralColumn::To), given("KOD_OZNAKA", CentralColumn::Blank)};
    t.culledColumns = {given("NAZIVOOO", CentralColumn::OrganisationName), given("IDOOO", CentralColumn::OrganisationId),
                       src("IDVLASNIKA", "v.BPG"), src("IDROO", "l.MATBROJ"), src("SH_SLUZBE", "l.SH_SLUZBE"),
                       given("GODINA", CentralColumn::Year), given("ODDO", CentralColumn::PeriodText), src("ID", "s.IDG"),
                       src("HB", "s.HB"), src("DEO", "g.DEOGME"), src("DATUM_R", "s.DATUM"),
                       date("DATUM_RX", "s.DATUM"), src("DATUM_I", "s.DATUMI"), date("DATUM_IX", "s.DATUMI"),
                       src("DATUM_T", "s.DATUMT"), date("DATUM_TX", "s.DATUMT"), src("PARITET", "s.TEL"),
                       src("NACIN", "s.NACINIZLUCENJA"), src("RAZLOG", "s.RAZLOG_IZL"), src("UBZL", "s.UBZL"),
                       src("UZPM", "s.UKML"), src("MM", "s.UKMM"), src("MP", "s.UKPROT"), src("UZPT", "s.UKTEL"),
                       src("BZT", "s.UKZIV"), src("BMRT", "s.UKMRT"), src("RASA", "s.RASA"),
                       src("NAZIVVLASNIKA", "v.IME"), given("DATUMSLANJA", CentralColumn::Today),
                       given("ODDATUMA", CentralColumn::From), given("DODATUMA", CentralColumn::To)};
    t.culledWorkColumns = QStringLiteral(
        "IDG, IDM, DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM, SH_VLASNIKA, VLASNIK, SH_MESTA,"
        " MESTO, RASA, ID4, SH_SLUZBE, HB, DATUMI, NACINIZLUCENJA, SIFRA_RIZL, RAZLOG_IZL, PARITET, UBZL, UKML, UKMM,"
        " UKPROT, UKTEL, UKZIV, UKMRT");
    t.culledWorkValues = QStringLiteral(
        "g.IDG, g.IDM, g.DATUM, g.OTAC, c.LASTT, c.TOPP, 0, 0, 0, 0, '', v.SH_VLASNIKA, v.IME, v.SH_MESTA, m.NAZIV,"
        " g.RASA, g.CS4, m.SH_SLUZBE, g.HB, g.DATIM_IZLUCENJA, g.NACINIZLUCENJA, g.SIFRA_RIZL, r.RAZLOG, 0,"
        " $lactationSums, c.N, c.LIVE, c.DEAD");
    return t;
}

} // namespace

common::ereports::CulledSelection culledSelection()
{
    return {.workTableName = QString::fromLatin1(kCulledWorkTable), .calvingCondition = QString::fromLatin1(kCalvingRow),
            .reasonRequired = false, .tables = herdReportProfile()};
}

CentralReport registerReport()
{
    return common::ereports::calvingRegisterReport(EIRKRAVE::def(), QString::fromLatin1(kCalvingRow), herdReportProfile());
}

CentralReport culledReport()
{
    return common::ereports::culledReport(EIIZLUCEN::def(), herdReportProfile());
}

data::Result fillCulledWorkTable(data::Session &session, const Period &period, int *rows)
{
    return common::ereports::fillCulledWorkTable(session, culledSelection(), period, rows);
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
