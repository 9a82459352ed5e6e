/*
 * Builds the owner prints and the owner export: three lists, a data sheet and three drawn forms.
 * Each print pairs a layout with a view over VLASNICI; joined tables fill the prefixed fields,
 * start values the fixed texts, and a record handler the composed ones. Layouts refer to those
 * values by name only, so a name has to be the same in the layout and where it is set. The
 * registered procedures take the owner or place from the session's record buffers, which the
 * caller must have filled before starting them.
 */
#include "ownerprints.h"

#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/Asist.h"
#include "svinje_dict/tables/METODE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/Ugovori.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/frame/workingyear.h"
#include "common/letters/drawnform.h"
#include "common/letters/ownerexport.h"
#include "common/owners/ownerexportrun.h"
#include "common/owners/ownerlistprint.h"

#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/safefilename.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using C = data::Condition;
using J = data::View::Join;
using V = VLASNICI::Field;

// The text is clipped here, before callers cut it to a width such as left(40). The name is read as
// Latin-1, so it must be a plain literal.
QString setting(const char *name)
{
    return core::clipped(ui::AppState::instance().setting(QString::fromLatin1(name)));
}

// The names are picked by the enumerator's number, so they must stand in the order of OwnerList,
// and a new kind needs a name here. The result is both the report's name and the name the
// procedure is registered under.
const char *listName(OwnerList kind)
{
    const char *const names[] = {"IspisVlasnikaIme", "IspisVlasnikaSifra", "IspisVlasnikaMesto"};
    return names[int(kind)];
}

// Where each column starts (mm, portrait, 7 points): the place and address
// take their 55 letters up to the telephone.
constexpr double kCode = 1, kName = 9, kPersonal = 44, kBpg = 63, kHolding = 82, kAddress = 100, kPhone = 177;

