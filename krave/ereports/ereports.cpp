/*
 * Describes four e-reports to the shared report code: what is read and sent, and how the window
 * over it looks. Each report function pairs a central table with its source, and a window function
 * adds the period, texts and list layout. The commission, register and lactation windows take
 * their report from the function here. The culled one is given a selection instead, the same one
 * that fills its work table. The lactation report is spelled out in full, while the other three
 * set options of shared cattle code.
 */
#include "ereports.h"

#include "families/cattle/reviews/commissionereport.h"
#include "families/cattle/reviews/ereportfills.h"
#include "families/cattle/ereports/herdreports.h"

#include "krave/frame/calvingrow.h"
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
using common::ereports::dayAsDate;
using common::ereports::given;
using common::ereports::Period;
using common::ereports::ReportWindowDeclaration;
using common::ereports::source;

namespace {

// The day is a day number, turned into text by the same picture the culled and register windows
// use for their days.
QString d6(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d6.")).format(QVariant(day));
}

// Has the signature of periodCaption, so the register and lactation windows assign it directly.
QString fromTo(const Period &p)
{
    return d6(p.from) + QStringLiteral(" - ") + d6(p.to);
}

// "POSLATO:" of the commission records', the calving registers' and the
// lactations' windows: day, month and year between dashes.
const QString kSentDay = QStringLiteral("dd-MM-yyyy");

// Centres the columns under `headers` (every column of a header given); the
// others keep numbers and dates right, texts left.
void centre(ui::ListDeclaration &d, std::initializer_list<const char *> headers)
{
    // Works on columns already declared, so it must be called last in a list function. A header
    // that matches no column is passed over without a word. Headers are read as UTF-8 because
    // "POČETAK" has a letter outside Latin-1; read as Latin-1 it would not match and its column
    // would stay uncentred.
    for (ui::ListColumn &c : d.columns)
        for (const char *h : headers)
            if (c.header == QString::fromUtf8(h))
                c.alignment = Qt::AlignCenter;
}

// The commission records', the calving registers' and the lactations'
// windows show their own buttons alone: "&Select", "&Close" and "&Help" are
// the keys' (Enter, Esc) and the frame's toolbar's.
void onlyOwnButtons(ui::ListDeclaration &d)
{
    d.selectCloseHelpShown = false;
}

// The owner, place and service of a source row; a service marked "BG" is left out.
const char kServiceChain[] = " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE";

// How the culled animals are selected into the work table.
cattle::ereports::CulledSelection culledSelection()
{
    // Used by both fillCulledWorkTable and culledWindow, so the work table's name and the rules
    // for choosing animals cannot drift apart between them. The calving condition is the one
    // registerReport uses too.
    return {.workTableName = QString::fromLatin1(kCulledWorkTable), .calvingCondition = calvingRowCondition(QStringLiteral("p")),
            .reasonRequired = true, .tables = cattle::herdReportProfile()};
}

} // namespace

CentralReport culledReport()
{
    return cattle::ereports::culledReport(EIIZLUCEN::def(), cattle::herdReportProfile());
}

CentralReport commissionReport()
{
    // Designated initialisers must follow the order in which the struct declares its members; one
    // added here has to go in its declared place.
    return cattle::commissionEReport({.table = &EIKZKRAVE::def(),
                                              .animalSex = QString(),
                                              .keyTextsNeverNull = false,
                                              .trueBreedCut = false,
                                              .holding = true});
}

CentralReport registerReport()
{
    return cattle::ereports::calvingRegisterReport(EIRKRAVE::def(), calvingRowCondition(QStringLiteral("p")),
                                                   cattle::herdReportProfile());
}

