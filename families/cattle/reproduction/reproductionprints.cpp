/*
 * Builds the printed lists and cards of treatments, inseminations and calvings. `makePrint`
 * resolves the profile's tables, picks one builder and returns a report that is set up but not yet
 * run. The builders take headings and filters from the session's record buffers, the settings and
 * the chosen period, so the caller must have the right animal or owner in the buffers first.
 * Values that are not in the view are read by callbacks for each record while the report runs; a
 * callback that returns text ends the print. The callbacks keep a pointer to the session, which
 * must outlive the report.
 */
#include "reproductionprints.h"


#include "families/cattle/reproduction/cardforms.h"
#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/dialect.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

namespace cattle::reproduction {
using namespace ::common;

namespace {

using report::Item;
using C = data::Condition;
using J = data::View::Join;
namespace cards = cattle::cards;

// The tables of the prints, the profile's, with their roles.
struct Tables
{
    // The roles are copied, but the table definitions are only referenced and must outlive this
    // object. All nine tables have to be named in the profile, even for a print that uses two of
    // them, because the constructor resolves every one.
    explicit Tables(const PrintTables &p)
        : animals(of(p.animals)), dams(of(p.dams)), bulls(of(p.bulls)), sires(of(p.sires)), owners(of(p.owners)),
          places(of(p.places)), inseminations(of(p.services)), births(of(p.births)), treatments(of(p.treatments)),
          a(p.animal), b(p.bull), o(p.owner), m(p.place), i(p.service), l(p.treatment), c(p.birth), culled(p.culled)
    {
    }
    static const data::TableDef &of(const data::TableDef *table)
    {
        Q_ASSERT_X(table, "reproduction prints", "a table of the profile is not named");
        return *table;
    }
    const data::TableDef &animals, &dams, &bulls, &sires, &owners, &places, &inseminations, &births, &treatments;
    const PrintTables::Animals a;
    const PrintTables::Bulls b;
    const PrintTables::Owners o;
    const PrintTables::Places m;
    const PrintTables::Services i;
    const PrintTables::Treatments l;
    const PrintTables::Births c;
    const QString culled;
};

// The field's name; as "PREFIX:NAME" where a report names a field of a joined table.
QString N(const data::TableDef &table, int field)
{
    // A negative number means a role the profile did not fill; it would index outside the table's
    // field array, so it is caught here under the table's label.
    Q_ASSERT_X(field >= 0 && field < table.fieldCount, table.label, "a field of the profile is not named");
    return QString::fromLatin1(table.fields[field].name);
}

// Gives the prefixed form for report items and for reading a row. A column of the report's own
// table can also use the bare name from `N`.
QString ref(const data::TableDef &table, int field)
{
    return filterName(table, N(table, field));
}

// The SQL column of a field.
QString col(const data::TableDef &table, int field)
{
    // Called only for its check of the field number; the name it returns is dropped. `value` does
    // the same.
    N(table, field);
    return QString::fromLatin1(table.fields[field].column);
}

// A field of the table's record buffer in the session, texts right-trimmed.
QVariant value(data::Session &s, const data::TableDef &table, int field)
{
    N(table, field);
    return data::fieldValue(table, s.buffer(table), field);
}

QString text(data::Session &s, const data::TableDef &table, int field) { return value(s, table, field).toString(); }

// Removes white space at the end only, so "AB  " becomes "AB" and " AB" keeps its leading space.
// It is used for values read by SQL, and for keys before they go into a filter.
QString clip(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

QString firmName() { return ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")); }

// A row's values read from elsewhere failed: what was not read and what to
// do, then the engine's words. The print ends there, so that no card or list
// goes out with blank cells standing for data that could not be read.
QString unreadText(const QString &notRead, const data::Result &failure)
{
    // `notRead` is a clause without a full stop, since the sentence goes on with a comma after it.
    // The result is never empty, which is what makes the report stop when a callback returns it.
    return notRead + QStringLiteral(", pa ispis nije završen. Pokušajte ponovo; ako se greška ponovi, javite je "
                                    "podršci.\n")
        + failure.error().engineWords();
}

QString calvingsUnread(const QString &animal, const data::Result &failure)
{
    return unreadText(QStringLiteral("Teljenja grla %1 nisu pročitana").arg(animal), failure);
}

QString shown(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

// The rows of the owner's living animals (the status compared without regard to case).
C livingOf(const Tables &t, int animalTable, const QString &owner)
{
    // A null status is turned into an empty text first: in SQL, null <> 'I' is not true and would
    // drop the animal, while '' <> 'I' keeps it as living. Both sides are in upper case, so with
    // "I" for culled a status of "i" is left out too. `animalTable` is the number of the animals'
    // table in the view, 0 where it is the report's own.
    return C::compare(animalTable, t.a.owner, C::Op::Equal, clip(owner))
        && C::sql(QStringLiteral("UPPER(COALESCE({t%1}.%2, '')) <> :culled").arg(animalTable).arg(col(t.animals, t.a.status)),
                  {{QStringLiteral("culled"), t.culled.toUpper()}});
}

// The animal's header lines of the one-animal lists: the animal in the
// animals' buffer, the owner in the owners'. The organisation's name has the
// first line to itself and the title a line of its own under it: a name as
// long as its settings row (64 letters) would run into a title beside it.
// The column titles stand at kAnimalTitleY, under the animal's lines.
constexpr double kAnimalHeaderHeight = 31;
// The animal's last line stands at 19, so the titles start 7 below it and have 5 left to the end
// of the band at 31. Change the two heights together.
constexpr double kAnimalTitleY = 26;

// The head of an animal's print, `firmChars` of the organisation's name (0: whole).
QList<Item> animalHeader(data::Session &s, const Tables &t, const QString &title, int firmChars)
{
    // The values are plain texts, fixed when the report is built, not fields read while it runs.
    // They are therefore right only for lists of a single animal, and only if its record and its
    // owner's are already in the buffers. The owner's name is cut to 25 characters and the breed
    // to 15, to stay within the right half of the page.
    return {Item::text(0, 0, firmChars > 0 ? firmName().left(firmChars) : firmName()).bold(),
            report::titleText(80, 5, title),
            Item::text(0, 11, QStringLiteral("ID grla")), Item::text(25, 11, text(s, t.animals, t.a.identifier)),
            Item::text(0, 15, QStringLiteral("Ime grla")), Item::text(25, 15, text(s, t.animals, t.a.name)),
            Item::text(0, 19, QStringLiteral("Tetovir grla")), Item::text(25, 19, text(s, t.animals, t.a.tattoo)),
            Item::text(110, 11, QStringLiteral("Vlasnik:")), Item::text(125, 11, clip(text(s, t.owners, t.o.name)).left(25)),
            Item::text(110, 15, QStringLiteral("Rasa")), Item::text(135, 15, text(s, t.animals, t.a.breed).left(15)),
            Item::text(110, 19, QStringLiteral("Datum rodjenja")), Item::text(135, 19, shown(QStringLiteral("@D5"), value(s, t.animals, t.a.birth)))};
}

// The date and time of the printing in the system's short forms and the
// page number after "Strana".
QList<Item> dateTimeFooter()
{
    // Date and time come from the application state, not straight from the system, so the footer
    // follows the program's own day.
    ui::AppState &state = ui::AppState::instance();
    QList<Item> items = report::shortDateTimeFooter(state.today(), state.clock().now().time());
    items.append(Item::text(165, 2, QStringLiteral("Strana")));
    return items;
}

// The report comes back without joins, order or filter. The caller adds them to its view before it
// is run, and must join each table whose fields the columns name.
std::unique_ptr<report::ViewReport> columnPrint(data::Session &s, const data::TableDef &primary,
                                               const report::ColumnReport &columns)
{
    return std::make_unique<report::ViewReport>(s, primary, columns.definition());
}

// ---- treatments ----

std::unique_ptr<report::ViewReport> treatments(data::Session &s, const Tables &t, const PrintProfile &profile)
{
    const report::ColumnReport columns{
        .name = QStringLiteral("IspisLecenja"),
        .headerHeight = kAnimalHeaderHeight,
        .header = animalHeader(s, t, QStringLiteral("LEČENJE"), profile.treatmentsFirmChars),
        .titleY = kAnimalTitleY,
        .columns = {{QStringLiteral("Datum"), N(t.treatments, t.l.day), QStringLiteral("@d5"), 0},
                    {QStringLiteral("NALAZ"), N(t.treatments, t.l.finding), QStringLiteral("@s50"), 20},
                    {QStringLiteral("LEČENJE"), N(t.treatments, t.l.treatment), QStringLiteral("@s50"), 105}},
        .footer = dateTimeFooter()};
    // The definition is taken out here, instead of going through `columnPrint`, because whether an
    // empty list prints has to be set before the report is made from it.
    report::ReportDefinition definition = columns.definition();
    definition.printWhenEmpty = profile.treatmentsWithoutRows;
    auto print = std::make_unique<report::ViewReport>(s, t.treatments, definition);
    print->view().orderByKey(t.l.key);
    // Table 0 is the report's own table, here the treatments. The value is taken from the animals'
    // buffer now, so moving to another animal later does not change this print.
    print->setBaseFilter(C::compare(0, t.l.animal, C::Op::Equal, clip(text(s, t.animals, t.a.identifier))));
    return print;
}

// The card images read the animal with its sire, dam and owner.
enum CardTable { CardAnimal = 0, CardSire = 1, CardDam = 2, CardOwner = 3 };

// The order of the joins gives the tables their numbers: the animals are 0, the bulls 1, the dams
// 2 and the owners 3, as in `CardTable`. A join put in between would shift them. The outer joins
// keep an animal whose sire, dam or owner is not on record; its cells stay blank. The dams are
// matched with the animals' identifier field, as both tables share one layout.
void joinCardTables(const Tables &t, data::View &view)
{
    view.join(t.bulls, J::LeftOuter, {{t.a.sire, t.b.number}});
    view.join(t.dams, J::LeftOuter, {{t.a.dam, t.a.identifier}});
    view.join(t.owners, J::LeftOuter, {{t.a.owner, t.o.code}});
}

// One animal (the one in the animals' buffer), or the living animals of the
// owner in the owners' buffer in the order of owner, short number and identifier.
void selectAnimals(data::Session &s, const Tables &t, report::ViewReport &print, bool ownersAnimals)
{
    // Only the owner's set leaves out culled animals. A card asked for one animal prints whatever
    // her status, because that filter looks at the identifier alone.
    if (ownersAnimals) {
        print.view().orderByKey(t.a.ownerKey);
        print.setBaseFilter(livingOf(t, CardAnimal, text(s, t.owners, t.o.code)));
    } else {
        print.view().orderByKey(t.a.key);
        print.setBaseFilter(C::compare(CardAnimal, t.a.identifier, C::Op::Equal, clip(text(s, t.animals, t.a.identifier))));
    }
}

// The whole card is drawn in the header of a group made by the animal's identifier, with the
// values laid over it as fields. The filter lets one animal through, so one card is printed.
std::unique_ptr<report::ViewReport> blankTreatmentCard(data::Session &s, const Tables &t)
{
    report::ReportDefinition def(QStringLiteral("BlankoKartonLek"));
    def.page.margins = cattle::cards::kMargins;
    def.addGroup({.name = QStringLiteral("animal"), .fields = {ref(t.animals, t.a.identifier)}, .restartPageNumbers = true});
    report::Band &card = def.addBand(report::Band::groupHeader(QStringLiteral("animal"), cattle::cards::kCardHeight));
    for (const Item &i : cattle::cards::treatmentCard())
        card.add(i);
    // The cells are found by the label text printed on the card, so these strings must stay the
    // same as the labels in the card's drawing.
    const QPointF owner = cattle::cards::treatmentCell(QStringLiteral("VLASNIK:"));
    const QPointF tattoo = cattle::cards::treatmentCell(QStringLiteral("Tetovir broj"));
    const QPointF id = cattle::cards::treatmentCell(QStringLiteral("ID broj"));
    card.add(Item::field(owner.x(), owner.y(), ref(t.owners, t.o.name), QStringLiteral("@s25")));
    card.add(Item::field(tattoo.x(), tattoo.y(), ref(t.animals, t.a.tattoo), QStringLiteral("@s13")));
    // The identifier whole, as wide as its field holds it.
    card.add(Item::field(id.x(), id.y(), ref(t.animals, t.a.identifier),
                         QStringLiteral("@s%1").arg(t.animals.fields[t.a.identifier].maxChars)));
    // The card is complete in the group header; the detail band is there for the row itself and
    // takes no height.
    def.addBand(report::Band::detail(0));
    auto print = std::make_unique<report::ViewReport>(s, t.animals, def);
    joinCardTables(t, print->view());
    selectAnimals(s, t, *print, false);
    return print;
}

// ---- insemination lists ----

std::unique_ptr<report::ViewReport> animalInseminations(data::Session &s, const Tables &t, const PrintProfile &profile)
{
    // Each title and value clear of the next: "Datum osemenjavanja" takes
    // 32 mm, a gap after it. The bull's name and identifier are the bulls'
    // register's, blank for a number it does not hold.
    const report::Column day{QStringLiteral("Datum osemenjavanja"), N(t.inseminations, t.i.day), QStringLiteral("@D5"), 0};
    // The bull's name and identifier keep their places in both layouts. Only the three columns
    // made by the functions below move, which is why those take their position as a parameter.
    const report::Column name{QStringLiteral("Ime bika"), ref(t.bulls, t.b.name), QStringLiteral("@s25"), 115};
    const report::Column id{QStringLiteral("ID bika"), ref(t.bulls, t.b.identifier), QStringLiteral("@s20"), 160};
    const auto bull = [&t](double x) {
        return report::Column{QStringLiteral("HB bika"), N(t.inseminations, t.i.bull), QStringLiteral("@s20"), x};
    };
    const auto check = [&t](double x) {
        return report::Column{QStringLiteral("Datum kontrole"), N(t.inseminations, t.i.checkDay), QStringLiteral("@d5b"), x};
    };
    const auto finding = [&t](double x) {
        return report::Column{QStringLiteral("Nalaz"), N(t.inseminations, t.i.finding), QStringLiteral("@s5"), x};
    };
    QList<report::Column> lines;
    // With the bull after the finding, the order is check 37, finding 62, bull 77; otherwise bull
    // 37, check 75, finding 100. The name starts at 115 either way, so a wider column has to fit
    // before that in both.
    if (profile.animalBullAfterFinding)
        lines = {day, check(37), finding(62), bull(77), name, id};
    else
        lines = {day, bull(37), check(75), finding(100), name, id};
    const QList<Item> header = animalHeader(s, t, QStringLiteral("OSEMENJAVANJE"), profile.animalFirmChars);
    const report::ColumnReport columns{
        .name = QStringLiteral("IspisOsemenjavanja"),
        .headerHeight = kAnimalHeaderHeight,
        .header = header,
        .titleY = kAnimalTitleY,
        .columns = lines,
        .footer = dateTimeFooter()};
    auto print = columnPrint(s, t.inseminations, columns);
    // The name and identifier columns read the bulls' table, so it must be in the view. The outer
    // join keeps an insemination whose bull is not in the register.
    print->view().join(t.bulls, J::LeftOuter, {{t.i.bull, t.b.number}});
    print->view().orderByKey(t.i.key);
    print->setBaseFilter(C::compare(0, t.i.animal, C::Op::Equal, clip(text(s, t.animals, t.a.identifier))));
    return print;
}

// Shows the same period that `inPeriod` filters by, read from the application state when the
// report is built.
QList<Item> periodText(double x, double y)
{
    const ui::Period p = ui::AppState::instance().period();
    return {Item::text(x, y, shown(QStringLiteral("@d6."), p.from) + QStringLiteral(" - ")
                                 + shown(QStringLiteral("@d6."), p.to))};
}

// Both ends belong to the period: with the same day as start and end, the rows of that one day
// remain. The days are read once, so a period changed later does not affect a report already
// built.
C inPeriod(int table, int field)
{
    const ui::Period p = ui::AppState::instance().period();
    return C::compare(table, field, C::Op::GreaterOrEqual, p.from) && C::compare(table, field, C::Op::LessOrEqual, p.to);
}

std::unique_ptr<report::ViewReport> allInseminations(data::Session &s, const Tables &t, const PrintProfile &profile,
                                                      const PrintOptions &o)
{
    // `allInPeriod` decides three things that belong together: the period under the title, the
    // count at the end and the filter on the insemination day. Without it the list covers all
    // days, and only the caller's query narrows it.
    QList<Item> header = {Item::text(0, 0, firmName()).bold(), report::titleText(80, 5, QStringLiteral("OSEMENJAVANJE"))};
    if (profile.allInPeriod)
        header << periodText(80, 11);
    report::ColumnReport columns{
        .name = QStringLiteral("IspisSvihOsemen"),
        .orientation = QPageLayout::Landscape,
        .header = header,
        .columns = {{QStringLiteral("ID GRLA"), N(t.inseminations, t.i.animal), profile.allIdPicture, 0},
                    {QStringLiteral("Datum osemenjavanja"), N(t.inseminations, t.i.day), QStringLiteral("@D5"), 30},
                    {QStringLiteral("Datum kontrole"), N(t.inseminations, t.i.checkDay), QStringLiteral("@d5b"), 63.5},
                    {QStringLiteral("Nalaz"), N(t.inseminations, t.i.finding), QStringLiteral("@s5"), 87},
                    {QStringLiteral("HB bika"), N(t.inseminations, t.i.bull), QStringLiteral("@s20"), 100},
                    {QStringLiteral("Ime bika"), ref(t.bulls, t.b.name), QStringLiteral("@s25"), 140},
                    {QStringLiteral("Mesto"), ref(t.places, t.m.name), QStringLiteral("@s25"), profile.allOwnerFirst ? 235.0 : 190.0},
                    {QStringLiteral("Vlasnik"), ref(t.owners, t.o.name), QStringLiteral("@s25"), profile.allOwnerFirst ? 190.0 : 235.0}},
        .countText = QStringLiteral("UKUPNO:"),
        .countPicture = QStringLiteral("@N8"),
        .footer = dateTimeFooter()};
    // The count text was set with the other columns' settings above and is taken away again for
    // the list without a period.
    if (!profile.allInPeriod)
        columns.countText.clear();
    auto print = columnPrint(s, t.inseminations, columns);
    data::View &v = print->view();
    // Every table whose fields the caller's query may name.
    v.join(t.bulls, J::LeftOuter, {{t.i.bull, t.b.number}});
    // The last argument of the next two joins is the number of the table they hang on. The bulls
    // are 1 and the animals 2, so the owners join to 2 and become 3, and the places join to 3.
    // Another join before these would need both numbers changed.
    v.join(t.animals, J::LeftOuter, {{t.i.animal, t.a.identifier}});
    v.join(t.owners, J::LeftOuter, {{t.a.owner, t.o.code}}, 2);
    v.join(t.places, J::LeftOuter, {{t.o.place, t.m.code}}, 3);
    v.orderByKey(t.i.key);
    if (profile.allInPeriod)
        print->setBaseFilter(inPeriod(0, t.i.day));
    // The caller's query is kept apart from the base filter, so the period still holds whatever
    // the query says.
    print->request().pendingFilter = o.query;
    return print;
}

// Lists one owner's inseminations in the chosen period, with the cow's sire beside the bull used.
// The bull used comes from the joined register, while the sire's name and breed, and the running
// number, are report variables that the callback at the end sets for each row.
std::unique_ptr<report::ViewReport> holdingInseminations(data::Session &s, const Tables &t, const PrintProfile &profile,
                                                          const PrintOptions &o)
{
    // The title right of an organisation's name of 40 letters; each group's
    // heading over its columns, the values in 7 points so that a name in
    // capitals or a ten-character herd-book number keeps clear of the next.
    QList<Item> header = {Item::text(0, 0, firmName()).bold(), Item::text(0, 5, text(s, t.owners, t.o.name).left(25)),
                          report::titleText(90, 0, QStringLiteral("PREGLED OSEMENJAVANJA KRAVA I JUNICA")),
                          Item::text(100, 6, QStringLiteral("ZA PERIOD OD")),
                          Item::text(123, 6, shown(QStringLiteral("@d6."), ui::AppState::instance().period().from)),
                          Item::text(143, 6, QStringLiteral("DO")),
                          Item::text(150, 6, shown(QStringLiteral("@d6."), ui::AppState::instance().period().to)),
                          Item::text(35, 12, QStringLiteral("P L O T K I NJ A")).points(7),
                          Item::text(100, 12, QStringLiteral("O T A C  P L O T K I NJ E")).points(7),
                          Item::text(185, 12, QStringLiteral("P R I P L O D NJ A K")).points(7),
                          Item::text(240, 12, QStringLiteral("POTVRDE")).points(7)};
    // RBR, IMEBIKA and RASABIKA have no table prefix because they are variables, not fields; their
    // names must match those set in the callback. In the orders, table 0 is the inseminations and
    // table 1 the bulls. The order names are given out again by `holdingOrders`.
    report::ColumnReport columns{
        .name = QStringLiteral("IspisOsemenGazd"),
        .orientation = QPageLayout::Landscape,
        .header = header,
        .columns = {{QStringLiteral("R.br."), QStringLiteral("RBR"), QStringLiteral("@N_5"), 0, 9},
                    {QStringLiteral("DATUM VO"), ref(t.inseminations, t.i.day), QStringLiteral("@D5"), 10},
                    {QStringLiteral("ID"), ref(t.inseminations, t.i.animal), profile.holdingIdPicture, 26},
                    {QStringLiteral("HB"), ref(t.animals, t.a.herdBook), QStringLiteral("@s10"), 48},
                    {QStringLiteral("Datum rođenja"), ref(t.animals, t.a.birth), QStringLiteral("@D5"), 65},
                    {QStringLiteral("HB"), ref(t.animals, t.a.sire), QStringLiteral("@s15"), 87.5},
                    {QStringLiteral("IME"), QStringLiteral("IMEBIKA"), QStringLiteral("@s20"), 112.5},
                    {QStringLiteral("RASA"), QStringLiteral("RASABIKA"), QStringLiteral("@s20"), 146},
                    {QStringLiteral("HB"), ref(t.bulls, t.b.number), QStringLiteral("@s15"), 160},
                    {QStringLiteral("IME"), ref(t.bulls, t.b.name), QStringLiteral("@s25"), 185},
                    {QStringLiteral("RASA"), ref(t.bulls, t.b.breed), QStringLiteral("@s25"), 225},
                    {QStringLiteral("BROJ"), ref(t.inseminations, t.i.certificate), QStringLiteral("@s10"), 237},
                    {QStringLiteral("IME LICA"), ref(t.inseminations, t.i.person), QStringLiteral("@s30"), 253.5}},
        .footer = report::pageNumberFooter(QStringLiteral("Page")),
        .orders = {{.name = QStringLiteral("Po datumu"), .columns = {{0, t.i.day}, {0, t.i.animal}}},
                   {.name = QStringLiteral("Po ID plotkinje"), .columns = {{0, t.i.animal}, {0, t.i.day}}},
                   {.name = QStringLiteral("Po biku"), .columns = {{1, t.b.number}, {0, t.i.day}}}}};
    for (report::Column &c : columns.columns)
        c.font.points = 7;
    auto print = columnPrint(s, t.inseminations, columns);
    data::View &v = print->view();
    v.join(t.bulls, J::LeftOuter, {{t.i.bull, t.b.number}});
    v.join(t.animals, J::LeftOuter, {{t.i.animal, t.a.identifier}});
    // The declared orders name the bulls as table 1, which holds because they are the first join
    // above.
    columns.applyOrder(v, o.order);
    // Table 2 is the animals, the second join. The animal's status is not looked at, so
    // inseminations of culled animals are listed as well.
    print->setBaseFilter(C::compare(2, t.a.owner, C::Op::Equal, text(s, t.owners, t.o.code)) && inPeriod(0, t.i.day));
    print->request().pendingFilter = o.query;
    // The cow's sire from the bulls, each text cut to 20 characters.
    data::Session *session = &s;
    // The names and the SQL are made into strings now, because the callback runs after `makePrint`
    // has returned and its `Tables` object is gone. Capturing `t` by reference would leave the
    // callback with a dangling reference.
    const QString sireField = ref(t.animals, t.a.sire);
    const QString sireSql = QStringLiteral("SELECT %1, %2 FROM {%3} WHERE %4 = :hb")
                                .arg(col(t.bulls, t.b.name), col(t.bulls, t.b.breed), QString::fromLatin1(t.bulls.label),
                                     col(t.bulls, t.b.number));
    const QString cowField = ref(t.inseminations, t.i.animal);
    // Runs for each record and answers with an empty text to go on, or with a message to end the
    // print.
    print->onRecordChecked([session, sireField, sireSql, cowField](report::ReportEngine &e, const report::Row &row) {
        // The number goes up from its own last value. An unset variable counts as 0, so the first
        // row gets 1 and the third gets 3.
        e.setValue(QStringLiteral("RBR"), e.value(QStringLiteral("RBR")).toInt() + 1);
        // Both start empty in each row, so a cow without a sire does not show the sire of the row
        // before. For an empty sire no query is run at all.
        QString name, breed;
        const QString sire = clip(row.value(sireField).toString());
        if (!sire.isEmpty()) {
            data::Statement q(*session, sireSql);
            q.bind(QStringLiteral("hb"), sire);
            data::Result read = q.exec();
            // Only the first bull with that number is used.
            if (read && q.next()) {
                name = clip(q.value(0).toString()).left(20);
                breed = clip(q.value(1).toString()).left(20);
            }
            // `next` gives false both when there is no row and when reading fails. Only
            // `readResult` tells the two apart, so it has to be asked before the blank values are
            // accepted.
            if (read)
                read = q.readResult();
            // An unknown sire prints blank; one that could not be read ends the print.
            if (!read)
                return unreadText(QStringLiteral("Podaci o ocu grla %1 nisu pročitani").arg(clip(row.value(cowField).toString())),
                                  read);
        }
        e.setValue(QStringLiteral("IMEBIKA"), name);
        e.setValue(QStringLiteral("RASABIKA"), breed);
        return QString();
    });
    return print;
}

// ---- insemination cards ----

// The animal data cells of a card, from the row's fields of the animal, its
// sire (the bulls or their alias `sires`) and its dam.
void addAnimalCells(const Tables &t, report::Band &band, double top, const data::TableDef &sires, bool cardImage)
{
    // Places a value by the label of its cell, so each label here must be one the card's drawing
    // knows. `top` moves all the values down together when the card does not start at the top of
    // its band.
    auto at = [&](const char *label, const QString &field, const QString &picture) {
        const QPointF p = cattle::cards::cell(QString::fromUtf8(label));
        band.add(Item::field(p.x(), top + p.y(), field, picture).points(8));
    };
    const auto animal = [&t](int field) { return ref(t.animals, field); };
    // The dams' table is read with the field numbers of the animals, which is why `t.a` serves for
    // both.
    const auto dam = [&t](int field) { return ref(t.dams, field); };
    const auto sire = [&sires](int field) { return ref(sires, field); };
    at("Ime", animal(t.a.name), QStringLiteral("@s20"));
    at("Tetovir broj", animal(t.a.tattoo), QStringLiteral("@s13"));
    at("HB", animal(t.a.herdBook), QStringLiteral("@s10"));
    at("ID broj", animal(t.a.identifier), QStringLiteral("@s14"));
    at("Rasa", animal(t.a.breed), QStringLiteral("@s25"));
    at("Broj matičnog lista", animal(t.a.registerNumber), QStringLiteral("@n06"));
    at("Datum rođenja", animal(t.a.birth), cardImage ? QStringLiteral("@D6.B") : QStringLiteral("@D5b"));
    at("Datum izlučenja", animal(t.a.cullingDay), cardImage ? QStringLiteral("@d6.B") : QStringLiteral("@d5b"));
    at("Ime majke", dam(t.a.name), QStringLiteral("@s20"));
    // The card image takes the dam's tattoo, herd-book number and identifier from the animal's own
    // record, so they appear even if the dam has no record. The drawn list takes them from the
    // dam's record and leaves them blank when there is none. The dam's name comes from her record
    // in both.
    at("TB majke", cardImage ? animal(t.a.damTattoo) : dam(t.a.tattoo), QStringLiteral("@s13"));
    at("HB majke", cardImage ? animal(t.a.damHerdBook) : dam(t.a.herdBook), QStringLiteral("@s10"));
    at("ID majke", cardImage ? animal(t.a.dam) : dam(t.a.identifier), QStringLiteral("@s14"));
    at("Ime oca", sire(t.b.name), QStringLiteral("@s25"));
    if (cardImage)
        at("TB oca", sire(t.b.tattoo), QStringLiteral("@s13"));
    // The sire's number comes from the animal, so it is shown even when the bulls' register does
    // not hold him. His name and identifier need the register.
    at("HB oca", animal(t.a.sire), QStringLiteral("@s15"));
    at("ID broj oca", sire(t.b.identifier), QStringLiteral("@s20"));
    if (cardImage) {
        // The dam's sire has no cell of his own and goes into the remarks cell, 4 below its first
        // line, with the number 18 to the right of the words.
        const QPointF p = cattle::cards::cell(QStringLiteral("Napomena"));
        band.add(Item::text(p.x(), top + p.y() + 4, QStringLiteral("Majčin otac:")).points(7));
        band.add(Item::field(p.x() + 18, top + p.y() + 4, dam(t.a.sire), QStringLiteral("@s15")).points(8));
    }
}

// The n-th calving's variables (1 to 9) of the calving card.
QString nth(const char *name, int n) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(n); }

// Places the variables of the nine calving blocks, each block with three lines. The names come
// from `nth`, so the third calving's year is "GOD_3"; `fillCalvings` sets the same names, and the
// two functions must agree on them.
void addCalvingCells(report::Band &band, bool bookFirst)
{
    using BC = cattle::cards::BlockColumn;
    // The variables count from 1, the blocks on the card from 0.
    for (int n = 1; n <= 9; ++n) {
        const double y0 = cattle::cards::blockLineY(n - 1, 0);
        const double y1 = cattle::cards::blockLineY(n - 1, 1);
        const double y2 = cattle::cards::blockLineY(n - 1, 2);
        auto f = [&](BC c, double y, const char *name, const char *picture) {
            band.add(Item::field(cattle::cards::columnX(c), y, nth(name, n), QString::fromLatin1(picture)).points(7));
        };
        f(BC::Year, y0, "GOD", "@n04b");
        f(BC::DayMonth, y0, "DOS", "@d5b");
        f(BC::Bull, y0, "BIK", "@s50");
        f(BC::CalvingDate, y0, "DT", "@d5b");
        f(BC::Sex, y0, "POL", "@s1");
        // The register entry takes the three lines of its column. Normally they are number, year
        // and book; with `bookFirst` the book comes first, then number and year. The calf's tattoo
        // moves along from the second line to the third.
        f(BC::Register, bookFirst ? y1 : y0, "REG", "@s20");
        f(BC::Register, bookFirst ? y2 : y1, "REGG", "@s4");
        f(BC::Register, bookFirst ? y0 : y2, "REGK", "@s3");
        f(BC::CalfId, y0, "ID", "@s20");
        f(BC::CalfId, bookFirst ? y2 : y1, "TET", "@s20");
    }
}

// The calvings of the animal in calving-date order, at most nine, into the
// card's variables; the rest of the nine cleared. Answers the failure's text
// when the calvings could not be read (empty when they were).
QString fillCalvings(data::Session &s, const PrintProfile &profile, report::ReportEngine &e, const QString &animal)
{
    // Counts the calvings filled so far, and afterwards tells where the clearing has to begin.
    int n = 0;
    // Made again from the profile, because this runs while the report is printing, when the object
    // `makePrint` worked with no longer exists.
    const Tables t(profile.tables);
    const auto p = [&t](int field) { return QStringLiteral("p.") + col(t.births, field); };
    // The bull of the register whose number is the calving's (or its first characters).
    const QString bull = profile.calvingBullWidth > 0
                             ? s.dialect().rightTrim(s.dialect().substring(
                                   p(t.c.bull), QStringLiteral("1"), QString::number(profile.calvingBullWidth)))
                             : p(t.c.bull);
    // The text is put together from two templates, each with its own %1 to %9. The result columns
    // count through both: 0 to 8 come from the first, 9 is the book and 10 the bull's name. Rows
    // without a calving day are left out by the test for at least 1, and calvings of one day
    // follow their row number. With a bull width of 4, a calving's bull "1234/A" finds the
    // register's "1234", while the card still shows the full text.
    data::Statement q(s, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9, ")
                             .arg(p(t.c.serviceDay), p(t.c.bull), p(t.c.day), p(t.c.sex), p(t.c.young), p(t.c.youngTattoo),
                                  p(t.c.registerText), p(t.c.registerNumber), p(t.c.registerYear))
                             + QStringLiteral("%1, b.%2 FROM {%3} p LEFT JOIN {%4} b ON b.%5 = %6 WHERE %7 = :idg AND %8 >= 1"
                                              " ORDER BY %8, %9")
                                   .arg(p(t.c.book), col(t.bulls, t.b.name), QString::fromLatin1(t.births.label),
                                        QString::fromLatin1(t.bulls.label), col(t.bulls, t.b.number), bull, p(t.c.dam),
                                        p(t.c.day), p(t.c.rowId)));
    q.bind(QStringLiteral("idg"), animal);
    data::Result read = q.exec();
    if (read) {
        // The count is tested first, so a tenth row is not fetched. As the oldest calvings come
        // first, the later ones are those that do not fit.
        while (n < 9 && q.next()) {
            ++n;
            const qint32 inseminated = q.value(0).toInt();
            // A missing service day gives year 0, since there is no year to take from it.
            e.setValue(nth("GOD", n), inseminated > 0 ? core::yearOf(inseminated) : 0);
            e.setValue(nth("DOS", n), inseminated);
            const QString bull = clip(q.value(1).toString());
            const QString name = clip(q.value(10).toString());
            // The name is null when the outer join found no bull; then the number stands alone.
            // Otherwise number and name are joined by a comma and cut to the 50 characters of the
            // field.
            e.setValue(nth("BIK", n), (q.value(10).isNull() ? bull : bull + QStringLiteral(",") + name).left(50));
            e.setValue(nth("DT", n), q.value(2).toInt());
            e.setValue(nth("POL", n), clip(q.value(3).toString()));
            e.setValue(nth("ID", n), clip(q.value(4).toString()));
            e.setValue(nth("TET", n), clip(q.value(5).toString()));
            const QString register2 = clip(q.value(6).toString());
            const int number = q.value(7).toInt();
            const int year = q.value(8).toInt();
            // A filled register text replaces the three separate parts: it goes on the number's
            // line, and year and book stay empty. Without it, number 12, year 2005 and book "A"
            // fill one line each, and a number or year of 0 is left blank.
            e.setValue(nth("REG", n), !register2.isEmpty() ? register2 : number ? QString::number(number) : QString());
            e.setValue(nth("REGG", n), !register2.isEmpty() || !year ? QString() : QString::number(year));
            e.setValue(nth("REGK", n), !register2.isEmpty() ? QString() : clip(q.value(9).toString()));
        }
        // The loop also ends when reading a row fails, so the result is asked again before the
        // calvings are taken as complete.
        read = q.readResult();
    }
    if (!read)
        return calvingsUnread(animal, read);
    // The variables keep their values from one record to the next. With three calvings, 4 to 9 are
    // cleared here; otherwise an owner's set would show the calvings of the animal before. The day
    // and year variables are cleared to 0, the others to empty text.
    for (int k = n + 1; k <= 9; ++k) {
        for (const char *name : {"GOD", "DOS", "DT"})
            e.setValue(nth(name, k), 0);
        for (const char *name : {"BIK", "POL", "ID", "TET", "REG", "REGG", "REGK"})
            e.setValue(nth(name, k), QString());
    }
    return QString();
}

// One builder for four cards: the two flags choose the calving blocks and the owner's whole set.
// They also choose the report's name, for example calvings for a single animal give
// "KartonOsemenT".
std::unique_ptr<report::ViewReport> cardImage(data::Session &s, const Tables &t, const PrintProfile &profile,
                                              bool withCalvings, bool ownersAnimals)
{
    const QString name = withCalvings ? (ownersAnimals ? QStringLiteral("KartonOsemenTV") : QStringLiteral("KartonOsemenT"))
                                      : (ownersAnimals ? QStringLiteral("BlankoKartonOV") : QStringLiteral("BlankoKartonO"));
    report::ReportDefinition def(name);
    def.page.margins = cattle::cards::kMargins;
    const QString id = ref(t.animals, t.a.identifier);
    def.addGroup({.name = QStringLiteral("animal"), .fields = {id}, .restartPageNumbers = true});
    report::Band &card = def.addBand(report::Band::groupHeader(QStringLiteral("animal"), cattle::cards::kCardHeight));
    // In the emblem's place the organisation's "logo.jpg" of the working folder.
    for (const Item &i : cattle::cards::inseminationCard()) {
        if (i.kind == report::ItemKind::Drawing && i.textOrField == QStringLiteral("logo"))
            card.items.append(cattle::cards::workingFolderLogo(i.rect.x(), i.rect.y(), i.rect.width(), i.rect.height()));
        else
            card.add(i);
    }
    const QPointF owner = cattle::cards::ownerCell();
    // The per-owner cards name the owner the list holds; one animal's card its own owner.
    if (ownersAnimals)
        card.add(Item::text(owner.x(), owner.y(), clip(text(s, t.owners, t.o.name))).points(8));
    else
        card.add(Item::field(owner.x(), owner.y(), ref(t.owners, t.o.name), QStringLiteral("@s30")).points(8));
    // The sire is read from the bulls' table, since in this view the bulls are joined by the
    // animal's sire. The drawn list needs the separate sires' table instead.
    addAnimalCells(t, card, 0, t.bulls, true);
    if (withCalvings)
        addCalvingCells(card, profile.calvingBookFirst);
    // As on the treatment card, everything stands in the group header and the row itself takes no
    // height.
    def.addBand(report::Band::detail(0));
    auto print = std::make_unique<report::ViewReport>(s, t.animals, def);
    joinCardTables(t, print->view());
    selectAnimals(s, t, *print, ownersAnimals);
    if (withCalvings) {
        data::Session *session = &s;
        // The profile is copied into the callback and the session kept as a pointer, as the
        // callback runs after this function has returned. Each record is one animal, so her
        // calvings are read once for her card.
        print->onRecordChecked([session, profile, id](report::ReportEngine &e, const report::Row &row) {
            return fillCalvings(*session, profile, e, clip(row.value(id).toString()));
        });
    }
    return print;
}

// The drawn insemination list: the animal's data on top of its page, a line
// per insemination with the calving it led to, the empty block after the last.
std::unique_ptr<report::ViewReport> cardTable(data::Session &s, const Tables &t, const PrintProfile &profile,
                                              bool ownersAnimals)
{
    // Kept as a plain number, because the detail field here and the callback below both need it,
    // and the callback must not refer to the profile.
    const int calfIdWidth = profile.calfIdWidth;
    // A limit of 0 leaves the text whole, as with the limit in `animalHeader`.
    const auto headerText = [&profile](const QString &text) {
        return profile.cardHeaderChars > 0 ? text.left(profile.cardHeaderChars) : text;
    };
    report::ReportDefinition def(ownersAnimals ? QStringLiteral("KartonOsemenV") : QStringLiteral("KartonOsemen"));
    def.page.margins = cattle::cards::kMargins;
    // These prefixed names serve twice: as fields of the bands and as keys to the row's values in
    // the callback.
    const QString cow = ref(t.inseminations, t.i.animal);
    const QString day = ref(t.inseminations, t.i.day);
    const QString bull = ref(t.inseminations, t.i.bull);
    def.addGroup({.name = QStringLiteral("animal"), .fields = {cow}, .restartPageNumbers = true});
    // The header's 112 hold the animal's box from 32 to 101, the column headings from 103 and the
    // line under them at 110. The rows of inseminations follow directly.
    report::Band &top = def.addBand(report::Band::groupHeader(QStringLiteral("animal"), 112));
    top.add(Item::text(0, 0, headerText(firmName())).bold());
    top.add(Item::text(0, 5, headerText(ui::AppState::instance().setting(QStringLiteral("MESTO")))));
    top.add(Item::text(60, 12, QStringLiteral("VLASNIK:")).points(8).bold());
    top.add(Item::field(80, 12, ref(t.owners, t.o.name), QStringLiteral("@s30")).points(8));
    top.add(Item::field(80, 17, ref(t.places, t.m.name), QStringLiteral("@s25")).points(8));
    top.add(Item::text(60, 24, QStringLiteral("KARTON OSEMENJAVANJA")).points(14).bold());
    top.add(Item::box(0, 32, cattle::cards::kWidth, 69));
    top.add(Item::text(80, 32.5, QStringLiteral("PODACI O GRLU")).points(8).bold());
    // The labels are drawn here, a little left of and above each cell's value. "TB oca" and
    // "Napomena" get a label but no value, since `addAnimalCells` fills those two only on the card
    // image.
    for (const char *label : {"Ime", "Tetovir broj", "HB", "ID broj", "Rasa", "Broj matičnog lista", "Datum rođenja",
                              "Datum izlučenja", "Ime majke", "TB majke", "HB majke", "ID majke", "Ime oca", "TB oca",
                              "HB oca", "ID broj oca", "Napomena"}) {
        const QPointF p = cattle::cards::cell(QString::fromUtf8(label));
        top.add(Item::text(p.x() - 0.5, p.y() - 2.9, QString::fromUtf8(label)).points(6));
    }
    // The sires' table is an alias of the bulls; the bulls' table itself holds the bull of the
    // insemination in this view.
    addAnimalCells(t, top, 0, t.sires, false);
    // Column headings of two lines where a word pair would not fit its column.
    const struct { const char *title; double x; } heads[] = {
        {"Datum\nosemenjavanja", 0}, {"Bik osemenitelj", 17}, {"Datum\nkontrole", 58}, {"Nalaz", 75},
        {"Datum\ntelenja", 102}, {"Pol", 119}, {"Registarski\nbroj", 124}, {"ID", 150}, {"Tetovir", 176}};
    // A heading is split at its line break, the first part at 103 and the second at 106. A third
    // part would come at 109 and run into the line at 110.
    for (const auto &h : heads) {
        const QStringList lines = QString::fromUtf8(h.title).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            top.add(Item::text(h.x, 103 + i * 3, lines[i]).points(6).bold());
    }
    top.add(Item::line(0, 110, cattle::cards::kWidth, 110, 0.2));
    report::Band &line = def.addBand(report::Band::detail(4.5));
    // The band is as high as one text line, so all the values stand at its top and only the
    // distance from the left differs.
    auto cellAt = [&line](double x, const QString &field, const char *picture) {
        line.add(Item::field(x, 0, field, QString::fromLatin1(picture)).points(7));
    };
    cellAt(0, day, "@D6.");
    // Like DATUMTEL and the fields after it, this is a variable that the callback sets for each
    // row. A name changed here has to be changed there.
    cellAt(17, QStringLiteral("BIK_OS_TEXT"), "@s25");
    cellAt(58, ref(t.inseminations, t.i.checkDay), "@d6.b");
    cellAt(75, ref(t.inseminations, t.i.finding), "@s20");
    cellAt(102, QStringLiteral("DATUMTEL"), "@d6.b");
    cellAt(119, QStringLiteral("POL"), "@s1");
    cellAt(124, QStringLiteral("REG_BR"), "@s15");
    line.add(Item::field(150, 0, QStringLiteral("ID_TELETA"), QStringLiteral("@s%1").arg(calfIdWidth)).points(7));
    cellAt(176, QStringLiteral("TETOVIR_TELATA"), "@s5");
    report::Band &after = def.addBand(report::Band::groupFooter(QStringLiteral("animal"),
                                                                cattle::cards::kTableHeadingHeight + cattle::cards::kBlockHeight + 2));
    // Each item is copied and the copy moved down by 2, to leave a gap after the last
    // insemination. Rectangle and line are both moved, because an item keeps them separately; the
    // band's height includes the same 2.
    for (Item i : cattle::cards::emptyInseminationBlock()) {
        i.rect.translate(0, 2);
        i.line_.translate(0, 2);
        after.add(i);
    }
    auto print = std::make_unique<report::ViewReport>(s, t.inseminations, def);
    data::View &v = print->view();
    v.join(t.bulls, J::LeftOuter, {{t.i.bull, t.b.number}});
    // The number that `join` returns is kept, because the joins below hang on it and the owner's
    // filter needs it. The owner's set picks its rows by the animal, so an animal record is
    // required; a single animal's list keeps its inseminations even without one.
    const int animal = v.join(t.animals, ownersAnimals ? J::Inner : J::LeftOuter, {{t.i.animal, t.a.identifier}});
    const int owner = v.join(t.owners, J::LeftOuter, {{t.a.owner, t.o.code}}, animal);
    v.join(t.places, J::LeftOuter, {{t.o.place, t.m.code}}, owner);
    // The bulls are in this view already for the insemination, so the animal's sire needs a second
    // table over the same register.
    v.join(t.sires, J::LeftOuter, {{t.a.sire, t.b.number}}, animal);
    v.join(t.dams, J::LeftOuter, {{t.a.dam, t.a.identifier}}, animal);
    v.orderByKey(t.i.key);
    if (ownersAnimals)
        print->setBaseFilter(livingOf(t, animal, text(s, t.owners, t.o.code)));
    else
        print->setBaseFilter(C::compare(0, t.i.animal, C::Op::Equal, clip(text(s, t.animals, t.a.identifier))));
    data::Session *session = &s;
    const QString bullName = ref(t.bulls, t.b.name);
    const auto c = [&t](int field) { return col(t.births, field); };
    // The calving is found by the cow and the insemination day, compared for equality with the day
    // kept on the birth row. A calving entered with a different day does not appear beside this
    // insemination.
    const QString calvingSql = QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM {%8} WHERE %9 = :idg")
                                   .arg(c(t.c.day), c(t.c.sex), c(t.c.book), c(t.c.registerNumber), c(t.c.registerYear),
                                        c(t.c.young), c(t.c.youngTattoo), QString::fromLatin1(t.births.label), c(t.c.dam))
                               + QStringLiteral(" AND %1 = :day ORDER BY %2").arg(c(t.c.serviceOfCard), c(t.c.rowId));
    // Everything is captured by value and the session as a pointer; `t` is gone when the report
    // runs.
    print->onRecordChecked([session, cow, day, bull, bullName, calvingSql, calfIdWidth](report::ReportEngine &e, const report::Row &row) {
        const QString bullNumber = clip(row.value(bull).toString());
        e.setValue(QStringLiteral("BIK_OS_TEXT"),
                   (bullNumber + QStringLiteral(",") + clip(row.value(bullName).toString())).left(25));
        // The calving of this insemination: the last event row of the cow with its date.
        QVariant calved = 0;
        // These start empty for each row, so an insemination without a calving does not take over
        // the values of the row before. Its calving date stays 0.
        QString sex, reg, calf, tattoo;
        data::Statement q(*session, calvingSql);
        q.bind(QStringLiteral("idg"), clip(row.value(cow).toString()));
        q.bind(QStringLiteral("day"), row.value(day).toInt());
        data::Result read = q.exec();
        if (read) {
            // The loop goes through all the rows and each one overwrites the last. With rows 5 and
            // 8 for the same day, the values of row 8 are printed.
            while (q.next()) {
                calved = q.value(0).toInt();
                sex = clip(q.value(1).toString());
                // Book, number and year are put into one text without a separator and cut to the
                // 15 characters of the column.
                reg = (clip(q.value(2).toString()) + shown(QStringLiteral("@n_5b"), q.value(3).toInt())
                       + shown(QStringLiteral("@n04b"), q.value(4).toInt())).left(15);
                calf = clip(q.value(5).toString()).left(calfIdWidth);
                tattoo = clip(q.value(6).toString()).left(5);
            }
            // Asked after the loop, since a failed read ends it in the same way as the last row
            // does.
            read = q.readResult();
        }
        if (!read)
            return calvingsUnread(clip(row.value(cow).toString()), read);
        e.setValue(QStringLiteral("DATUMTEL"), calved);
        e.setValue(QStringLiteral("POL"), sex);
        e.setValue(QStringLiteral("REG_BR"), reg);
        e.setValue(QStringLiteral("ID_TELETA"), calf);
        e.setValue(QStringLiteral("TETOVIR_TELATA"), tattoo);
        return QString();
    });
    return print;
}

} // namespace

// The names of the orders declared in `holdingInseminations`, in the same sequence. An order added
// or renamed there must be changed here as well.
QStringList holdingOrders()
{
    return {QStringLiteral("Po datumu"), QStringLiteral("Po ID plotkinje"), QStringLiteral("Po biku")};
}

namespace {

// The owner's cards as a PDF file names them, and their progress window.
std::unique_ptr<report::ViewReport> ownerCards(std::unique_ptr<report::ViewReport> print, const PrintProfile &profile,
                                               const QString &producer)
{
    // Without a creator name the report is handed back as it came, so it gets neither the document
    // data nor the progress title.
    if (profile.ownerCardsPdfCreator.isEmpty())
        return print;
    // The producer's text is used for the subject too; title, author and keywords are left empty
    // on purpose of the call.
    print->controller().setDocumentInfo({.title = QString(), .author = QString(), .subject = producer,
                                         .keywords = QString(), .creator = profile.ownerCardsPdfCreator,
                                         .producer = producer});
    print->controller().setProgressTitle(QStringLiteral("Report GRLA"));
    return print;
}

} // namespace

// The caller owns the returned report and runs it. Of the options, the query is used by the list
// of all inseminations and the owner's list, and the order only by the latter; the other prints
// ignore them.
std::unique_ptr<report::ViewReport> makePrint(data::Session &session, const PrintProfile &profile, Print print,
                                              const PrintOptions &options)
{
    // Lives only until this function returns. The builders may use it freely while they build, but
    // nothing they leave in the report may refer to it.
    const Tables t(profile.tables);
    switch (print) {
    case Print::Treatments: return treatments(session, t, profile);
    case Print::BlankTreatmentCard: return blankTreatmentCard(session, t);
    case Print::AnimalInseminations: return animalInseminations(session, t, profile);
    case Print::AllInseminations: return allInseminations(session, t, profile, options);
    case Print::HoldingInseminations: return holdingInseminations(session, t, profile, options);
    case Print::BlankCard: return cardImage(session, t, profile, false, false);
    case Print::OwnerBlankCards: return cardImage(session, t, profile, false, true);
    case Print::CardTable: {
        auto card = cardTable(session, t, profile, false);
        // The progress title is set only when the profile gives one; otherwise the report keeps
        // what it has.
        if (!profile.cardTableProgress.isEmpty())
            card->controller().setProgressTitle(profile.cardTableProgress);
        return card;
    }
    case Print::OwnerCardTables: return ownerCards(cardTable(session, t, profile, true), profile,
                                                   QStringLiteral("KartonOsemen"));
    case Print::CalvingCard: return cardImage(session, t, profile, true, false);
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path. A new kind of print without a case of its own would end there too and come out as the
    // owner's calving cards.
    case Print::OwnerCalvingCards: break;
    }
    return ownerCards(cardImage(session, t, profile, true, true), profile, QStringLiteral("BlankoKartonO"));
}

} // namespace cattle::reproduction
