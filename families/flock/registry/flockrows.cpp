/*
 * Builds the shared parts of the two animal lists' declarations from a flock profile and keeps no
 * state between calls. The table indexes that joinFlockView() lays down are the ones
 * colourFlockRows() later reads a row's values by, so the two must agree. The query fields and the
 * counters reach their columns another way, as SQL text made by filterName(), and the database
 * evaluates them. The hub passed in decides the colours, the extra query fields and the order of
 * the counters.
 */
#include "flockrows.h"

#include "flockprofile.h"

#include "common/roles/rolemap.h"
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

// Makes an SQL string literal. The quotes inside the text are doubled before the outer pair goes
// round it, so an apostrophe cannot end the literal early: a'b becomes 'a''b'.
QString quoted(const QString &text)
{
    QString out = text;
    out.replace(u'\'', u"''"_s);
    return u'\'' + out + u'\'';
}

} // namespace

// Any nonzero argument counts as set, so a culling date works as a mark like the others. The order
// of the tests is the ranking: a yearling (1) that also has a culling date comes out as Culled,
// because that test returns first.
RowColour rowColour(int culled, int yearling, int outOfShow, int outOfExtracts)
{
    if (culled != 0)
        return RowColour::Culled;
    if (yearling != 0)
        return RowColour::Yearling;
    if (outOfShow != 0)
        return RowColour::OutOfShow;
    if (outOfExtracts != 0)
        return RowColour::OutOfExtracts;
    return RowColour::Default;
}

// The hub matters for Culled alone. In the register culled animals share their grey with those
// left out of the extracts. Default leaves the switch and ends at the invalid colour below.
QColor rowRgb(RowColour colour, Hub hub)
{
    switch (colour) {
    case RowColour::Culled:
        return hub == Hub::Flock ? QColor(0, 0, 255) : QColor(128, 128, 128);
    case RowColour::OutOfExtracts:
        return QColor(128, 128, 128);
    case RowColour::Yearling:
        return QColor(0, 128, 0);
    case RowColour::OutOfShow:
        return QColor(128, 0, 0);
    case RowColour::Default:
        break;
    }
    return {};
}

void joinFlockView(ui::ListDeclaration &d, const FlockProfile &p)
{
    using J = data::View::Join;
    const RelatedFields &r = p.related;
    d.primary = p.animals;
    // The joins must stay in this order, because each takes the next index in the view and
    // FlockView's numbers are fixed to it. The last argument names the table the left-hand column
    // is read from: the place code comes from the owner's row and the office code from the place's
    // row. The outer joins keep an animal in the list when its owner, place, office or breed has
    // no row.
    d.join(*p.owners, J::LeftOuter, {{p.owner, r.ownerCode}});
    d.join(*p.places, J::LeftOuter, {{r.ownerPlace, r.placeCode}}, FlockView::Owner);
    d.join(*p.offices, J::LeftOuter, {{r.placeOffice, r.officeCode}}, FlockView::Place);
    d.join(*p.breeds, J::LeftOuter, {{p.fields.breed, r.breedName}});
}

void colourFlockRows(ui::ListDeclaration &d, const FlockProfile &p, Hub hub)
{
    // The field numbers are copied into the function below, so drawing a row later does not reach
    // back into the profile.
    const FlockFields f = p.fields;
    const int culled = p.cullingDate;
    d.rowColours = [f, culled, hub](const ui::RecordListView &list, const data::ViewRow &row) {
        auto v = [&](int field) { return list.view().value(row, FlockView::Animal, field).toInt(); };
        ui::RowColours colours;
        colours.text = rowRgb(rowColour(v(culled), v(f.yearling), v(f.outOfShow), v(f.outOfExtracts)), hub);
        colours.selectedBackground = colours.text;
        return colours;
    };
}

