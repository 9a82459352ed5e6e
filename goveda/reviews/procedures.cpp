#include "procedures.h"

#include "ereports.h"
#include "inseminationchecks.h"

#include "common/cattle/herdcountfills.h"
#include "common/herdcounts/culledlist.h"
#include "common/herdcounts/healthwindow.h"
#include "common/herdcounts/holdingwindow.h"
#include "common/herdcounts/officewindow.h"
#include "common/reproductionreviews/fertilitywindows.h"
#include "common/reproductionreviews/openingnumbers.h"
#include "common/reproductionreviews/quarterlylists.h"
#include "common/reproductionreviews/reproductionwindows.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

common::herdcounts::HerdCountProfile herdCountProfile()
{
    common::herdcounts::HerdCountProfile p = common::cattle::herdCountProfile();
    p.officeTable = QStringLiteral("#zzztmp_godobr1");
    p.turnoverTable = QStringLiteral("#zzztmp_godobr2");
    p.holdingTable = QStringLiteral("#tmp_godobr1");
    p.holdingMarkOut = QStringLiteral("P");
    // A calf born on the reference day is already counted, bulls apart from
    // the cows; the working year's days are added to the calendar before the
    // count per holding.
    p.holdingCountsCalfOfTheDay = true;
    p.holdingCountsBulls = true;
    p.officeCountsGrownApart = true;
    p.holdingFillsCalendar = true;
    return p;
}

namespace {

common::reviews::ReviewTables cattleTables()
{
    namespace rv = common::reviews;
    rv::ReviewTables t;
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .dam = u"IDM"_s, .birth = u"DATUM"_s, .sire = u"OTAC"_s,
                 .owner = u"SH_VLASNIKA"_s, .breed = u"RASA"_s, .status = u"STATUS"_s, .cullingDay = u"DATIM_IZLUCENJA"_s,
                 .place = u"SH_MESTA"_s, .shortIdentifier = u"CS4"_s, .herdBook = u"HB"_s, .herdBookPart = u"DEOGME"_s,
                 .heifer = u"JUNICA"_s, .culled = u"I"_s};
    t.births = {.table = u"Promene"_s, .dam = u"IDG"_s, .day = u"DATUM_T"_s, .parity = u"PARITET"_s, .sex = u"POL"_s,
                .course = u"TOK"_s, .youngStatus = u"STATUS_T"_s, .breed = u"RASA"_s, .bull = u"BIK_OS"_s,
                .rowId = u"RECID"_s, .male = u"M"_s, .abortion = u"P"_s, .stillborn = u"M"_s};
    t.services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .bull = u"BIK_OS"_s, .day = u"DATUM_O"_s,
                  .checkDay = u"DATUM_K"_s, .finding = u"NALAZ"_s, .certificate = u"BRPOTVRDE"_s,
                  .serviceName = u"NAZIVIZVODJACA"_s, .person = u"IMELICA"_s, .expectedAfter = 280};
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .name = u"IME"_s, .place = u"SH_MESTA"_s,
                .holding = u"BPG"_s, .inactive = u"NEAKTIVAN"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    t.offices = {.table = u"Sluzbe"_s, .code = u"SH_SLUZBE"_s, .registration = u"MATBROJ"_s, .name = u"NAZIV1"_s,
                 .seat = u"MESTO"_s};
    t.openings = {.table = u"PSPLOD"_s, .year = u"GODINA"_s, .office = u"SH_SLUZBE"_s, .breed = u"RASA"_s,
                  .count = u"UKUPNO"_s, .key = u"PO_GODINI"_s};
    t.bulls = {.table = u"BIKOVI"_s, .number = u"HB"_s, .name = u"IME_BIKA"_s, .centralKey = u"KLJUC"_s,
               .identifier = u"ID"_s};
    t.matings = {.table = u"PRIPUST"_s, .animal = u"ID_KRAVE"_s, .bullId = u"IDG"_s, .from = u"ODDANA"_s,
                 .to = u"DODANA"_s, .checkDay = u"DATUMK"_s, .finding = u"NALAZ"_s, .expectedAfter = 290};
    t.breeds = {.table = u"Rase"_s, .breed = u"RASA"_s, .number = u"IDRASE"_s};
    t.statusAnimal = u"IDG"_s;
    t.statusDam = u"IDM"_s;
    // Holstein-Friesian takes the red Holstein-Friesian along; the review opens on it.
    t.breedsTakenAlong = {{u"HF"_s, u"RHF"_s}};
    t.defaultBreed = u"HF"_s;
    return t;
}

} // namespace

const common::reviews::ReviewTables &reviewTables()
{
    static const common::reviews::ReviewTables tables = cattleTables();
    return tables;
}

common::reviews::QuarterlyListProfile quarterlyListProfile()
{
    common::reviews::QuarterlyListProfile p;
    p.tables = reviewTables();
    p.dayEnding = QStringLiteral("CL");
    p.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    p.yearSetting = QStringLiteral("GODINA");
    p.identifierCaption = QStringLiteral("IDG");
    p.matings = true;
    p.numberRows = true;
    return p;
}

void registerReviewProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(QStringLiteral("EIRegistri"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::ereports::runReportWindow(call, ereports::registerWindow()); });
    // An empty working year is the current one.
    const common::reviews::WorkingYear year{QStringLiteral("GODINA"), true};
    // The culled animals' window sets the shared period to the working year's
    // production year (1 October before it to 30 September) as it opens.
    registry.add(QStringLiteral("EIIzlucena"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [year](const ui::ProcedureCall &call) {
                     common::reviews::presetFertilityYear(year);
                     return common::ereports::runReportWindow(call, ereports::culledWindow());
                 });
    reviews::registerInseminationChecks(registry);
    // The breed is its name: the form takes all of it.
    common::reviews::registerOpeningNumbers(registry, reviewTables(), QStringLiteral("GODINA"), QStringLiteral("@s20"));
    common::reviews::registerFertilityReview(registry, year, reviewTables());
    common::reviews::registerReproductionReview(registry, year, reviewTables());
    common::herdcounts::registerHoldingCount(registry, {.profile = herdCountProfile()});
    common::herdcounts::registerOfficeCount(registry, {.profile = herdCountProfile()});
    common::herdcounts::registerHealthReview(registry, common::cattle::healthTables());
    common::reviews::registerQuarterlyLists(registry, quarterlyListProfile());
    common::herdcounts::registerCulledList(registry, ereports::culledListProfile());
}

} // namespace goveda
