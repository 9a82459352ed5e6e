#include "ereports.h"

#include "common/ereports/herdreports.h"

#include "krave/registry/calvingrow.h"
#include "krave_dict/tables/EIIZLUCEN.h"
#include "krave_dict/tables/EIKZKRAVE.h"
#include "krave_dict/tables/EIRKRAVE.h"
#include "krave_dict/tables/EIZL.h"
#include "krave_dict/tables/SPERIOD.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <utility>

namespace krave::ereports {

using common::ereports::CentralColumn;
using common::ereports::CentralReport;
using common::ereports::Period;
using common::ereports::ReportWindowDeclaration;

namespace {

CentralColumn src(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::Source, QString::fromLatin1(expression)};
}
CentralColumn dayDate(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::DayAsDate, QString::fromLatin1(expression)};
}
CentralColumn of(const char *column, CentralColumn::Kind kind)
{
    return {QString::fromLatin1(column), kind, QString()};
}

QString d6(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d6.")).format(QVariant(day));
}

QString fromTo(const Period &p)
{
    return d6(p.from) + QStringLiteral(" - ") + d6(p.to);
}

// The owner, place and service of a source row; a service marked "BG" is left out.
const char kServiceChain[] = " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE";

// The births and culled animals' e-reports over the cattle tables: calvings
// Promene, the register GRLA, owners, places and services, bulls BIKOVI by HB,
// books Knjige, culling reasons RIZL, closed lactations ZLaktac and the work
// table SPERIOD; the EIRKRAVE and EIIZLUCEN layouts.
common::ereports::HerdReportProfile herdReportProfile()
{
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
    t.birthColumns = {of("NAZIVOOO", CentralColumn::OrganisationName), src("IDROO", "l.MATBROJ"),
                      src("KNJIGA", "p.KNJIGA"), src("GODREG", "p.GODREG"), src("REGBR", "p.REGBR"),
                      src("REGISTAR2", "p.REGISTAR2"), src("TBRT", "p.TBRT"), src("ID_TELETA", "p.ID_TELETA"),
                      src("RASA", "p.RASA"), src("DATUM_VINTREL", "p.DATUM_T"), dayDate("DATUM_T", "p.DATUM_T"),
                      dayDate("DATUM_O", "p.DATUM_O"), src("M_IME", "g.IME_GRLA"), src("M_TET", "g.TETOVIR_GR"),
                      src("M_HB", "g.HB"), src("M_ID", "g.IDG"), src("PARITET", "p.PARITET"),
                      src("O_IME", "b.IME_BIKA"), src("O_HB", "p.BIK_OS"), src("O_ID", "b.ID"), src("POL", "p.POL"),
                      src("TM", "p.TTT"), src("STATUS_T", "p.STATUS_T"), src("OT", "p.OT"), src("OTT", "p.OTT"),
                      src("OZNAKA", "p.OZNAKA"), src("ODGAJIVAC", "v.IME"), src("MESTO", "m.NAZIV"),
                      src("BPG", "v.BPG"), src("NAPOMENA", "p.IME_GRLA"), src("NAZIVKNJIGE", "k.NAZIV1"),
                      of("DATUMSLANJA", CentralColumn::Today), src("MDEOGME", "g.DEOGME"),
                      of("IDOOO", CentralColumn::OrganisationId), of("ODDATUMA", CentralColumn::From),
                      of("DODATUMA", CentralColumn::To), of("KOD_OZNAKA", CentralColumn::Blank)};
    t.culledColumns = {of("NAZIVOOO", CentralColumn::OrganisationName), of("IDOOO", CentralColumn::OrganisationId),
                       src("IDVLASNIKA", "v.BPG"), src("IDROO", "l.MATBROJ"), src("SH_SLUZBE", "l.SH_SLUZBE"),
                       of("GODINA", CentralColumn::Year), of("ODDO", CentralColumn::PeriodText), src("ID", "s.IDG"),
                       src("HB", "s.HB"), src("DEO", "g.DEOGME"), src("DATUM_R", "s.DATUM"),
                       dayDate("DATUM_RX", "s.DATUM"), src("DATUM_I", "s.DATUMI"), dayDate("DATUM_IX", "s.DATUMI"),
                       src("DATUM_T", "s.DATUMT"), dayDate("DATUM_TX", "s.DATUMT"), src("PARITET", "s.TEL"),
                       src("NACIN", "s.NACINIZLUCENJA"), src("RAZLOG", "s.RAZLOG_IZL"), src("UBZL", "s.UBZL"),
                       src("UZPM", "s.UKML"), src("MM", "s.UKMM"), src("MP", "s.UKPROT"), src("UZPT", "s.UKTEL"),
                       src("BZT", "s.UKZIV"), src("BMRT", "s.UKMRT"), src("RASA", "s.RASA"),
                       src("NAZIVVLASNIKA", "v.IME"), of("DATUMSLANJA", CentralColumn::Today),
                       of("ODDATUMA", CentralColumn::From), of("DODATUMA", CentralColumn::To)};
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

// How the culled animals are selected into the work table.
common::ereports::CulledSelection culledSelection()
{
    return {.workTableName = QString::fromLatin1(kCulledWorkTable), .calvingCondition = calvingRowCondition(QStringLiteral("p")),
            .reasonRequired = true, .tables = herdReportProfile()};
}

} // namespace

