/*
 * Builds the owners' prints, each a fixed layout run over a view on VLASNICI: a list with two
 * lines per owner, or a sheet of labels and values for one owner. The constructor first takes the
 * owner from the session, then creates the report with its layout, and after that adds the joins,
 * order, filter and start values. Layout fields are named by text, such as "VLA:IME" or "FIRMA",
 * so a name in a layout has to match a joined table or a start value. The caller runs the result
 * through controller() and request().
 */
#include "ownerprints.h"

#include "lettersupport.h"

#include "families/cattle/owners/ownerlistprint.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;
using report::Band;
using C = data::Condition;

// The owner list: two lines an owner, landscape, in seven points.
report::ReportDefinition ownerListDefinition(OwnerPrint::Kind kind, const QString &placeName)
{
    report::ReportDefinition def(OwnerPrint::procedureName(kind));
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &header = def.addBand(Band::pageHeader(34));
    header.add(Item::field(0, 0, u"FIRMA"_s, u"@s40"_s))
        .add(Item::field(0, 4, u"ADRESA_FIRME"_s, u"@s30"_s))
        .add(Item::field(0, 8, u"MESTO_FIRME"_s, u"@s30"_s))
        .add(Item::text(100, 8, u"EVIDENCIJA VLASNIKA GRLA"_s).points(12).bold())
        .add(Item::text(130, 15, u"KRAVE"_s).points(10).bold());
    // The place name goes into the layout as fixed text, cut to 25 characters by the picture and
    // then trimmed, so it must be known before the definition is built.
    if (kind == OwnerPrint::Kind::ByPlace)
        header.add(Item::text(200, 15, core::Picture::cached(u"@s25"_s).format(placeName).trimmed()).points(10).bold());
    // The frame runs from 22 to 33, inside the header's height of 34, and encloses the titles at
    // 25.
    header.add(Item::box(0, 22, 285, 11));
    const struct { double x; const char *title; } titles[] = {
        {1, "BPG"}, {22, "Šifra"}, {31, "PREZIME I IME"}, {74, "JMBG"}, {97, "MESTO"}, {138, "ADRESA"},
        {179, "HID"}, {200, "TELEFON"}, {219, "E MAIL"}, {262, "Broj , datum ug."}};
    // The loop variable has to stay a reference: the last title is recognised by its address in
    // the array, which a copy would never match.
    for (const auto &t : titles) {
        Item title = Item::text(t.x, 25, QString::fromUtf8(t.title)).bold();
        // The last title in smaller type, so that it ends inside the right margin.
        if (&t == std::end(titles) - 1)
            title.points(7);
        header.add(title);
    }
    Band &detail = def.addBand(Band::detail(9));
    // The x values repeat those of the titles, so a column has to be moved in both tables. Entries
    // with y = 4 form the second line of an owner, within the band's height of 9.
    const struct { double x, y; const char *field, *picture; } fields[] = {
        {1, 0, "VLA:BPG", "@N012b"},     {22, 0, "VLA:SH_VLASNIKA", "@s4"}, {31, 0, "VLA:IME", "@s25"},
        {74, 0, "VLA:JMBG", "@N013b"},   {97, 0, "MES:NAZIV", "@s25"},      {138, 0, "VLA:ADRESA", "@s25"},
        {179, 0, "HID1", "@s12"},       {200, 0, "VLA:TELEFON1", "@s10"},  {219, 0, "VLA:EMAIL", "@s50"},
        {262, 0, "VLA:BROJUGOVORA", "@s8"},
        {179, 4, "HID2", "@s12"},       {200, 4, "VLA:TELEFON2", "@s10"},  {262, 4, "VLA:DATUMUGOVORA", "@d5"}};
    for (const auto &f : fields)
        detail.add(Item::field(f.x, f.y, QString::fromLatin1(f.field), QString::fromLatin1(f.picture)).points(7));
    def.addBand(Band::reportFooter(8))
        .add(Item::text(31, 2, u"Ukupno:"_s).bold())
        .add(Item::total(50, 2, report::TotalKind::Count, {}, u"@n5"_s));
    def.addBand(Band::pageFooter(8)).add(Item::pageNumber(260, 2, u"@pStrana <<#p"_s));
    return def;
}