// One layout serves all three lists; `placeName` is read only for the list of one place. The
// address column has 77 mm, from 100 to 177, for 55 letters of 7 points, about 1.4 mm a letter, so
// a larger font or a wider picture would run into the telephone.
report::ReportDefinition ownerListDefinition(OwnerList kind, const QString &placeName)
{
    report::FontSpec f;
    f.points = 7;
    // The box spans 16 to 27 mm and frames the column titles, which start at 17; the header's
    // height of 29 leaves 2 mm before the first row. Moving one of these means moving the others.
    QList<Item> header{Item::text(0, 0, setting("NAZIVFIRME").left(40)), Item::text(0, 4.5, setting("ADRESA").left(30)),
                       Item::text(0, 9, setting("MESTO").left(30)), Item::text(178, 0, u"SVINJE"_s).bold(),
                       report::titleText(72, 6, u"EVIDENCIJA VLASNIKA"_s), Item::box(0, 16, 198, 11)};
    if (kind == OwnerList::OfPlace)
        header << Item::text(150, 6, placeName.left(25)).bold();
    const bool ofPlace = kind == OwnerList::OfPlace;
    // The lists by name and by code print the same joined text under different titles; the list of
    // one place has only the address here, as its place stands in the header.
    const QString addressTitle = kind == OwnerList::ByName ? u"Mesto,\nAdresa"_s
                                 : ofPlace                 ? u"Adresa"_s
                                                           : u"Mesto i adresa"_s;
    // MESTO_ADRESA is not a field of the table: the record handler in ownerListReport sets it for
    // each row. The list of one place reads ADRESA directly and needs no handler.
    report::ColumnReport r{
        .name = QString::fromLatin1(listName(kind)),
        .headerHeight = 29,
        .header = header,
        .titleY = 17,
        .columns = {{.title = u"Šifra"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = kCode, .font = f},
                    {.title = u"Prezime i ime"_s, .field = u"IME"_s, .picture = u"@s25"_s, .x = kName, .font = f},
                    {.title = u"JMBG"_s, .field = u"JMBG"_s, .picture = u"@N013b"_s, .x = kPersonal, .font = f},
                    {.title = u"BPG"_s, .field = u"BPG"_s, .picture = ofPlace ? u"@N012"_s : u"@N012b"_s, .x = kBpg,
                     .font = f},
                    {.title = u"HID"_s, .field = u"HID"_s, .picture = u"@s12"_s, .x = kHolding, .font = f},
                    {.title = addressTitle, .field = ofPlace ? u"ADRESA"_s : u"MESTO_ADRESA"_s,
                     .picture = ofPlace ? u"@s25"_s : u"@s55"_s, .x = kAddress, .font = f},
                    {.title = u"Telefon"_s, .field = u"TELEFON1"_s, .picture = u"@s10"_s, .x = kPhone, .font = f}},
        .detailHeight = 4.5,
        .countText = u"Ukupno:"_s,
        .countPicture = u"@n5"_s,
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
    return r.definition();
}

// The register's joins, so that its query reads here too.
void joinAsTheRegister(data::View &view)
{
    // No column prints the assistant or the organisation, yet the joins are needed: the register's
    // query can name their fields. They are outer joins, so an owner without an assistant or a
    // place stays in the list.
    view.join(Asist::def(), J::LeftOuter, {{V::SHASIST, Asist::Field::SHASIST}});
    // The place's index is kept for the next join, because the organisation is reached through the
    // place's SH_SLUZBE and not through a field of the owner.
    const int place = view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
}

// Two of the row's texts, each clipped, joined by `between` and cut to `width`;
// an empty one drops out with the separator, so no lone separator is printed.
QString joined(const report::Row &row, const QString &first, const QString &between, const QString &second, int width)
{
    // "Ruma" and "Glavna 1" joined by ", " give "Ruma, Glavna 1"; with no address the result is
    // "Ruma". The cut comes after the joining, so a long text loses the end of its second part
    // first.
    return core::joinedPresent({core::clipped(row.value(first)), core::clipped(row.value(second))}, {between}).left(width);
}

// NAZIVFIRME, ADRESAFIRME and MESTOFIRME are start values set by ownerDataSheet; the MES:, UGO:
// and MET: fields come from its joins. The other fields are the owner's own.
report::ReportDefinition dataSheetDefinition()
{
    using report::Band;
    report::ReportDefinition def(u"IspisPodatakaV"_s);
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &d = def.addBand(Band::detail(231));
    d.add(Item::field(3, 2, u"NAZIVFIRME"_s, u"@s45"_s).points(10));
    d.add(Item::field(3, 7, u"ADRESAFIRME"_s, u"@s64"_s).points(10));
    d.add(Item::field(3, 12, u"MESTOFIRME"_s, u"@s64"_s).points(10));
    d.add(Item::text(64, 60, u"PODACI O VLASNIKU - ODGAJIVAČU"_s).points(10).bold());
    // One printed value of a line: its left edge in mm, the field it reads and the picture that
    // formats it.
    struct Value
    {
        double x;
        const char *field, *picture;
    };
    // A line has one caption and one or more values. Second values start at 85 mm, as the SUP
    // after the identity card's number or the second telephone.
    const struct
    {
        const char *caption;
        QList<Value> values;
    } lines[] = {{"Prezime i ime:", {{57, "IME", "@s25"}}},
                 {"Ime oca:", {{57, "IMEOCA", "@s20"}}},
                 {"JMBG:", {{57, "JMBG", "@N013"}}},
                 {"Adresa:", {{57, "ADRESA", "@s25"}}},
                 {"Mesto:", {{57, "MES:NAZIV", "@s25"}}},
                 {"Lična karta:", {{57, "LK", "@s10"}, {85, "SUP", "@s25"}}},
                 {"HID:", {{57, "HID", "@s12"}}},
                 {"BPG:", {{57, "BPG", "@N012"}}},
                 {"PIB:", {{57, "PIB", "@s13"}}},
                 {"Banka:", {{57, "BANKA", "@s25"}}},
                 {"Tekući račun:", {{57, "RACUN", "@s20"}}},
                 {"Telefoni:", {{57, "TELEFON1", "@s10"}, {85, "TELEFON2", "@s10"}}},
                 {"Broj ugovora:", {{57, "BROJUGOVORA", "@s8"}}},
                 {"Datum ugovora:", {{57, "DATUMUGOVORA", "@d5b"}}},
                 {"Vrsta ugovora:", {{57, "UGO:NAZIVUGOVORA", "@s30"}}}};
    // Fifteen lines of 9 mm starting at 84 leave y at 219 for the breeding method, inside the
    // band's 231. One more line would push the method to 228, with only 3 mm left for its 12-point
    // text.
    double y = 84;
    for (const auto &line : lines) {
        // The captions hold letters outside Latin-1, such as "č" and "ć", so they are read as
        // UTF-8; the field names and pictures are plain ASCII.
        d.add(Item::text(24, y, QString::fromUtf8(line.caption)).points(12));
        for (const Value &v : line.values)
            d.add(Item::field(v.x, y, QString::fromLatin1(v.field), QString::fromLatin1(v.picture)).points(12));
        y += 9;
    }
    // The owner's breeding method under his contract's kind.
    d.add(Item::field(57, y, u"MET:OPISMETODE"_s, u"@s30"_s).points(12));
    return def;
}

using common::FormText;
using common::FormValue;

// The subsidy application for quality breeding animals of a year: the
// holder, his numbers, address, telephones and holding; its calculation
// table stays for the hand.
common::DrawnForm subsidyForm()
{
    common::DrawnForm f;
    f.name = u"IspisPodsticaj"_s;
    f.margins = QMarginsF(6, 6, 13, 6);
    f.texts = {{60, 12, u"Z A H T E V"_s, 12, true},
               {20, 25, u"za ostvarivanje prava na podsticaje za kvalitetna priplodna grla u"_s, 9, true},
               {150, 25, u"godini"_s, 9, true},
               {10, 45, u"I  PODACI O PODNOSIOCU ZAHTEVA"_s, 9, true},
               {10, 55, u"Ime i prezime / naziv pravnog lica:"_s},
               {10, 65, u"JMBG / matični broj:"_s},
               {10, 74, u"Adresa: opština, mesto"_s},
               {10, 80, u"ulica i broj"_s},
               {10, 87, u"Telefon:"_s},
               {10, 95, u"Broj poljoprivrednog gazdinstva:"_s},
               {10, 102, u"Identifikacioni broj gazdinstva (HID):"_s},
               {10, 115, u"II  OBRAČUN PODSTICAJA"_s, 9, true},
               {12, 123, u"Vrsta grla"_s},
               {80, 123, u"Broj grla"_s},
               {115, 123, u"Iznos po grlu"_s},
               {155, 123, u"Ukupno"_s},
               {10, 188, u"Izjavljujem da su podaci tačni i da grla držim u"_s},
               {128, 188, u"godini."_s},
               {120, 230, u"Podnosilac zahteva"_s}};
    // The four boxes share their edges: 10 + 65 = 75, 75 + 35 = 110, 110 + 40 = 150 and 150 + 31 =
    // 181. A changed width therefore has to be carried into the boxes after it and the headings
    // placed in them.
    f.boxes = {QRectF(10, 121, 65, 30), QRectF(75, 121, 35, 30), QRectF(110, 121, 40, 30), QRectF(150, 121, 31, 30)};
    f.lines = {QLineF(110, 245, 181, 245)};
    // GODINA and KOSA_CRTA are start values, OPSTINA_MESTO and ADRESA_60 are composed for each
    // record, all in ownerFormReport. GODINA stands twice, in the heading and in the declaration.
    // KOSA_CRTA is the stroke between the personal and the registration number, and is printed
    // even when one of them is empty.
    f.values = {{138, 25, u"GODINA"_s, u"@n04b"_s, 12},
                {92, 55, u"VLA:IME"_s, u"@s25"_s, 82},
                {92, 65, u"VLA:JMBG"_s, u"@n013b"_s},
                {127, 65, u"KOSA_CRTA"_s, QString()},
                {130, 65, u"VLA:MATBROJ"_s, u"@s12"_s},
                {92, 74, u"OPSTINA_MESTO"_s, u"@s60"_s, 84},
                {92, 80, u"ADRESA_60"_s, u"@s60"_s, 84},
                {92, 87, u"VLA:TELEFON1"_s, u"@s10"_s},
                {122, 87, u"VLA:TELEFON2"_s, u"@s15"_s},
                {92, 95, u"VLA:BPG"_s, u"@N012"_s, 51},
                {92, 102, u"VLA:HID"_s, u"@s12"_s, 44},
                {116, 188, u"GODINA"_s, u"@n04b"_s, 10}};
    return f;
}

// The request for a certificate of the breeder's qualifying animals, for a
// priority right to lease state land; the count, the place and the date stay
// for the hand.
common::DrawnForm landRequestForm()
{
    common::DrawnForm f;
    f.name = u"IspisZahtevaZem"_s;
    f.margins = QMarginsF(6, 6, 13, 6);
    f.texts = {{10, 30, u"Podnosilac zahteva:"_s},
               {60, 50, u"Z A H T E V"_s, 12, true},
               {20, 60, u"za izdavanje potvrde o broju uslovnih grla odgajivača"_s, 9, true},
               {20, 66, u"(radi ostvarivanja prava prvenstva u zakupu državnog poljoprivrednog zemljišta)"_s, 7},
               {17, 93, u"Ime i prezime odgajivača:"_s},
               {17, 110, u"JMBG / matični broj:"_s},
               {17, 126, u"Broj poljoprivrednog gazdinstva:"_s},
               {17, 144, u"Vrsta stoke:"_s},
               {17, 151, u"Broj uslovnih grla:"_s},
               {17, 157, u"Opština ili grad:"_s},
               {17, 167, u"HID:"_s},
               {17, 190, u"Mesto i datum:"_s},
               {120, 190, u"Podnosilac zahteva"_s}};
    // Each value written on a rule stands 4 mm above it: the name at 99 over the rule at 103, the
    // personal number at 116 over 120. A rule and its value have to be moved together.
    f.lines = {QLineF(84, 34, 181, 34), QLineF(17, 103, 99, 103), QLineF(30, 120, 83, 120), QLineF(30, 136, 83, 136),
               QLineF(109, 161, 175, 161), QLineF(40, 194, 100, 194), QLineF(110, 205, 181, 205)};
    // The boxes of the three holding numbers: each begins 1 mm left of its value, so the one for x
    // = 43 runs from 42 to 66. The same three positions are repeated in the values below.
    for (double x : {43.0, 69.0, 94.0})
        f.boxes << QRectF(x - 1, 166, 24, 5);
    // The last number is chosen so that a value ends with its rule: 84 + 97 = 181 and 30 + 53 =
    // 83. For the holding numbers it ends with the box: 43 + 23 = 66.
    f.values = {{84, 30, u"NAZIVFIRME"_s, u"@s64"_s, 97},
                {17, 99, u"VLA:IME"_s, u"@s50"_s, 82},
                {30, 116, u"VLA:JMBG"_s, u"@N013b"_s, 53},
                {30, 132, u"VLA:BPG"_s, u"@N012"_s, 53},
                {98, 144, u"VRSTA"_s, QString()},
                {109, 157, u"OPSTINA_MESTO"_s, u"@s40"_s, 66},
                {43, 167, u"VLA:HID"_s, u"@s12"_s, 23},
                {69, 167, u"VLA:HID2"_s, u"@s12"_s, 23},
                {94, 167, u"VLA:HID3"_s, u"@s12"_s, 23}};
    return f;
}

// The official note on the control of the pigs on a holding: the breeder,
// his address, municipality and the organisation printed on the note's
// lines; the date, the counts and the signatures stay for the hand.
common::DrawnForm coordinationForm()
{
    common::DrawnForm f;
    f.name = u"IspisKoordinacija"_s;
    f.margins = QMarginsF(6, 7, 13, 5);
    f.height = 273;
    f.texts = {{62, 15, u"СЛУЖБЕНА БЕЛЕШКА"_s, 14, true},
               {40, 25, u"о извршеној контроли броја свиња на газдинству"_s, 10, true},
               {15, 43, u"Датум:"_s, 10},
               {15, 53, u"Одгајивач:"_s, 10},
               {15, 64, u"Адреса:"_s, 10},
               {15, 74, u"Општина:"_s, 10},
               {15, 84, u"Основна одгајивачка организација:"_s, 10},
               {15, 100, u"Утврђено бројно стање по категоријама свиња која су и која нису у систему уматичења:"_s, 9,
                true}};
    // The first five rules carry the date and the four printed values, the last two the
    // signatures. The date's rule has no value over it, as it is filled in by hand.
    f.lines = {QLineF(30, 47, 90, 47), QLineF(40, 57, 94, 57), QLineF(35, 68, 159, 68), QLineF(37, 78, 97, 78),
               QLineF(88, 88, 187, 88), QLineF(15, 245, 75, 245), QLineF(125, 245, 185, 245)};
    // The table of the categories: five columns, a heading row and seven rows.
    const double columns[] = {15, 70, 92, 114, 150, 186};
    const QStringList headings = {u"Категорија стоке"_s, u"Коефицијент"_s, u"Број грла"_s,
                                  u"Број грла у систему уматичења"_s, u"Број грла која нису у систему уматичења"_s};
    const QStringList rows = {u"Крмаче"_s, u"Нерастови"_s, u"Тестиране назимице"_s, u"Приплодни подмладак"_s,
                              u"Товне свиње преко 25 кг"_s, u"Прасад до 25 кг"_s, u"Укупно"_s};
    // Read by the same index as the rows, so both lists must keep the same length and order. The
    // last row, the total, has no coefficient and is left without one in the loop below.
    const QStringList coefficients = {u"0,40"_s, u"0,40"_s, u"0,25"_s, u"0,20"_s, u"0,15"_s, u"0,02"_s, QString()};
    const double top = 108, heading = 14, row = 9;
    // The array holds six edges for five columns, so the next edge exists for the last one too:
    // 186 - 150 = 36 mm. Each box takes in the heading and all rows, 14 + 7 * 9 = 77 mm, from 108
    // to 185.
    for (int c = 0; c < 5; ++c) {
        f.boxes << QRectF(columns[c], top, columns[c + 1] - columns[c], heading + rows.size() * row);
        // The heading is inset by 1 mm on each side and given a width and a height, since the
        // longer titles need more than one line in a narrow column.
        f.texts << FormText{.x = columns[c] + 1, .y = top + 1, .text = headings.at(c), .points = 8, .bold = true, .width = columns[c + 1] - columns[c] - 2, .height = heading - 2};
    }
    for (int r = 0; r < rows.size(); ++r) {
        const double y = top + heading + r * row;
        // The line is drawn above each row, the first at 108 + 14 = 122 and the last at 176. The
        // table's lower edge at 185 comes from the column boxes, so no closing line is drawn.
        f.lines << QLineF(columns[0], y, columns[5], y);
        f.texts << FormText{.x = columns[0] + 1, .y = y + 2, .text = rows.at(r), .points = 9, .bold = r == rows.size() - 1};
        if (!coefficients.at(r).isEmpty())
            f.texts << FormText{columns[1] + 6, y + 2, coefficients.at(r), 9};
    }
    f.texts << FormText{22, 247, u"Потпис одгајивача"_s, 9} << FormText{128, 247, u"Потпис представника ООО"_s, 9};
    // OPSTINAM holds the place and address joined, composed in ownerFormReport; the municipality
    // itself is MES:OPSTINA on the next line. Each value ends with its rule, as 42 + 52 = 94.
    f.values = {{42, 53, u"VLA:IME"_s, u"@s50"_s, 52},
                {37, 64, u"OPSTINAM"_s, u"@s60"_s, 122},
                {39, 74, u"MES:OPSTINA"_s, u"@s25"_s, 58},
                {90, 84, u"NAZIVFIRME"_s, u"@s64"_s, 97}};
    return f;
}

} // namespace