CentralReport culledReport()
{
    return common::ereports::culledReport(EIIZLUCEN::def(), herdReportProfile());
}

CentralReport commissionReport()
{
    CentralReport r;
    r.table = &EIKZKRAVE::def();
    r.byYear = true;
    r.source = QStringLiteral("{SMOTRAS} ss JOIN {VLASNICI} v ON v.SH_VLASNIKA = ss.SH_VLASNIKA"
                              " JOIN {MESTA} m ON m.SH_MESTA = ss.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = ss.SH_SLUZBE");
    r.where = QStringLiteral("ss.GODINA = :e_god");
    r.regionMark = QStringLiteral("l.NS_BG");
    r.sourceTables = {QStringLiteral("SMOTRAS"), QStringLiteral("VLASNICI"), QStringLiteral("MESTA"), QStringLiteral("Sluzbe")};
    r.columns = {src("GODINA", "ss.GODINA"), src("OZNAKA", "ss.OZNAKA"), src("REDBR", "ss.REDBR"),
                 src("SH_SLUZBE", "ss.SH_SLUZBE"), src("IDROO", "l.MATBROJ"), src("SH_MESTA", "ss.SH_MESTA"),
                 dayDate("DATUMSMOTRE", "ss.DATUMSMOTRE"), src("SH_VLASNIKA", "ss.SH_VLASNIKA"),
                 src("IME_GRLA", "ss.IME_GRLA"), src("TETOVIR_GR", "ss.TETOVIR_GR"), src("HB", "ss.HB"),
                 src("IDG", "ss.IDG"), src("ID4", "ss.ID4"), dayDate("DATUM", "ss.DATUM"), src("KNJIGA", "ss.KNJIGA"),
                 src("GODREG", "ss.GODREG"), src("REGBR", "ss.REGBR"), src("REGISTAR2", "ss.REGISTAR2"),
                 src("OTAC", "ss.OTAC"), src("IME_BIKA", "ss.IME_BIKA"), src("TM", "ss.TM"), src("HBMAJKE", "ss.HBMAJKE"),
                 src("IDM", "ss.IDM"), src("IDM2", "ss.IDM2"), src("OKVIR", "ss.OKVIR"), src("FORMA", "ss.FORMA"),
                 src("MUSKULOZ", "ss.MUSKULOZ"), src("VIME", "ss.VIME"), src("KLASA", "ss.KLASA"), src("RASA", "ss.RASA"),
                 dayDate("DATUM_T", "ss.DATUM_T"), src("MATBR", "ss.MATBR"), src("IME", "ss.IME"), src("NAZIV", "ss.NAZIV"),
                 src("JUNICA", "ss.JUNICA"), src("PRAVARASA", "ss.PRAVARASA"), src("ID_BIKA", "ss.ID_BIKA"),
                 dayDate("DATUM_O", "ss.DATUM_O"), src("OCENJENO", "ss.OCENJENO"), src("NAPOMENA", "ss.NAPOMENA"),
                 src("VLASNIK", "v.IME"), src("ADRESA", "v.ADRESA"), src("MESTO", "m.NAZIV"),
                 of("NAZIVOOO", CentralColumn::OrganisationName), of("DATUMSLANJA", CentralColumn::Today),
                 src("DEOGME", "ss.DEOGME"), src("MDEOGME", "ss.MDEOGME"), src("IDVLASNIKA", "v.BPG"),
                 of("IDOOO", CentralColumn::OrganisationId), src("HID", "ss.HID"), src("HIDADRESA", "ss.HIDADRESA"),
                 src("HIDMESTO", "ss.HIDMESTO")};
    return r;
}