// The whole sheet is one detail band, so it prints once per row of the view; the constructor's
// filter on the owner's code is what limits it to the chosen owner.
report::ReportDefinition dataSheetDefinition()
{
    report::ReportDefinition def(OwnerPrint::procedureName(OwnerPrint::Kind::DataSheet));
    def.page.margins = QMarginsF(15, 15, 15, 15);
    Band &page = def.addBand(Band::detail(200));
    page.add(Item::field(0, 0, u"FIRMA"_s, u"@s45"_s))
        .add(Item::field(0, 5, u"ADRESA_FIRME"_s, u"@s45"_s))
        .add(Item::field(0, 10, u"MESTO_FIRME"_s, u"@s45"_s))
        .add(Item::text(35, 25, u"PODACI O VLASNIKU - ODGAJIVAČU"_s).points(14).bold());
    const double labelX = 0, valueX = 45;
    double y = 45;
    // Each value holds its offset from valueX, its field and its picture. The three HID values,
    // for example, land at 45, 75 and 120. Sixteen lines spaced 8 apart from 45 put the last at
    // 165, within the band's height of 200.
    const struct { const char *label; QList<std::tuple<double, const char *, const char *>> values; } lines[] = {
        {"Prezime i ime:", {{0, "VLA:IME", "@s25"}}},
        {"Ime oca:", {{0, "VLA:IMEOCA", "@s20"}}},
        {"JMBG:", {{0, "VLA:JMBG", "@N013b"}}},
        {"Adresa:", {{0, "VLA:ADRESA", "@s25"}}},
        {"Mesto:", {{0, "MES:NAZIV", "@s25"}}},
        {"Lična karta:", {{0, "VLA:LK", "@s10"}, {25, "VLA:SUP", "@s25"}}},
        {"HID:", {{0, "HID1", "@s12"}, {30, "HID2", "@s20"}, {75, "HID3", "@s12"}}},
        {"BPG:", {{0, "VLA:BPG", "@N012b"}}},
        {"PIB:", {{0, "VLA:PIB", "@s13"}}},
        {"Banka:", {{0, "VLA:BANKA", "@s25"}}},
        {"Tekući račun:", {{0, "VLA:RACUN", "@s20"}}},
        {"Telefoni:", {{0, "VLA:TELEFON1", "@s10"}, {30, "VLA:TELEFON2", "@s10"}}},
        {"Broj ugovora:", {{0, "VLA:BROJUGOVORA", "@s8"}}},
        {"Datum ugovora:", {{0, "VLA:DATUMUGOVORA", "@d5b"}}},
        {"Vrsta ugovora:", {{0, "UGO:NAZIVUGOVORA", "@s30"}, {60, "MET:OPISMETODE", "@s30"}}},
        {"eMail:", {{0, "VLA:EMAIL", "@s50"}}},
    };
    for (const auto &line : lines) {
        page.add(Item::text(labelX, y, QString::fromUtf8(line.label)).points(10));
        for (const auto &[x, field, picture] : line.values)
            page.add(Item::field(valueX + x, y, QString::fromLatin1(field), QString::fromLatin1(picture)).points(10).bold());
        y += 8;
    }
    return def;
}

} // namespace

QString OwnerPrint::procedureName(Kind kind)
{
    // There is no default label, so a compiler can warn about a kind left out; DataSheet leaves
    // the switch for the final return.
    switch (kind) {
    case Kind::ByCode: return u"IspisVlasnikaSifra"_s;
    case Kind::ByPlace: return u"IspisVlasnikaMesto"_s;
    case Kind::DataSheet: break;
    }
    return u"IspisPodatakaV"_s;
}

struct OwnerPrint::Private
{
    Private(data::Session &session, const report::ReportDefinition &def) : print(session, VLASNICI::def(), def) {}
    report::ViewReport print;
};