// Starts from the lactations and reaches cow, owner, place and service by inner joins, so a
// lactation missing any of these is not reported. kServiceChain joins on v.SH_MESTA, so the text
// before it must already have named the owners' table v.
CentralReport lactationReport()
{
    CentralReport r;
    r.table = &EIZL::def();
    // The service, name and holding number of the cow's present owner; the codes stored with the lactation.
    r.source = QStringLiteral("{ZLaktac} z JOIN {GRLA} g ON g.IDG = z.IDG JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA")
               + QLatin1String(kServiceChain);
    // Both ends of the period count, and the date tested is the one the window lists as "KRAJ".
    // With a period from 1 January to 31 December 2025, a lactation begun in March 2024 and ended
    // on 5 January 2025 is in; one begun in 2025 and ended in 2026 is not. A null date never
    // matches.
    r.where = QStringLiteral("z.DATUM >= :e_od AND z.DATUM <= :e_do");
    // The alias l comes from kServiceChain; renaming it there means changing it here and in the
    // IDROO column.
    r.regionMark = QStringLiteral("l.NS_BG");
    // The same five tables as the source text joins. Keep the two in step when a join is added or
    // dropped.
    r.sourceTables = {QStringLiteral("ZLaktac"), QStringLiteral("GRLA"), QStringLiteral("VLASNICI"), QStringLiteral("MESTA"),
                      QStringLiteral("Sluzbe")};
    // given() columns are filled from the run, such as the organisation, today or the period;
    // source() takes an SQL expression, and dayAsDate() is for day numbers sent as dates. z.DATUM
    // goes out twice, unconverted as DATUM_VINTREL and as a date in DATUM, while DATUM_R is the
    // cow's own g.DATUM. If a lactation was stored under owner 10 and the cow now belongs to owner
    // 25, the row has SH_VLASNIKA 10 with the name and BPG of 25.
    r.columns = {given("NAZIVOOO", CentralColumn::OrganisationName), source("IDROO", "l.MATBROJ"),
                 source("SH_VLASNIKA", "z.SH_VLASNIKA"), source("SH_MESTA", "z.SH_MESTA"), source("IDG", "z.IDG"),
                 source("TETOVIR_GR", "z.TETOVIR_GR"), source("RASA", "z.RASA"), source("BIK_OS", "z.BIK_OS"),
                 dayAsDate("DATUM_O", "z.DATUM_O"), source("GOD_O", "z.GOD_O"), source("MES_O", "z.MES_O"),
                 dayAsDate("DATUM_T", "z.DATUM_T"), source("GOD_T", "z.GOD_T"), source("MES_T", "z.MES_T"), source("RBR", "z.RBR"),
                 dayAsDate("DATUM_L", "z.DATUM_L"), source("BRDANA", "z.BRDANA"), source("LIT", "z.LIT"), source("MM", "z.MM"),
                 source("KGMM", "z.KGMM"), source("PRO_PROC", "z.PRO_PROC"), source("KGPRO", "z.KGPRO"),
                 source("DATUM_VINTREL", "z.DATUM"), dayAsDate("DATUM", "z.DATUM"), source("TRAJANJE", "z.TRAJANJE"),
                 source("LIT_S", "z.LIT_S"), source("MM_S", "z.MM_S"), source("KGMM_S", "z.KGMM_S"), source("PRO_PROC_S", "z.PRO_PROC_S"),
                 source("KGPRO_S", "z.KGPRO_S"), source("POL", "z.POL"), source("TTT", "z.TTT"), source("ID_TELETA", "z.ID_TELETA"),
                 source("TBRT", "z.TBRT"), source("GODREG", "z.GODREG"), source("REGBR", "z.REGBR"),
                 source("BREMENITOST", "z.BREMENITOST"), source("TEL_LAK", "z.TEL_LAK"), given("DATUM_KLJUC", CentralColumn::Null),
                 dayAsDate("DATUM_R", "g.DATUM"), source("IDM", "g.IDM"), source("OTAC", "g.OTAC"), source("IME_GRLA", "g.IME_GRLA"),
                 source("VLASNIK", "v.IME"), source("MESTO", "m.NAZIV"), given("DATUMSLANJA", CentralColumn::Today),
                 given("IDOOO", CentralColumn::OrganisationId), source("IDVLASNIKA", "v.BPG"), given("ODDATUMA", CentralColumn::From),
                 given("DODATUMA", CentralColumn::To)};
    return r;
}

// Only cows whose culling reason is listed are selected.
data::Result fillCulledWorkTable(data::Session &session, const Period &period, int *rows)
{
    // The result of the shared fill is handed on unchanged, so a failure reaches the caller, who
    // has to check it.
    return cattle::ereports::fillCulledWorkTable(session, culledSelection(), period, rows);
}