CentralReport registerReport()
{
    return common::ereports::calvingRegisterReport(EIRKRAVE::def(), calvingRowCondition(QStringLiteral("p")),
                                                   herdReportProfile());
}

CentralReport lactationReport()
{
    CentralReport r;
    r.table = &EIZL::def();
    // The service, name and holding number of the cow's present owner; the codes stored with the lactation.
    r.source = QStringLiteral("{ZLaktac} z JOIN {GRLA} g ON g.IDG = z.IDG JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA")
               + QLatin1String(kServiceChain);
    r.where = QStringLiteral("z.DATUM >= :e_od AND z.DATUM <= :e_do");
    r.regionMark = QStringLiteral("l.NS_BG");
    r.sourceTables = {QStringLiteral("ZLaktac"), QStringLiteral("GRLA"), QStringLiteral("VLASNICI"), QStringLiteral("MESTA"),
                      QStringLiteral("Sluzbe")};
    r.columns = {of("NAZIVOOO", CentralColumn::OrganisationName), src("IDROO", "l.MATBROJ"),
                 src("SH_VLASNIKA", "z.SH_VLASNIKA"), src("SH_MESTA", "z.SH_MESTA"), src("IDG", "z.IDG"),
                 src("TETOVIR_GR", "z.TETOVIR_GR"), src("RASA", "z.RASA"), src("BIK_OS", "z.BIK_OS"),
                 dayDate("DATUM_O", "z.DATUM_O"), src("GOD_O", "z.GOD_O"), src("MES_O", "z.MES_O"),
                 dayDate("DATUM_T", "z.DATUM_T"), src("GOD_T", "z.GOD_T"), src("MES_T", "z.MES_T"), src("RBR", "z.RBR"),
                 dayDate("DATUM_L", "z.DATUM_L"), src("BRDANA", "z.BRDANA"), src("LIT", "z.LIT"), src("MM", "z.MM"),
                 src("KGMM", "z.KGMM"), src("PRO_PROC", "z.PRO_PROC"), src("KGPRO", "z.KGPRO"),
                 src("DATUM_VINTREL", "z.DATUM"), dayDate("DATUM", "z.DATUM"), src("TRAJANJE", "z.TRAJANJE"),
                 src("LIT_S", "z.LIT_S"), src("MM_S", "z.MM_S"), src("KGMM_S", "z.KGMM_S"), src("PRO_PROC_S", "z.PRO_PROC_S"),
                 src("KGPRO_S", "z.KGPRO_S"), src("POL", "z.POL"), src("TTT", "z.TTT"), src("ID_TELETA", "z.ID_TELETA"),
                 src("TBRT", "z.TBRT"), src("GODREG", "z.GODREG"), src("REGBR", "z.REGBR"),
                 src("BREMENITOST", "z.BREMENITOST"), src("TEL_LAK", "z.TEL_LAK"), of("DATUM_KLJUC", CentralColumn::Null),
                 dayDate("DATUM_R", "g.DATUM"), src("IDM", "g.IDM"), src("OTAC", "g.OTAC"), src("IME_GRLA", "g.IME_GRLA"),
                 src("VLASNIK", "v.IME"), src("MESTO", "m.NAZIV"), of("DATUMSLANJA", CentralColumn::Today),
                 of("IDOOO", CentralColumn::OrganisationId), src("IDVLASNIKA", "v.BPG"), of("ODDATUMA", CentralColumn::From),
                 of("DODATUMA", CentralColumn::To)};
    return r;
}