std::unique_ptr<report::ViewReport> ownerListReport(data::Session &session, OwnerList kind, const QString &place,
                                                    const QString &query)
{
    (void)session.access<MESTA>().open();
    // The place's name is looked up before the layout is made, because it goes into the header as
    // fixed text and not as a field. The other two lists have no use for it.
    const QString name = kind == OwnerList::OfPlace ? common::placeName(session, QString::fromLatin1(MESTA::def().label), place)
                                                    : QString();
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), ownerListDefinition(kind, name));
    data::View &view = print->view();
    joinAsTheRegister(view);
    // Indexed like the names in listName, so this array too must follow the order of OwnerList.
    const int orders[] = {VLASNICI::Key::Po_Imenu, VLASNICI::Key::Po_ShVlasnika, VLASNICI::Key::Po_ShMesta};
    view.orderByKey(orders[int(kind)]);
    if (kind == OwnerList::OfPlace)
        print->setBaseFilter(C::compare(0, V::SH_MESTA, C::Op::Equal, place.trimmed()));
    // The register's query travels in the request, apart from the base filter that holds the list
    // to one place.
    print->request().pendingFilter = query;
    if (kind != OwnerList::OfPlace)
        print->onRecord([](report::ReportEngine &engine, const report::Row &row) {
            // The width agrees with the column's "@s55" picture; change both together.
            engine.setValue(u"MESTO_ADRESA"_s, joined(row, u"MES:NAZIV"_s, u", "_s, u"ADRESA"_s, 55));
        });
    return print;
}