QList<ui::QueryField> flockQueryFields(const FlockProfile &p, Hub hub)
{
    // Each field compared in capitals: a text whatever the case typed; the
    // query form compares a number or a date as what it is.
    const data::TableDef &a = *p.animals;
    const FlockFields &f = p.fields;
    auto animal = [&a](int field) { return filterName(a, field); };
    const QString office = filterName(*p.offices, p.related.officeCode);
    const QString place = filterName(*p.places, p.related.placeCode);
    const QString inactive = filterName(*p.owners, p.related.ownerInactive);
    struct Item { const char *title; QString field; const char *picture; };
    // The first thirteen are the same in both lists.
    QList<Item> items = {
        {"SIFRA VLASNIKA", animal(p.owner), "@s4"},     {"RASA", animal(f.breed), "@s25"},
        {"POL", animal(f.sex), "@s1"},                  {"TETOVIR MAJKE", animal(f.damTattoo), "@s12"},
        {"TETOVIR OCA", animal(f.sireTattoo), "@s12"},  {"DATUM", animal(p.birth), "@d5"},
        {"SIFRA SLUZBE", office, "@n02"},               {"SIFRA MESTA", place, "@s5"},
        {"SILJEZE", animal(f.yearling), "@n3"},         {"KLASA", animal(f.grade), "@s3"},
        {"LICENCA", animal(f.licence), "@n3"},          {"PEDIGRE", animal(f.pedigree), "@s10"},
        {"MASA (KG)", animal(f.mass), "@n5.2b"},
    };
    // The hub's own fields go behind the shared thirteen, in the order written. "SAMO AKTIVNA ( =
    // 0 )" asks the culling date itself: a 0 typed there finds the animals that have none.
    if (hub == Hub::Register)
        items += QList<Item>{
            {"SAMO AKTIVNA ( = 0 )", animal(p.cullingDate), "@N5"},
            {"VLASNIK AKTIVAN (=0)", inactive, "@n3"},      {"HB", animal(f.herdbook), "@s13"},
            {"TETOVIR", animal(f.tattoo), "@s12"},          {"ACS", animal(p.identifier), "@s12"},
            {"POSEBAN HB", animal(f.specialRequest), "@n3"}, {"LICENCA-DATUM", animal(f.licenceUntil), "@d5b"},
            {"BROJ DOZVOLE", animal(f.licenceNumber), "@s20"}, {"KLJUC", animal(f.key), "@n-14"},
            {"HB DEO", animal(f.herdbookPart), "@s1"},      {"IzbaciSaHBSpiska", animal(f.outOfHerdbookList), "@n3"},
            {"DOPUNA IZVODA", animal(f.extractSupplement), "@n3"},
        };
    else
        items += QList<Item>{
            {"GODINA REG.", animal(f.registerYear), "@n04"},
            {"BROJ REGISTRA", animal(p.registerNumber), "@s6"}, {"HB", animal(f.herdbook), "@s13"},
            {"Izbaci sa smotre", animal(f.outOfShow), "@n3"}, {"Izbaci sa HB spiska", animal(f.outOfHerdbookList), "@n3"},
            {"Datum izlucenja", animal(p.cullingDate), "@N6"}, {"BrojPedigrea", animal(f.pedigree), "@s10"},
            {"Dopuna smotre", animal(f.extractSupplement), "@n3"}, {"ACS", animal(p.identifier), "@s12"},
            {"RB na smotri", animal(f.showNumber), "@n6"},   {"POSEBAN HB", animal(f.specialRequest), "@n3"},
            {"TETOVIR", animal(f.tattoo), "@s12"},          {"BROJ DOZVOLE", animal(f.licenceNumber), "@s20"},
            {"DATUM VAZENJA DOZVOLE", animal(f.licenceUntil), "@d5b"}, {"Datum smotre", animal(f.showDate), "@d5b"},
            {"KLJUC", animal(f.key), "@n-14"},              {"HB DEO", animal(f.herdbookPart), "@s1"},
        };
    QList<ui::QueryField> out;
    for (const Item &i : items)
        out.append({QString::fromUtf8(i.title), u"UPPER(%1)"_s.arg(i.field), QString::fromLatin1(i.picture)});
    return out;
}

void countFlock(ui::ListDeclaration &d, const FlockProfile &p, const QStringList &names, Hub hub)
{
    // A yearling mark other than 0 and 1 counts only in the first.
    const QString yearling = filterName(*p.animals, p.fields.yearling);
    // Every sex mark other than the profile's male one counts as female, so females and males
    // divide the animals with yearling mark 0 between them.
    const QString sex = filterName(*p.animals, p.fields.sex);
    const QString male = quoted(p.male);
    const QString conditions[] = {QString(), yearling + u" = 1"_s,
                                  sex + u" <> "_s + male + u" AND "_s + yearling + u" = 0"_s,
                                  sex + u" = "_s + male + u" AND "_s + yearling + u" = 0"_s};
    // The register shows them in that order, the flock the yearlings last.
    const int registerOrder[] = {0, 1, 2, 3}, flockOrder[] = {0, 2, 3, 1};
    // The number picks both the name and its condition, so the two stay paired whatever the order:
    // the flock takes 0, 2, 3, 1, which is all, females, males, yearlings. With only two names
    // given, 2 and 3 are passed over and just all and yearlings are counted.
    for (int i : hub == Hub::Flock ? flockOrder : registerOrder)
        if (i < names.size())
            d.total(names[i], ui::ListTotal::Count, QString(), conditions[i]);
}

} // namespace flock