// Only cows whose culling reason is listed are selected.
data::Result fillCulledWorkTable(data::Session &session, const Period &period, int *rows)
{
    return common::ereports::fillCulledWorkTable(session, culledSelection(), period, rows);
}

ReportWindowDeclaration culledWindow()
{
    common::ereports::CulledWindowLook look;
    look.days = QStringLiteral("@n_5b");
    look.lactationCount = look.lactationSums = QStringLiteral("@n7b");
    look.calvings = QStringLiteral("@n3b");
    look.owner = QStringLiteral("@s30");
    look.queryFamily = QStringLiteral("EIIzlucena");
    return common::ereports::culledWindow(EIIZLUCEN::def(), culledSelection(), look);
}

ReportWindowDeclaration commissionWindow()
{
    ReportWindowDeclaration w;
    w.kind = QStringLiteral("KZ");
    w.title = QStringLiteral("e-Izvestaji (Komisijski zapisnici)");
    w.caption = QStringLiteral("e-izvestaji (Komisijski zapisnici)");
    w.question = QStringLiteral("Slanje svih komisijskih zapisnika u GOO?");
    w.report = commissionReport();
    w.periodCaption = [](const Period &p) { return QStringLiteral("GODINA: %1").arg(p.year); };
    w.list = [](ui::ListDeclaration &d) {
        using F = EIKZKRAVE::Field;
        d.order(QStringLiteral("&1) ROO"), EIKZKRAVE::Key::PO_RB);
        d.column(QStringLiteral("Red.br."), F::REDBR, QStringLiteral("@n5"));
        d.column(QStringLiteral("GODINA"), F::GODINA, QStringLiteral("@n4"));
        d.column(QStringLiteral("O"), F::OZNAKA, QStringLiteral("@n3"));
        d.column(QStringLiteral("ROO"), F::SH_SLUZBE, QStringLiteral("@n3"));
        d.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s14"));
        d.column(QStringLiteral("ID 4"), F::ID4, QStringLiteral("@s5"));
        d.column(QStringLiteral("TETOVIR"), F::TETOVIR_GR, QStringLiteral("@s14"));
        d.column(QStringLiteral("DATUM"), F::DATUMSMOTRE, QStringLiteral("@d6.b"));
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s4"));
        d.column(QStringLiteral("KLASA"), F::KLASA, QStringLiteral("@s4"));
        const std::pair<const char *, int> scores[] = {{"O", F::OKVIR}, {"F", F::FORMA}, {"M", F::MUSKULOZ}, {"V", F::VIME}};
        for (const auto &[h, f] : scores)
            d.column(QString::fromLatin1(h), f, QStringLiteral("@n4.1b"));
        d.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s30"));
    };
    return w;
}