// The joins are outer, so the sheet still prints for an owner without a place, a contract type or
// a breeding method; those lines just stay without a value.
std::unique_ptr<report::ViewReport> ownerDataSheet(data::Session &session, const QString &code)
{
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), dataSheetDefinition());
    data::View &view = print->view();
    view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    view.join(Ugovori::def(), J::LeftOuter, {{V::SH_UGOVORA, Ugovori::Field::SH_UGOVORA}});
    view.join(METODE::def(), J::LeftOuter, {{V::SH_METODE, METODE::Field::SHMETODE}});
    // The sheet is held to one owner by his code, trimmed first so that padding in the record
    // buffer does not enter the comparison.
    print->setBaseFilter(C::compare(0, V::SH_VLASNIKA, C::Op::Equal, code.trimmed()));
    print->setStartValues({{u"NAZIVFIRME"_s, setting("NAZIVFIRME")},
                           {u"ADRESAFIRME"_s, setting("ADRESA")},
                           {u"MESTOFIRME"_s, setting("MESTO")}});
    return print;
}

std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &session, OwnerForm form, const QString &code)
{
    const bool subsidy = form == OwnerForm::Subsidy;
    // Whatever is neither the subsidy nor the land request gets the coordination note, so a new
    // form needs a branch of its own here.
    const common::DrawnForm drawn = subsidy                         ? subsidyForm()
                                    : form == OwnerForm::LandRequest ? landRequestForm()
                                                                     : coordinationForm();
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), common::drawnFormDefinition(drawn));
    print->view().join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    print->setBaseFilter(C::compare(0, V::SH_VLASNIKA, C::Op::Equal, code.trimmed()));
    // All three forms receive the same start values and print only those their layout names.
    // Without a held working year GODINA is 0; the subsidy procedure asks for the year before it
    // comes here.
    print->setStartValues({{u"GODINA"_s, common::heldWorkingYear().value_or(0)},
                           {u"NAZIVFIRME"_s, setting("NAZIVFIRME")},
                           {u"KOSA_CRTA"_s, u"/"_s},
                           {u"VRSTA"_s, u"SVINJA"_s}});
    // `subsidy` is captured by value, because the handler runs while the report is printed, after
    // this function has returned.
    print->onRecord([subsidy](report::ReportEngine &engine, const report::Row &row) {
        // Municipality "Ruma" with place "Putinci" gives "Ruma, Putinci" on the subsidy form and
        // "Ruma/Putinci" on the land request. The widths 60 and 40 agree with the pictures of the
        // two layouts.
        engine.setValue(u"OPSTINA_MESTO"_s, joined(row, u"MES:OPSTINA"_s, subsidy ? u", "_s : u"/"_s, u"MES:NAZIV"_s,
                                                   subsidy ? 60 : 40));
        engine.setValue(u"ADRESA_60"_s, core::clipped(row.value(u"VLA:ADRESA"_s)).left(60));
        // Here the place comes before the address, the other way round from the form's label order
        // of municipality and place; only the coordination note prints it.
        engine.setValue(u"OPSTINAM"_s, joined(row, u"MES:NAZIV"_s, u", "_s, u"VLA:ADRESA"_s, 60));
    });
    if (form != OwnerForm::Subsidy) {
        // The land request's and the note's PDF files are a copy of the page
        // as printed, both under the request's name.
        print->controller().setDocumentInfo({.title = u"Report"_s, .author = u"Svinje"_s,
                                             .subject = u"IspisZahtevaZem"_s, .keywords = u"IspisZahtevaZem"_s,
                                             .creator = QString(), .producer = QString()});
        print->controller().setPdfScanCopy(200);
    }
    return print;
}

