/*
 * Describes the cattle tables to the herd counts, the health review and the culled cows' list and
 * print. Most functions only fill a structure with names and stored values and return it by value,
 * so they share no state and may be called in any order. The culled list is the exception: its
 * columns come as a function that runs later, when the list is declared and the work table's
 * definition is at hand. List and print both read SPERIOD in the order of its key PO_ID4, so a
 * change to that table's columns touches both.
 */
#include "families/cattle/reviews/herdcountfills.h"

#include "platform/data/tabledef.h"
#include "platform/ui/list/listdeclaration.h"

namespace cattle {
using namespace ::common;

// Table roles come first, then the columns of each table, then the values the counts compare with.
// Fields not set here keep the defaults of HerdCountProfile.
cattle::herdcounts::HerdCountProfile herdCountProfile()
{
    cattle::herdcounts::HerdCountProfile p;
    p.animals = QStringLiteral("GRLA");
    p.owners = QStringLiteral("VLASNICI");
    p.places = QStringLiteral("MESTA");
    p.births = QStringLiteral("Promene");
    p.services = QStringLiteral("Osemen");
    p.calendar = QStringLiteral("DANI");
    p.officeCount = QStringLiteral("GODOBR");
    p.turnover = QStringLiteral("OBRTD");
    p.holdingCount = QStringLiteral("GODOBRG");
    p.animalIdentifier = QStringLiteral("IDG");
    p.animalBreed = QStringLiteral("RASA");
    p.animalOwner = QStringLiteral("SH_VLASNIKA");
    p.animalStatus = QStringLiteral("STATUS");
    p.animalCulled = QStringLiteral("DATIM_IZLUCENJA");
    p.animalBirth = QStringLiteral("DATUM");
    p.animalSex = QStringLiteral("POL");
    p.animalYoung = QStringLiteral("JUNICA");
    p.ownerCode = QStringLiteral("SH_VLASNIKA");
    p.ownerPlace = QStringLiteral("SH_MESTA");
    p.ownerInactive = QStringLiteral("NEAKTIVAN");
    p.placeCode = QStringLiteral("SH_MESTA");
    p.placeOffice = QStringLiteral("SH_SLUZBE");
    p.birthMother = QStringLiteral("IDG");
    p.birthDate = QStringLiteral("DATUM_T");
    p.birthSex = QStringLiteral("POL");
    p.birthParity = QStringLiteral("PARITET");
    p.birthState = QStringLiteral("STATUS_T");
    p.birthCourse = QStringLiteral("TOK");
    p.birthMark = QStringLiteral("OZNAKA");
    p.serviceAnimal = QStringLiteral("IDG");
    p.serviceFinding = QStringLiteral("NALAZ");
    p.serviceDate = QStringLiteral("DATUM_O");
    p.calendarDay = QStringLiteral("DAN");
    // Culled "I"; bulls "M", cows "Ž"; a calf born dead "M", an abortion "P",
    // a pregnancy "+"; the calves marked "U" or "I" are never young stock.
    p.culledStatus = QStringLiteral("I");
    p.male = QStringLiteral("M");
    // The letter is outside ASCII, so the file has to stay in UTF-8 for the comparison with POL to
    // match.
    p.female = QStringLiteral("Ž");
    // The same letter as `male`, but compared with another column: here it is a calving's
    // STATUS_T, there a POL.
    p.deadBirth = QStringLiteral("M");
    p.abortedCourse = QStringLiteral("P");
    p.pregnantFinding = QStringLiteral("+");
    p.marksOut = {QStringLiteral("U"), QStringLiteral("I")};
    p.officeMarkOut = QStringLiteral("P");
    return p;
}

// MESTO appears twice with different meanings: officePlace is a column of Sluzbe, placeSetting the
// name of a setting.
cattle::herdcounts::CountNames countNames()
{
    cattle::herdcounts::CountNames n;
    n.offices = QStringLiteral("Sluzbe");
    n.officeCode = QStringLiteral("SH_SLUZBE");
    n.officeName = QStringLiteral("NAZIV1");
    n.officePlace = QStringLiteral("MESTO");
    n.ownerName = QStringLiteral("IME");
    n.nameSetting = QStringLiteral("NAZIVFIRME");
    n.addressSetting = QStringLiteral("ADRESA");
    n.placeSetting = QStringLiteral("MESTO");
    return n;
}

// The inner structures are filled by position, so the order of names must follow the order of
// their members. A swapped pair would still compile, as all of them are strings.
cattle::herdcounts::HealthTables healthTables()
{
    cattle::herdcounts::HealthTables t;
    // Reads the bytes as Latin-1, which is enough for these ASCII names; a name with a letter such
    // as Ž would come out wrong.
    const auto l = [](const char *name) { return QString::fromLatin1(name); };
    t.treatments = {l("LECENJE"), l("IDG"), l("RB"), l("DATUM"), l("NALAZ"), l("LECENJE"), l("PO_IDG"), l("PO_DATUMU")};
    t.animals = {l("GRLA"), l("IDG"), l("RASA"), l("SH_VLASNIKA"), l("HB"), l("DATUM"), l("RBR"), l("DATUM_T")};
    t.owners = {l("VLASNICI"), l("SH_VLASNIKA"), l("IME"), l("SH_MESTA")};
    t.places = {l("MESTA"), l("SH_MESTA"), l("NAZIV"), l("SH_SLUZBE")};
    t.offices = {l("Sluzbe"), l("SH_SLUZBE"), l("NAZIV1")};
    return t;
}

// The sheet is laid out by hand: title boxes and detail fields carry their own x positions, and
// nothing ties a field to its title except matching numbers. Moving or widening a column means
// changing both lists.
cattle::herdcounts::CulledPrintLayout culledPrintLayout()
{
    using report::Align;
    using report::Item;
    cattle::herdcounts::CulledPrintLayout p;
    p.work = QStringLiteral("SPERIOD");
    p.workAnimal = QStringLiteral("IDG");
    p.animals = QStringLiteral("GRLA");
    p.animalIdentifier = QStringLiteral("IDG");
    p.order = QStringLiteral("PO_ID4");
    // The boxes touch without gaps, each x being the previous x plus its width: 10 + 22 = 32, 32 +
    // 16 = 48, and so on to 229 + 56 = 285. A new width shifts every box to its right.
    const struct { double x, width; const char *text; bool rotated; } titles[] = {
        {10, 22, "ИД број грла", false},   {32, 16, "Број/део у ГМЕ", false}, {48, 14, "Датум рођења", false},
        {62, 14, "Датум излучења", false}, {76, 14, "Датум посл. Т", false},  {90, 7, "Т по реду", true},
        {97, 24, "Начин излучења", false}, {121, 46, "Разлог излучења", false}, {167, 7, "УБЗЛ", true},
        {174, 12, "УЖПМ", false},          {186, 11, "ММ", false},            {197, 11, "МП", false},
        {208, 7, "УЖПТ", true},            {215, 7, "БЖТ", true},             {222, 7, "БМРТ", true},
        {229, 56, "Презиме и име,\nместо власника", false}};
    // The titles are Cyrillic, so they are decoded as UTF-8, unlike the ASCII field names below.
    for (const auto &t : titles)
        p.titles.append({t.x, t.width, QString::fromUtf8(t.text), t.rotated});
    const auto field = [](double x, double y, const char *name, const char *picture) {
        return Item::field(x, y, QString::fromLatin1(name), QString::fromLatin1(picture));
    };
    // Fields start about one unit inside their title box and must end before the next: RAZLOG_IZL
    // at 127 with width 39 stops at 166, and the next box begins at 167. Two fields can share a
    // title, as HB and GRL:DEOGME do; DEOGME has the GRL prefix because it comes from the animals
    // and not from the work table. VLASNIK and MESTO stand one above the other, at y 1 and 5.
    p.detail = {field(11, 1, "IDG", "@s13"),
                field(33, 1, "HB", "@s10"),
                field(45, 1, "GRL:DEOGME", "@s1"),
                field(49, 1, "DATUM", "@d5"),
                field(63, 1, "DATUMI", "@d5"),
                field(77, 1, "DATUMT", "@d5b"),
                field(90, 1, "TEL", "@n2b").width(6).align(Align::Right),
                field(98, 1, "NACINIZLUCENJA", "@s15"),
                field(122, 1, "SIFRA_RIZL", "@n02b"),
                field(127, 1, "RAZLOG_IZL", "@s60").width(39),
                field(167, 1, "UBZL", "@n2").width(6).align(Align::Right),
                field(174, 1, "UKML", "@n7").width(11).align(Align::Right),
                field(186, 1, "UKMM", "@n7").width(10).align(Align::Right),
                field(197, 1, "UKPROT", "@n7").width(10).align(Align::Right),
                field(208, 1, "UKTEL", "@n2").width(6).align(Align::Right),
                field(215, 1, "UKZIV", "@n2").width(6).align(Align::Right),
                field(222, 1, "UKMRT", "@n2").width(6).align(Align::Right),
                field(230, 1, "VLASNIK", "@s25"),
                field(230, 5, "MESTO", "@s25")};
    return p;
}

// Builds nothing at once: it returns a function that declares the list when called with the work
// table's definition and the name under which the queries are kept.
std::function<void(ui::ListDeclaration &, const data::TableDef &, const QString &)> culledListColumns(
    const CulledColumnsLook &look)
{
    // `look` is copied into the function, which outlives this call; a captured reference would
    // dangle when the caller passes a temporary, as culledListProfile does.
    return [look](ui::ListDeclaration &d, const data::TableDef &work, const QString &queryFamily) {
        // Positions are looked up by name at each declaration, so the list does not depend on the
        // order of fields in the work table.
        const auto f = [&work](const char *name) { return work.fieldIndex(name); };
        d.order(QStringLiteral("&1) ID"), work.keyIndex("PO_ID4"));
        // Age at culling in days, as the difference of two day numbers: born on 78000 and culled
        // on 80000 gives 2000. The DANA column below finds it by the name ukdana.
        d.expression(QStringLiteral("ukdana"), QStringLiteral("SPE:DATUMI - SPE:DATUM"));
        d.column(QStringLiteral("ID 4"), f("ID4"), QStringLiteral("@s4"));
        d.column(QStringLiteral("IDG"), f("IDG"), look.identifier);
        d.column(QStringLiteral("DATUM R"), f("DATUM"), QStringLiteral("@d5"));
        d.column(QStringLiteral("DATUM I"), f("DATUMI"), QStringLiteral("@d5"));
        // Ages pass 999 days: shown without a thousands separator.
        d.computed(QStringLiteral("DANA"), QStringLiteral("ukdana"), QStringLiteral("@n_4b"));
        const QString last = QStringLiteral("POSLEDNJE TELENJE");
        d.column(QStringLiteral("DATUM"), f("DATUMT"), QStringLiteral("@d5b")).group = last;
        d.column(QStringLiteral("RBR"), f("TEL"), QStringLiteral("@n2b")).group = last;
        const QString calvings = QStringLiteral("@n2");
        // Titles and fields often differ, for instance UZPM shows UKML. `picture` is a reference,
        // so it must point to strings that live through the loop, as the members of `look` and the
        // local `calvings` do.
        const struct { const char *title, *field; const QString &picture; const char *group; } sums[] = {
            {"UBZL", "UBZL", look.lactationCount, "LAKTACIJE"}, {"UZPM", "UKML", look.lactationSums, "LAKTACIJE"},
            {"MM", "UKMM", look.lactationSums, "LAKTACIJE"},    {"MP", "UKPROT", look.lactationSums, "LAKTACIJE"},
            {"UZPT", "UKTEL", calvings, "TELENJA"},             {"BZT", "UKZIV", calvings, "TELENJA"},
            {"BMRT", "UKMRT", calvings, "TELENJA"}};
        for (const auto &s : sums)
            d.column(QString::fromLatin1(s.title), f(s.field), s.picture).group = QString::fromLatin1(s.group);
        d.column(QStringLiteral("VLASNIK"), f("VLASNIK"), QStringLiteral("@s25"));
        d.column(QStringLiteral("MESTO"), f("MESTO"), QStringLiteral("@s25"));
        // For IDG this gives UPPER(SPE:IDG) when upperCased is set and SPE:IDG otherwise. Entries
        // below that spell out SPE: themselves stay the same under either setting.
        const auto text = [&look](const char *field) {
            return (look.upperCased ? QStringLiteral("UPPER(SPE:%1)") : QStringLiteral("SPE:%1")).arg(QLatin1String(field));
        };
        QList<ui::QueryField> items = {
            {QStringLiteral("DATUM T"), text("DATUMT"), QStringLiteral("@d5b")},
            {QStringLiteral("DATUM R"), QStringLiteral("SPE:DATUM"), QStringLiteral("@d5")},
            {QStringLiteral("IDG"), text("IDG"), look.queryIdentifier},
            {QStringLiteral("IDM"), text("IDM"), look.queryIdentifier},
            {QStringLiteral("HB OTAC"), text("HBOTAC"), QStringLiteral("@s15")},
            {QStringLiteral("SH VLASNIKA"), text("SH_VLASNIKA"), look.queryOwner},
            {QStringLiteral("SH MESTA"), text("SH_MESTA"), QStringLiteral("@s5")},
            {QStringLiteral("RASA"), text("RASA"), look.queryBreed},
            {QStringLiteral("SIFRA ROO"), QStringLiteral("SPE:SH_SLUZBE"), QStringLiteral("@n02")},
            {QStringLiteral("DATUM I"), QStringLiteral("SPE:DATUMI"), QStringLiteral("@d5")},
            {QStringLiteral("NACIN IZL."), text("NACINIZLUCENJA"), QStringLiteral("@s15")},
            {QStringLiteral("SIFRA RAZLOGA IZL."), QStringLiteral("SPE:SIFRA_RIZL"), QStringLiteral("@n02")},
            {QStringLiteral("RAZLOG IZL."), text("RAZLOG_IZL"), QStringLiteral("@s60")}};
        // Needs the animals joined to the list under GRL, so it is off by default. Being appended,
        // it leaves the order of the other questions unchanged.
        if (look.herdBookPart)
            items.append({QStringLiteral("DEO GME"), look.upperCased ? QStringLiteral("UPPER(GRL:DEOGME)") : QStringLiteral("GRL:DEOGME"),
                          QStringLiteral("@s1")});
        d.query(queryFamily, items);
    };
}

cattle::herdcounts::CulledListProfile culledListProfile()
{
    cattle::herdcounts::CulledListProfile p;
    p.title = QStringLiteral("SPISAK IZLUČENIH KRAVA");
    p.central = QStringLiteral("EIIZLUCEN_KOD");
    p.officeName = QStringLiteral("NAZIV1");
    p.officeManager = QStringLiteral("OLICE");
    // The empty braces stand for a default look: texts compared in upper case and no DEO GME
    // question.
    p.columns = culledListColumns({});
    p.print = culledPrintLayout();
    return p;
}

} // namespace cattle