ReportWindowDeclaration culledWindow()
{
    // Only the look is set here; the columns and texts come from the shared window. The values are
    // display pictures, apart from queryFamily, which repeats the name the window is registered
    // under.
    cattle::ereports::CulledWindowLook look;
    look.days = QStringLiteral("@n_5b");
    look.lactationCount = look.lactationSums = QStringLiteral("@n7b");
    look.calvings = QStringLiteral("@n3b");
    look.owner = QStringLiteral("@s30");
    look.periodDay = QStringLiteral("@d6.");
    look.queryFamily = QStringLiteral("EIIzlucena");
    // Takes the table and the selection rather than a finished report, unlike the other three
    // windows, because this list goes through a work table.
    return cattle::ereports::culledWindow(EIIZLUCEN::def(), culledSelection(), look);
}

ReportWindowDeclaration commissionWindow()
{
    ReportWindowDeclaration w;
    w.period = cattle::ereports::eiperiodiPeriod(QStringLiteral("KZ"));
    w.title = QStringLiteral("e-Izvestaji (Komisijski zapisnici)");
    w.caption = QStringLiteral("e-izvestaji (Komisijski zapisnici)");
    w.question = QStringLiteral("Slanje svih komisijskih zapisnika u GOO?");
    w.report = commissionReport();
    // Shows the year alone, where the register and lactation windows show both dates: a period
    // with year 2025 reads "GODINA: 2025".
    w.periodCaption = [](const Period &p) { return QStringLiteral("GODINA: %1").arg(p.year); };
    w.sentDateFormat = kSentDay;
    // The function is stored now and called later with the declaration to fill. It captures
    // nothing, so it does not depend on locals that are gone by then.
    w.list = [](ui::ListDeclaration &d) {
        onlyOwnButtons(d);
        using F = EIKZKRAVE::Field;
        // Ranged on the organisation and the year: typing finds the record kind.
        d.order(QStringLiteral("&1) ROO"), EIKZKRAVE::Key::PO_RB).locatorField = F::OZNAKA;
        d.column(QStringLiteral("Red.br."), F::REDBR, QStringLiteral("@n6"));
        d.column(QStringLiteral("GODINA"), F::GODINA, QStringLiteral("@n04"));
        d.column(QStringLiteral("O"), F::OZNAKA, QStringLiteral("@n1"));
        d.column(QStringLiteral("ROO"), F::SH_SLUZBE, QStringLiteral("@n02"));
        d.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s13"));
        d.column(QStringLiteral("ID 4"), F::ID4, QStringLiteral("@s4"));
        d.column(QStringLiteral("TETOVIR"), F::TETOVIR_GR, QStringLiteral("@s13"));
        d.column(QStringLiteral("DATUM"), F::DATUMSMOTRE, QStringLiteral("@d5"));
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s3"));
        d.column(QStringLiteral("KLASA"), F::KLASA, QStringLiteral("@s3"));
        // The four scores share one picture and differ only in header and field, so another score
        // needs just one more pair.
        const std::pair<const char *, int> scores[] = {{"O", F::OKVIR}, {"F", F::FORMA}, {"M", F::MUSKULOZ}, {"V", F::VIME}};
        for (const auto &[h, f] : scores)
            d.column(QString::fromLatin1(h), f, QStringLiteral("@n3.1B"));
        d.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s49"));
        // Matching is by header, so "O" centres two columns here: OZNAKA and the OKVIR score.
        centre(d, {"GODINA", "O", "ROO", "ID 4", "DATUM", "RASA", "KLASA", "F", "M", "V"});
    };
    return w;
}