QString ownerExportFileName(const QString &organisation)
{
    // The fixed beginning takes 14 of the 60 characters, which leaves 46 for the organisation's
    // name. The cut is made before the name is turned into a file name.
    return report::safeFileName((u"Vlasnici_Ovce_"_s + core::clipped(organisation)).left(60));
}

data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int)> &keepGoing, bool *cancelled)
{
    // Inactive owners are exported too, in the order of their codes. section() counts from 0 and
    // includes both ends, so 0 to 12 keeps the first 13 titles of the shared header line.
    const common::OwnerExportLayout layout{.speciesFlag = -1,
                                           .activeOnly = false,
                                           .orderKey = VLASNICI::Key::Po_ShVlasnika,
                                           .header = common::OwnerExportText::headerLine().section(u'\t', 0, 12),
                                           .labCode = false,
                                           .commaQuoting = false,
                                           .lineLimit = 1024,
                                           .emptyZeroDate = true};
    // `keepGoing` and `cancelled` are handed on untouched, so progress and cancelling are left to
    // the shared export.
    return common::replaceWithOwnerExport<VLASNICI, MESTA, Sluzbe>(session, path, query, layout, keepGoing, cancelled);
}

void registerOwnerPrints(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // These are the names the register's three tabs call for their prints, so a renamed procedure
    // has to be renamed in registerSetup as well.
    for (const OwnerList kind : {OwnerList::ByName, OwnerList::ByCode, OwnerList::OfPlace})
        addPrint(registry, QString::fromLatin1(listName(kind)), [kind](data::Session &s, const ui::ProcedureCall &call) {
            // The place is read from the session's MESTA buffer when the print starts, not when it
            // is registered. It is passed for all three kinds, but only the list of one place uses
            // it.
            return ownerListReport(s, kind, s.record<MESTA>().SH_MESTA, call.handed.query);
        });
    addPrint(registry, u"IspisPodatakaV"_s, [](data::Session &s, const ui::ProcedureCall &) {
        return ownerDataSheet(s, s.record<VLASNICI>().SH_VLASNIKA);
    });
    // The form is captured by value in each procedure, since the registered function is called
    // long after this loop has ended.
    for (const auto &[name, form] : {std::pair{"IspisPodsticaj", OwnerForm::Subsidy},
                                     std::pair{"IspisZahtevaZem", OwnerForm::LandRequest},
                                     std::pair{"IspisKoordinacija", OwnerForm::Coordination}})
        registry.add(QString::fromLatin1(name), K::Report, S::CallersSession, [form](const ui::ProcedureCall &call) {
            // The subsidy request is for the working year: without one it would ask for none.
            if (form == OwnerForm::Subsidy && !common::workingYear(call.caller))
                return ui::ResponseCode::Cancelled;
            // The report stays in this local until the preview returns, because the preview works
            // on its controller and request.
            const auto print = ownerFormReport(*call.session, form, call.session->record<VLASNICI>().SH_VLASNIKA);
            return reportui::runReportPreview(print->controller(), print->request(), call.caller);
        });
    registry.add(u"ExportVlasnici"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The organisation's setting is passed as it stands; ownerExportFileName clips it and cuts
        // it to length.
        return common::runOwnerExport(
            call, ownerExportFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s)), u"Processing Records"_s,
            [&call](const QString &path, const QString &query, const std::function<bool(int)> &keepGoing, bool *cancelled) {
                return exportOwners(*call.session, path, query, keepGoing, cancelled);
            });
    });
}

} // namespace svinje
