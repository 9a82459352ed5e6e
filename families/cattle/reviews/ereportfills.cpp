/*
 * Supplies the cattle side of the central e-reports as plain data, one profile and one window
 * head; no query is run here. The profile pairs the roles a herd report needs with table names,
 * column names and stored values, then lists the central columns with the expression or given
 * value behind each. Expressions name their tables by short aliases such as p, g and v, so they
 * hold only inside a statement that binds the same aliases. The window head takes its report from
 * the caller and adds the period and the texts.
 */
#include "families/cattle/reviews/ereportfills.h"

namespace cattle {
using namespace ::common;

using common::ereports::CentralColumn;
using common::ereports::dayAsDate;
using common::ereports::given;
using common::ereports::source;

cattle::ereports::HerdReportProfile herdReportProfile()
{
    cattle::ereports::HerdReportProfile t;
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
    // The same spelling stands in culledWorkValues below and in the herd count profile; all of
    // them have to agree with the column in GRLA.
    t.animalCulled = QStringLiteral("DATIM_IZLUCENJA");
    t.animalBreed = QStringLiteral("RASA");
    t.animalReason = QStringLiteral("SIFRA_RIZL");
    t.ownerCode = QStringLiteral("SH_VLASNIKA");
    // An animal reaches its office in three steps: its SH_VLASNIKA finds the owner, the owner's
    // SH_MESTA the place, and the place's SH_SLUZBE the office.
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
    // The birth keeps the sire's herd-book number, so BIK_OS pairs with HB of BIKOVI and not with
    // the bull's ID, which is sent separately as O_ID.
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
    // This and deadBirth are values stored in the STATUS and STATUS_T columns, not column names
    // like the lines above.
    t.culledStatus = QStringLiteral("I");
    t.deadBirth = QStringLiteral("M");
    // Each entry puts the central column first and its origin second. The calving day goes out
    // twice, as stored in DATUM_VINTREL and through dayAsDate in DATUM_T. IME_GRLA is read from
    // two tables: g gives the dam's name for M_IME, while p gives the text sent as NAPOMENA.
    t.birthColumns = {given("NAZIVOOO", CentralColumn::OrganisationName), source("IDROO", "l.MATBROJ"),
                      source("KNJIGA", "p.KNJIGA"), source("GODREG", "p.GODREG"), source("REGBR", "p.REGBR"),
                      source("REGISTAR2", "p.REGISTAR2"), source("TBRT", "p.TBRT"), source("ID_TELETA", "p.ID_TELETA"),
                      source("RASA", "p.RASA"), source("DATUM_VINTREL", "p.DATUM_T"), dayAsDate("DATUM_T", "p.DATUM_T"),
                      dayAsDate("DATUM_O", "p.DATUM_O"), source("M_IME", "g.IME_GRLA"), source("M_TET", "g.TETOVIR_GR"),
                      source("M_HB", "g.HB"), source("M_ID", "g.IDG"), source("PARITET", "p.PARITET"),
                      source("O_IME", "b.IME_BIKA"), source("O_HB", "p.BIK_OS"), source("O_ID", "b.ID"), source("POL", "p.POL"),
                      source("TM", "p.TTT"), source("STATUS_T", "p.STATUS_T"), source("OT", "p.OT"), source("OTT", "p.OTT"),
                      source("OZNAKA", "p.OZNAKA"), source("ODGAJIVAC", "v.IME"), source("MESTO", "m.NAZIV"),
                      source("BPG", "v.BPG"), source("NAPOMENA", "p.IME_GRLA"), source("NAZIVKNJIGE", "k.NAZIV1"),
                      given("DATUMSLANJA", CentralColumn::Today), source("MDEOGME", "g.DEOGME"),
                      given("IDOOO", CentralColumn::OrganisationId), given("ODDATUMA", CentralColumn::From),
                      given("DODATUMA", CentralColumn::To), given("KOD_OZNAKA", CentralColumn::Blank)};
    // The three days of birth, culling and last calving each go out as a pair: the stored value,
    // and a dayAsDate twin whose name ends in X. PARITET is read from s.TEL, because the work
    // table's own PARITET is filled with 0 below.
    t.culledColumns = {given("NAZIVOOO", CentralColumn::OrganisationName), given("IDOOO", CentralColumn::OrganisationId),
                       source("IDVLASNIKA", "v.BPG"), source("IDROO", "l.MATBROJ"), source("SH_SLUZBE", "l.SH_SLUZBE"),
                       given("GODINA", CentralColumn::Year), given("ODDO", CentralColumn::PeriodText), source("ID", "s.IDG"),
                       source("HB", "s.HB"), source("DEO", "g.DEOGME"), source("DATUM_R", "s.DATUM"),
                       dayAsDate("DATUM_RX", "s.DATUM"), source("DATUM_I", "s.DATUMI"), dayAsDate("DATUM_IX", "s.DATUMI"),
                       source("DATUM_T", "s.DATUMT"), dayAsDate("DATUM_TX", "s.DATUMT"), source("PARITET", "s.TEL"),
                       source("NACIN", "s.NACINIZLUCENJA"), source("RAZLOG", "s.RAZLOG_IZL"), source("UBZL", "s.UBZL"),
                       source("UZPM", "s.UKML"), source("MM", "s.UKMM"), source("MP", "s.UKPROT"), source("UZPT", "s.UKTEL"),
                       source("BZT", "s.UKZIV"), source("BMRT", "s.UKMRT"), source("RASA", "s.RASA"),
                       source("NAZIVVLASNIKA", "v.IME"), given("DATUMSLANJA", CentralColumn::Today),
                       given("ODDATUMA", CentralColumn::From), given("DODATUMA", CentralColumn::To)};
    // Matched with culledWorkValues by position alone, so a column added, dropped or moved here
    // needs the same change there.
    t.culledWorkColumns = QStringLiteral(
        "IDG, IDM, DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM, SH_VLASNIKA, VLASNIK, SH_MESTA,"
        " MESTO, RASA, ID4, SH_SLUZBE, HB, DATUMI, NACINIZLUCENJA, SIFRA_RIZL, RAZLOG_IZL, PARITET, UBZL, UKML, UKMM,"
        " UKPROT, UKTEL, UKZIV, UKMRT");
    // There are 31 columns above but 28 entries here, because $lactationSums has to expand to four
    // values: UBZL, UKML, UKMM and UKPROT. After it c.N lands in UKTEL, c.LIVE in UKZIV and c.DEAD
    // in UKMRT. The zeros and the empty text fill DATUMO to HBOSEM, which this report does not
    // use.
    t.culledWorkValues = QStringLiteral(
        "g.IDG, g.IDM, g.DATUM, g.OTAC, c.LASTT, c.TOPP, 0, 0, 0, 0, '', v.SH_VLASNIKA, v.IME, v.SH_MESTA, m.NAZIV,"
        " g.RASA, g.CS4, m.SH_SLUZBE, g.HB, g.DATIM_IZLUCENJA, g.NACINIZLUCENJA, g.SIFRA_RIZL, r.RAZLOG, 0,"
        " $lactationSums, c.N, c.LIVE, c.DEAD");
    return t;
}

common::ereports::ReportWindowDeclaration calvingRegisterWindow(const common::ereports::CentralReport &report)
{
    common::ereports::ReportWindowDeclaration w;
    w.period = cattle::ereports::eiperiodiPeriod(QStringLiteral("REG"));
    w.title = QStringLiteral("e-Izveštaji (registri telenja)");
    w.caption = QStringLiteral("e-izvestaji (Registri telenja)");
    w.question = QStringLiteral("Slanje svih registara telenja u GOO?");
    w.report = report;
    return w;
}

} // namespace cattle