OwnerPrint::OwnerPrint(data::Session &session, Kind kind, const QString &query)
{
    // A copy, so the filters below keep this owner's codes even if the session's buffer later
    // moves to another record.
    const VLASNICI owner = session.record<VLASNICI>();
    QString placeName;
    // Only the list by place reads a name. The other kinds get a default Result, which must test
    // as success, or the check at the end would stop them too.
    const data::Result placeRead = kind == Kind::ByPlace ? cattle::readPlaceName<MESTA>(session, owner.SH_MESTA, &placeName) : data::Result();
    d = std::make_unique<Private>(session, kind == Kind::DataSheet ? dataSheetDefinition()
                                                                    : ownerListDefinition(kind, placeName));
    data::View &view = d->print.view();
    using J = data::View::Join;
    // Has to agree with the layouts: the sheet has fields HID1 to HID3, the list only HID1 and
    // HID2.
    const int holdingsShown = kind == Kind::DataSheet ? 3 : 2;
    if (kind == Kind::DataSheet) {
        // Outer joins keep the owner in the print when a method, contract type or place has no
        // matching row.
        view.join(METODE::def(), J::LeftOuter, {{VLASNICI::Field::SHMETODE, METODE::Field::SHMETODE}});
        view.join(Ugovori::def(), J::LeftOuter, {{VLASNICI::Field::SH_UGOVORA, Ugovori::Field::SH_UGOVORA}});
        view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
        view.orderByKey(VLASNICI::Key::Po_ShVlasnika);
        // The code is the only condition here, so the sheet also prints for an inactive owner or
        // for "999", both of which the lists leave out.
        d->print.setBaseFilter(C::compare(0, VLASNICI::Field::SH_VLASNIKA, C::Op::Equal, owner.SH_VLASNIKA));
    } else {
        // The list's layout shows nothing from Asist, Trezor or Sluzbe; they are joined so that
        // the query can name their fields.
        view.join(Asist::def(), J::LeftOuter, {{VLASNICI::Field::SHASIST, Asist::Field::SHASIST}});
        view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
        // The closing 2 says that the linking field belongs to MESTA, counting VLASNICI as 0 and
        // Asist as 1. A join added before MESTA would shift this number here and in the next line.
        view.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, 2);
        view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, 2);
        C filter = C::compare(0, VLASNICI::Field::SH_VLASNIKA, C::Op::NotEqual, u"999"_s)
                   && C::compare(0, VLASNICI::Field::GOVEDA, C::Op::Equal, 1)
                   && C::compare(0, VLASNICI::Field::NEAKTIVAN, C::Op::Equal, 0);
        if (kind == Kind::ByPlace) {
            view.orderByKey(VLASNICI::Key::Po_ShMesta);
            filter = filter && C::compare(0, VLASNICI::Field::SH_MESTA, C::Op::Equal, owner.SH_MESTA);
        } else {
            view.orderByKey(VLASNICI::Key::Po_ShVlasnika);
        }
        d->print.setBaseFilter(filter);
        // The query is handed over apart from the base filter, so the conditions above do not
        // depend on its text. The data sheet ignores it.
        d->print.request().pendingFilter = query;
    }
    d->print.setStartValues({{u"FIRMA"_s, Internal::firmName()},
                             {u"ADRESA_FIRME"_s, Internal::setting("Adresa")},
                             {u"MESTO_FIRME"_s, Internal::setting("Mesto")}});
    // A print whose holdings cannot be read stops and says so: no owner printed with them left blank.
    cattle::readOwnerHoldings<HIDOVI>(d->print, session, holdingsShown);
    // Nor the owners of a place under a blank name when it could not be read.
    if (!placeRead) {
        // The result is captured by value because the hook runs after the constructor has returned
        // and its locals are gone.
        d->print.onStartChecked([placeRead](report::ReportEngine &) {
            return cattle::ownerPrintNotPrinted(u"Naziv mesta nije pročitan"_s, placeRead);
        });
    }
}

// Defined here, where Private is complete, because unique_ptr needs the full type to delete it.
OwnerPrint::~OwnerPrint() = default;

// The reference points into the report owned by this object, so it must not be used after the
// OwnerPrint is destroyed; the same holds for request().
report::ReportController &OwnerPrint::controller() { return d->print.controller(); }

report::ReportRequest &OwnerPrint::request() { return d->print.request(); }

} // namespace krave
