/*
 * Describes Goveda's breeding data once, as a profile, and hands it to the shared common::breeding
 * code that does the work. breedingReviews() assembles that profile from the table, text and
 * day-limit builders; the registration, the list, both prints and the fill each build it afresh,
 * so nothing is stored between calls. Table and column names are plain strings, so the compiler
 * doesn't notice a misspelt one.
 */
#include "breedingreviews.h"

#include "duecalving.h"
#include "serviceperiods.h"

#include "goveda_dict/dictionary.h"

namespace goveda {

namespace br = common::breeding;

namespace {

// Goveda's tables as the due lists and the service periods name them (the
// layouts Krave's are): the inseminations Osemen, GRLA keyed on IDG,
// VLASNICI, MESTA, the calvings Promene, the work table SPERIOD, Sluzbe.
br::DueTables dueTables()
{
    using namespace Qt::StringLiterals;
    br::DueTables t;
    t.services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .finding = u"NALAZ"_s,
                  .byAnimal = u"Po_IDG"_s, .byDay = u"Po_DATUMU"_s};
    // The last calving day comes from the cow's own row here (GRLA.DATUM_T), while the service
    // periods name the calvings in Promene. "I" is the STATUS value of a culled cow.
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .owner = u"SH_VLASNIKA"_s, .name = u"IME_GRLA"_s,
                 .breed = u"RASA"_s, .sire = u"OTAC"_s, .place = u"SH_MESTA"_s, .status = u"STATUS"_s,
                 .culledStatus = u"I"_s, .lastBirth = u"DATUM_T"_s, .parity = u"RBR"_s, .firstBirthMark = u"JUNICA"_s};
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s, .name = u"IME"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    return t;
}

br::ServicePeriodTables servicePeriodTables()
{
    using namespace Qt::StringLiterals;
    br::ServicePeriodTables t;
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .owner = u"SH_VLASNIKA"_s, .dam = u"IDM"_s,
                 .birthDay = u"DATUM"_s, .sire = u"OTAC"_s, .breed = u"RASA"_s, .shortIdentifier = u"CS4"_s,
                 .herdBook = u"HB"_s, .status = u"STATUS"_s, .culledStatus = u"I"_s};
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s, .name = u"IME"_s,
                .inactive = u"NEAKTIVAN"_s, .assistant = u"SHASIST"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    t.births = {.table = u"Promene"_s, .animal = u"IDG"_s, .day = u"DATUM_T"_s, .parity = u"PARITET"_s};
    t.services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .finding = u"NALAZ"_s, .sire = u"BIK_OS"_s};
    // SPERIOD has its own spellings: DATUM_T, DATUM_O, OTAC and CS4 of the source tables are
    // DATUMT, DATUMO, HBOTAC and ID4 here. A name copied over from the blocks above would compile
    // and still point at a wrong column.
    t.work = {.table = u"SPERIOD"_s, .identifier = u"IDG"_s, .dam = u"IDM"_s, .birthDay = u"DATUM"_s, .sire = u"HBOTAC"_s,
              .lastBirth = u"DATUMT"_s, .births = u"TEL"_s, .lastService = u"DATUMO"_s, .services = u"OSEM"_s,
              .periodEnd = u"DATUMSP"_s, .days = u"DANASP"_s, .serviceSire = u"HBOSEM"_s, .owner = u"SH_VLASNIKA"_s,
              .ownerName = u"VLASNIK"_s, .place = u"SH_MESTA"_s, .placeName = u"MESTO"_s, .breed = u"RASA"_s,
              .shortIdentifier = u"ID4"_s, .office = u"SH_SLUZBE"_s, .herdBook = u"HB"_s,
              .zeroed = {u"DATUMI"_s, u"SIFRA_RIZL"_s, u"PARITET"_s, u"UBZL"_s, u"UKML"_s, u"UKMM"_s, u"UKPROT"_s,
                         u"UKTEL"_s, u"UKZIV"_s, u"UKMRT"_s},
              .blank = {u"NACINIZLUCENJA"_s, u"RAZLOG_IZL"_s},
              .listKey = u"PO_ID4"_s,
              .printKey = u"PO_VLASNIKU"_s};
    t.offices = {.table = u"Sluzbe"_s, .code = u"SH_SLUZBE"_s, .name = u"NAZIV1"_s, .address = u"ADRESA"_s, .place = u"MESTO"_s};
    return t;
}

br::BreedingTexts breedingTexts()
{
    using namespace Qt::StringLiterals;
    return {.identifier = u"IDG"_s, .name = u"IME GRLA"_s, .dueCalving = u"GRLA PRED TELENJE"_s,
            .dueDryOff = u"GRLA PRED ZASUŠENJE"_s, .dueCalvingPrint = u"SPISAK GRLA PRED TELENJE"_s,
            .dueDryOffPrint = u"SPISAK GRLA PRED ZASUŠENJE"_s};
}

} // namespace

br::BreedingReviews breedingReviews()
{
    br::BreedingReviews p;
    p.due = dueTables();
    p.servicePeriods = servicePeriodTables();
    p.texts = breedingTexts();
    p.windows = dueWindows();
    p.dryOff = false;
    p.bullWidth = 20;
    p.guardDays = 1500;
    p.officeAddress = false;
    // p.texts has to be set before this line, because its identifier ("IDG") goes into the shared
    // field list.
    QStringList query = br::servicePeriodQueryFields(p.texts.identifier);
    // removeAll() matches the whole text exactly: if the shared list spelt this field otherwise,
    // it would stay in the query with no error. Both reviews then get the same fields.
    query.removeAll(QStringLiteral("SIFRA ASISTENTA"));
    p.pregnantQuery = query;
    p.openQuery = query;
    return p;
}

void registerBreedingReviews(ui::ProcedureRegistry &registry)
{
    br::registerBreedingReviews(registry, breedingReviews());
}

br::DueWindows dueWindows()
{
    br::DueWindows w;
    // Counted in day numbers: a cow inseminated on day 80000 is expected to calve on day 80280.
    w.gestation = 280;
    w.calvingFrom = 255;
    w.calvingTo = 330;
    w.sinceCalving = 100;
    w.lactationTest = false;
    return w;
}

QStringList dueOrders()
{
    return br::dueOrders();
}

std::unique_ptr<report::ViewReport> dueCalvingPrint(data::Session &s, const QString &order)
{
    // The rule is fixed here, so the print doesn't depend on the tab the list stands on.
    return br::duePrint(s, breedingReviews(), br::DueRule::CalvingInPeriod, order);
}

ui::ListDeclaration dueCalvingList(const std::function<int()> &order)
{
    // `order` is passed on as a function, not as a number, so the tab can be read again after the
    // declaration is built.
    return br::dueListDeclaration(goveda::dictionary(), breedingReviews(), true, order);
}

br::StatementsOutcome fillServicePeriods(data::Session &s, br::Pregnancy which, qint32 from, qint32 to)
{
    return br::fillServicePeriods(s, breedingReviews(), which, from, to);
}

std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &s, br::Pregnancy which)
{
    return br::servicePeriodPrint(s, breedingReviews(), which);
}

} // namespace goveda