ReportWindowDeclaration registerWindow()
{
    ReportWindowDeclaration w;
    w.kind = QStringLiteral("REG");
    w.title = QStringLiteral("e-Izveštaji (registri telenja)");
    w.caption = QStringLiteral("e-izvestaji (Registri telenja)");
    w.question = QStringLiteral("Slanje svih registara telenja u GOO?");
    w.report = registerReport();
    w.periodCaption = fromTo;
    w.list = [](ui::ListDeclaration &d) {
        using F = EIRKRAVE::Field;
        d.order(QStringLiteral("&1) REG.BR."), EIRKRAVE::Key::PO_REG);
        d.column(QStringLiteral("IDROO"), F::IDROO, QStringLiteral("@s13"));
        d.column(QStringLiteral("KNJIGA"), F::KNJIGA, QStringLiteral("@s4"));
        d.column(QStringLiteral("GODINA"), F::GODREG, QStringLiteral("@n4b"));
        d.column(QStringLiteral("REG. BR."), F::REGBR, QStringLiteral("@n7b"));
        d.column(QStringLiteral("DATUM"), F::DATUM_T, QStringLiteral("@d6.b"));
        d.column(QStringLiteral("DATUM O"), F::DATUM_O, QStringLiteral("@d6.b"));
        d.column(QStringLiteral("M ID"), F::M_ID, QStringLiteral("@s14"));
        d.column(QStringLiteral("PARITET"), F::PARITET, QStringLiteral("@n2"));
        d.column(QStringLiteral("OTAC"), F::O_HB, QStringLiteral("@s14"));
        d.column(QStringLiteral("ID TELETA"), F::ID_TELETA, QStringLiteral("@s14"));
        d.column(QStringLiteral("TBRT"), F::TBRT, QStringLiteral("@s6"));
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s4"));
        d.column(QStringLiteral("POL"), F::POL, QStringLiteral("@s2"));
        d.column(QStringLiteral("ODGAJIVAC"), F::ODGAJIVAC, QStringLiteral("@s25"));
    };
    return w;
}

ReportWindowDeclaration lactationWindow()
{
    ReportWindowDeclaration w;
    w.kind = QStringLiteral("ZL");
    w.title = QStringLiteral("e-Izvestaji (Laktacije)");
    w.caption = QStringLiteral("e-izvestaji (Laktacije)");
    w.question = QStringLiteral("Slanje svih laktacija u GOO?");
    w.report = lactationReport();
    w.periodCaption = fromTo;
    w.list = [](ui::ListDeclaration &d) {
        using F = EIZL::Field;
        d.order(QStringLiteral("&1) ID"), EIZL::Key::PO_IDG);
        d.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s14"));
        d.column(QStringLiteral("IDROO"), F::IDROO, QStringLiteral("@s13"));
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s4"));
        d.column(QStringLiteral("BIK"), F::BIK_OS, QStringLiteral("@s14"));
        d.column(QStringLiteral("RB"), F::RBR, QStringLiteral("@n2"));
        d.column(QStringLiteral("POČETAK"), F::DATUM_L, QStringLiteral("@d6.b"));
        d.column(QStringLiteral("KRAJ"), F::DATUM, QStringLiteral("@d6.b"));
        d.column(QStringLiteral("Dana"), F::BRDANA, QStringLiteral("@n3"));
        auto five = [&d](const QString &group, int lit, int kgmm, int mm, int kgpro, int pro) {
            d.column(QStringLiteral("Litara"), lit, QStringLiteral("@n6")).group = group;
            d.column(QStringLiteral("mm kg"), kgmm, QStringLiteral("@n4")).group = group;
            d.column(QStringLiteral("mm %"), mm, QStringLiteral("@n5.2")).group = group;
            d.column(QStringLiteral("pro kg"), kgpro, QStringLiteral("@n4")).group = group;
            d.column(QStringLiteral("pro %"), pro, QStringLiteral("@n5.2")).group = group;
        };
        five(QStringLiteral("LAKTACIJA"), F::LIT, F::KGMM, F::MM, F::KGPRO, F::PRO_PROC);
        five(QStringLiteral("STANDARDIZOVANA 305"), F::LIT_S, F::KGMM_S, F::MM_S, F::KGPRO_S, F::PRO_PROC_S);
        d.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s25"));
    };
    return w;
}

} // namespace krave::ereports