ReportWindowDeclaration registerWindow()
{
    // The shared declaration arrives with its report and period; the lines below replace only the
    // caption, the sent date's format and the list.
    ReportWindowDeclaration w = cattle::calvingRegisterWindow(registerReport());
    w.periodCaption = fromTo;
    w.sentDateFormat = kSentDay;
    w.list = [](ui::ListDeclaration &d) {
        onlyOwnButtons(d);
        // Declares the order and columns for the record type EIRKRAVE; what is passed in is mostly
        // the pictures for this table's columns. The two steps after it depend on the columns
        // being there.
        cattle::declareCalvingRegisterList<EIRKRAVE>(d, {.office = QStringLiteral("@s10"),
                                                                 .book = QStringLiteral("@s3"),
                                                                 .number = QStringLiteral("@n_5b"),
                                                                 .day = QStringLiteral("@d6."),
                                                                 .parity = QStringLiteral("@n3"),
                                                                 .sire = QStringLiteral("@s15"),
                                                                 .calfTattoo = QStringLiteral("@s5"),
                                                                 .breed = QStringLiteral("@s19"),
                                                                 .sex = QStringLiteral("@s1"),
                                                                 .breeder = QStringLiteral("@s49"),
                                                                 .locatorField = EIRKRAVE::Field::IDROO,
                                                                 .identifier = QStringLiteral("@s13")});
        // Finds the column by field, not by header, so it still works if the header text changes.
        // It has to run after the shared declaration, which would otherwise set the picture later.
        for (ui::ListColumn &c : d.columns)
            if (c.field == EIRKRAVE::Field::GODREG)
                c.picture = QStringLiteral("@n04B");   // the register's year with its leading zeros
        // These headers are set in the shared list declaration. One renamed there would no longer
        // match, and its column would lose its centring without an error.
        centre(d, {"KNJIGA", "GODINA", "DATUM", "DATUM O", "M ID", "PARITET", "RASA", "POL"});
    };
    return w;
}

// Built from scratch like the commission window, but with both dates in the caption, since
// lactations are chosen by day and not by year.
ReportWindowDeclaration lactationWindow()
{
    ReportWindowDeclaration w;
    w.period = cattle::ereports::eiperiodiPeriod(QStringLiteral("ZL"));
    w.title = QStringLiteral("e-Izvestaji (Laktacije)");
    w.caption = QStringLiteral("e-izvestaji (Laktacije)");
    w.question = QStringLiteral("Slanje svih laktacija u GOO?");
    w.report = lactationReport();
    w.periodCaption = fromTo;
    w.sentDateFormat = kSentDay;
    w.list = [](ui::ListDeclaration &d) {
        onlyOwnButtons(d);
        using F = EIZL::Field;
        // Ranged on the period and the organisation: typing finds the cow.
        d.order(QStringLiteral("&1) ID"), EIZL::Key::PO_IDG).locatorField = F::IDG;
        d.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s12"));
        d.column(QStringLiteral("IDROO"), F::IDROO, QStringLiteral("@s10"));
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s25"));
        d.column(QStringLiteral("BIK"), F::BIK_OS, QStringLiteral("@s10"));
        d.column(QStringLiteral("RB"), F::RBR, QStringLiteral("@n2"));
        d.column(QStringLiteral("POČETAK"), F::DATUM_L, QStringLiteral("@D5"));
        d.column(QStringLiteral("KRAJ"), F::DATUM, QStringLiteral("@d5"));
        d.column(QStringLiteral("Dana"), F::BRDANA, QStringLiteral("@n4"));
        // Adds five columns under one group heading. The parameters are in column order, kilograms
        // before per cent for both fat and protein. All are plain int, so two fields swapped in a
        // call would still compile and put a percentage under a "kg" header.
        auto five = [&d](const QString &group, int lit, int kgmm, int mm, int kgpro, int pro) {
            d.column(QStringLiteral("Litara"), lit, QStringLiteral("@n6.")).group = group;
            d.column(QStringLiteral("mm kg"), kgmm, QStringLiteral("@n6.")).group = group;
            d.column(QStringLiteral("mm %"), mm, QStringLiteral("@n5`2")).group = group;
            d.column(QStringLiteral("pro kg"), kgpro, QStringLiteral("@n6.")).group = group;
            d.column(QStringLiteral("pro %"), pro, QStringLiteral("@n5`2")).group = group;
        };
        five(QStringLiteral("LAKTACIJA"), F::LIT, F::KGMM, F::MM, F::KGPRO, F::PRO_PROC);
        // The same five headers appear a second time, for the fields ending in _S. Only the group
        // tells the two sets apart, so centring "Litara" by header, for instance, would affect
        // both.
        five(QStringLiteral("STANDARDIZOVANA 305"), F::LIT_S, F::KGMM_S, F::MM_S, F::KGPRO_S, F::PRO_PROC_S);
        d.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s49"));
        centre(d, {"IDROO", "POČETAK", "KRAJ"});
    };
    return w;
}

} // namespace krave::ereports
