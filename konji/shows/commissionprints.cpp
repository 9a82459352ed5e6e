/*
 * Builds and runs the printed commission record of a show, as one report whose layout is computed
 * from the form code and the kind. definition() lays out the bands, taking the columns from
 * columnsOf(), the line under the title from sentenceOf() and the closing grid from totals().
 * commissionRecordPrint() then joins and filters the rows, gives the report's named values their
 * start and installs a per-row callback that updates them. Callback and layout meet through plain
 * string names such as SMOTRAKAT and BPG, so a name changed in one must be changed in the other.
 */
#include "commissionprints.h"

#include "common/frame/workingyear.h"
#include "konji/registers/printparts.h"

#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAS.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/frame/copiesdialog.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using report::Band;
using report::Item;
using C = data::Condition;
using J = data::View::Join;
using S = SMOTRAS::Field;

// One value of a detail column: on line 0, 1 or 2, `dx` from the column's edge.
struct Cell
{
    int line = 0;
    double dx = 0;
    QString field;
    QString picture;
    // When set, this function supplies the printed value and definition() ignores `field` and
    // `picture`.
    report::ValueFunction value = {};
};

// One column of the detail band with its caption. The caption box and the row are both 18 mm high
// and share a 6 mm line step, so caption i stands over the cells of line i.
struct CommissionColumn
{
    double width = 0;
    QStringList captions;   // one line each
    QList<Cell> cells;
    bool ruled = false;     // thin lines between its three lines
};

// A cell printing a field or a named report value through a picture. Both strings pass through
// fromLatin1, so they must stay within Latin-1.
Cell f(int line, const char *field, const char *picture, double dx = 0)
{
    return {line, dx, QString::fromLatin1(field), QString::fromLatin1(picture)};
}

// A cell whose text comes from a function run for the row. It stands at the column's left edge,
// since dx is fixed at 0.
Cell computed(int line, report::ValueFunction value)
{
    return {line, 0, QString(), QString(), std::move(value)};
}

QString trimmedText(const report::ValueScope &s, const char *name)
{
    return s.value(QString::fromLatin1(name)).toString().trimmed();
}

bool holding(RecordScope scope) { return scope == RecordScope::Holding; }

// The detail columns of a member, left to right (their widths fill 275 mm).
QList<CommissionColumn> columnsOf(ShowForm form, RecordScope scope)
{
    const bool v = holding(scope);
    const bool bm = form == ShowForm::Donkey;
    const bool lip = form == ShowForm::Lipizzaner;
    const bool ownerNumber = !v && form != ShowForm::FullHalf;   // the second ordinal of the organisation-wide kind
    QList<CommissionColumn> out;
    // The head-count list has its own columns and returns early. Per holding they add up as 8 + 68
    // + 16 + 40 + 55 + 48 + 40 = 275; the other kind has a second 8 mm ordinal and a name of 60
    // instead of 68, which gives 275 again. A change to one width has to be taken back from
    // another.
    if (form == ShowForm::HeadCount) {
        if (v)
            out << CommissionColumn{8, {u"Red."_s, u"br."_s}, {f(1, "SMO:RED_BR_O", "@n5")}};
        else
            out << CommissionColumn{8, {u"Red."_s, u"br."_s}, {f(1, "SMO:RED_BR", "@n5b")}}
                << CommissionColumn{8, {u"Red."_s, u"br."_s, u"odg."_s}, {f(1, "SMO:RED_BR_O", "@n5b")}};
        out << CommissionColumn{v ? 68.0 : 60.0, {u"Ime grla"_s, QString(), u"Broj mikročipa"_s},
                      {f(0, "SMO:IME_GRLA", "@s40"), f(2, "SMO:MIKROCIP", "@s20")}, true};
        // SMOTRAKAT is no table field: the row callback in commissionRecordPrint() sets it to the
        // abbreviation that categoryCount() returns for the row.
        out << CommissionColumn{16, {u"Pol"_s, u"Datum R."_s, u"Kategorija"_s},
                      {f(0, "SMO:POL", "@s1"), f(1, "SMO:DATUM_R", "@d6."), f(2, "SMOTRAKAT", "@s7")}, true};
        out << CommissionColumn{40, v ? QStringList{u"Opis (boja, žigovi)"_s} : QStringList{u"Boja"_s, QString(), u"Žigovi"_s},
                      {f(0, "SMO:BOJA_GRLA", "@s30"), f(2, "SMO:ZIGOVI", "@s20")}, true};
        // The dam stands under "Majka" in both kinds; the per-holding list
        // gives the line between sire and dam to the show-date note.
        QList<Cell> origin{f(0, "SMO:OTAC_IME", "@s40"), f(2, "SMO:MAJKA_IME", "@s40")};
        if (v)
            origin << f(1, "NAPOMENADATUMSMOTRE", "@s30");
        out << CommissionColumn{55, {u"Poreklo"_s, u"Otac"_s, u"Majka"_s}, origin, true};
        // The middle line is free here because the column is not ruled; the organisation-wide kind
        // puts the owner's place on it.
        QList<Cell> owner{f(0, "VLA:IME", "@s30"), f(2, "SMO:DATUMSMOTRE", "@d6b")};
        if (!v)
            owner << f(1, "MES:NAZIV", "@s25");
        out << CommissionColumn{48, {u"Vlasnik ; datum pregleda"_s}, owner};
        QList<Cell> note{f(1, "SMO:NAPOMENA", "@s30")};
        if (v)
            note << computed(0, [](const report::ValueScope &s) { return QVariant(u"HID: "_s + trimmedText(s, "SMO:HID")); });
        out << CommissionColumn{40, {u"Napomena"_s}, note};
        return out;
    }
    // The commission records: the fullest member is the per-holding one; the
    // others leave columns out and give their room to the name.
    double name = 65;
    // The second ordinal takes its 8 mm from the name, so 65 becomes 57 and the row keeps its
    // total width.
    if (ownerNumber)
        name -= 8;
    if (bm)
        name += 26;   // no measures, no class
    // Width of the last column. For Lipizzaner it gives up exactly what the points column added
    // further down takes: 46 - 12 = 34 per holding, 46 - 10 = 36 otherwise. These amounts and the
    // widths of the two points columns must change together.
    double last = 46;
    if (lip)
        last -= v ? 12 : 10;
    out << CommissionColumn{8, {u"Red."_s, u"br."_s}, {v ? f(1, "SMO:RED_BR_O", "@n5") : f(1, "SMO:RED_BR", "@n5b")}};
    if (ownerNumber)
        out << CommissionColumn{8, {u"Red."_s, u"br."_s, u"odg."_s}, {f(1, "SMO:RED_BR_O", "@n5b")}};
    // The last cell's dx of 5 places the number 5 mm right of the part letter. As the column is
    // ruled, definition() also draws a short vertical line there on the third line.
    out << CommissionColumn{name, {u"Ime grla"_s, u"Broj mikročipa"_s, u"Deo i br. iz GME"_s},
                  {f(0, "SMO:IME_GRLA", "@s40"), f(1, "SMO:MIKROCIP", "@s20"), f(2, "SMO:DEO", "@s1"),
                   f(2, "SMO:BROJ_GME", "@s20", 5)},
                  true};
    out << CommissionColumn{14, {u"Datum R."_s, u"Pol"_s, u"Kategorija"_s},
                  {f(0, "SMO:DATUM_R", "@d6."), f(1, "SMO:POL", "@s1"), f(2, "SMOTRAKAT", "@s7")}, true};
    // Three measures share the middle line at offsets 0, 6 and 13, under the one caption line "VG
    // OG    OC", whose spaces do the aligning. Donkeys skip this 19 mm column and the 7 mm class
    // column, which is the 26 mm added to their name.
    if (!bm)
        out << CommissionColumn{19, {u"Mere (cm)"_s, u"VG    OG    OC"_s},
                      {f(1, "SMO:VG", "@n3b"), f(1, "SMO:OG", "@n3b", 6), f(1, "SMO:OC", "@n3b", 13)}};
    const bool shortColour = v && form == ShowForm::NoniusDbk;
    out << CommissionColumn{37, {u"Boja grla"_s, u"Žigovi"_s, u"Datum posl. ždr."_s},
                  {f(0, "SMO:BOJA_GRLA", shortColour ? "@s20" : "@s30"), f(1, "SMO:ZIGOVI", "@s20"),
                   f(2, "SMO:DATUM_P_PUNJENJA", "@d6b")},
                  true};
    out << CommissionColumn{39, {u"Poreklo - Otac:"_s, u"ime, mikročip"_s, u"i broj iz GME"_s},
                  {f(0, "SMO:OTAC_IME", "@s30"), f(1, "SMO:OTAC_CIP", "@s20"), f(2, "SMO:OTAC_DEO", "@s1"),
                   f(2, "SMO:OTAC_BROJ_GME", "@s20", 5)},
                  true};
    out << CommissionColumn{40, {u"Majka:"_s, u"ime, mikročip"_s, u"i broj iz GME"_s},
                  {f(0, "SMO:MAJKA_IME", "@s30"), f(1, "SMO:MAJKA_CIP", "@s20"), f(2, "SMO:MAJKA_DEO", "@s1"),
                   f(2, "SMO:MAJKA_BROJ_GME", "@s20", 5)},
                  true};
    // The points column comes before the class in this kind and after it per holding, with its own
    // width and picture in each.
    if (lip && !v)
        out << CommissionColumn{10, {u"Br."_s, u"bod."_s}, {f(1, "SMO:BROJ_BODOVA", "@n5.2")}};
    if (!bm)
        out << CommissionColumn{7, {u"Kl."_s}, {f(1, "SMO:KLASA", "@s3")}};
    if (lip && v)
        out << CommissionColumn{12, {u"broj"_s, u"bodova"_s}, {f(1, "SMO:BROJ_BODOVA", "@n10.2")}};
    if (v)
        out << CommissionColumn{last, {u"Napomena"_s},
                      {computed(0, [](const report::ValueScope &s) { return QVariant(u"HID: "_s + trimmedText(s, "SMO:HID")); }),
                       f(1, "SMO:NAPOMENA", "@s40"), f(2, "NAPOMENADATUMSMOTRE", "@s30")}};
    else
        out << CommissionColumn{last, {u"Vlasnik"_s, QString(), u"Datum smotre"_s},
                      {f(0, "VLA:IME", "@s30"), f(1, "MES:NAZIV", "@s25"), f(2, "SMO:DATUMSMOTRE", "@d6b")}};
    return out;
}

// The sentence under the title.
QString sentenceOf(ShowForm form, RecordScope scope, const report::ValueScope &s, const QString &breed)
{
    // Per holding, the day and the breed come from the joined head (SN:), so the text follows the
    // data; the organisation-wide sentence below takes the year from the head and the breed from
    // the selection.
    if (holding(scope)) {
        const QString day = core::Picture::cached(u"@d5"_s).format(s.value(u"SN:DATUM"_s)).trimmed();
        const QString opening = u"O održanoj selekcijskoj smotri konja na kojoj su dana "_s + day;
        switch (form) {
        case ShowForm::Lipizzaner:
            return opening + u", odabrana, ocenjena i klasirana grla rase lipicaner, starija od 6 meseci."_s;
        case ShowForm::Donkey:
            return opening + u", odabrana grla rase "_s + trimmedText(s, "SN:RASA") + u", starija od 6 meseci."_s;
        default:
            return opening + u", odabrana, ocenjena i klasirana grla rase "_s + trimmedText(s, "SN:RASA") + u", starija od 6 meseci."_s;
        }
    }
    // This opening already contains the words for scored and classed, so all forms of this kind
    // share it; per holding, the donkey sentence leaves those two words out and the opening stops
    // earlier.
    const QString opening = u"O održanoj selekcijskoj smotri konja "_s
                            + core::Picture::cached(u"@n04"_s).format(s.value(u"SN:GODINA"_s)).trimmed()
                            + u" godine na kojoj su odabrana, ocenjena i klasirana grla rase "_s;
    switch (form) {
    case ShowForm::Lipizzaner: return opening + u"lipicaner, starija od 6 meseci."_s;
    case ShowForm::Donkey: return opening + u"balkanski magarac, starija od 6 meseci."_s;
    default: return opening + breed.trimmed() + u", starija od 6 meseci."_s;
    }
}

// Every counter that categoryCount() can name, the three sums and the grand total UKGRLA.
// commissionRecordPrint() starts each of them at 0, so a new counter has to be entered here as
// well as in the grid of totals().
const QStringList kCounters{u"PPASTUV"_s, u"PASTUV"_s, u"PKOBILE"_s, u"KOBILE"_s, u"MPOD3"_s, u"ZPOD3"_s, u"UKPOD3"_s,
                            u"MPOD6"_s, u"ZPOD6"_s, u"UKPOD6"_s, u"KASTRATA"_s, u"KASTRATB"_s, u"KASTRATU"_s, u"UKGRLA"_s};

// The grid of the totals with the stamps and the commission's signatures.
void totals(Band &band, ShowForm form, RecordScope scope)
{
    const bool bm = form == ShowForm::Donkey;
    const bool castrates = form == ShowForm::HeadCount;
    // One cell of the grid. `counters` holds either one name or three, in the order first part,
    // second part, sum; the drawing code reads indexes 0 to 2 whenever the size is not 1.
    struct Cellar
    {
        QStringList captions;
        QStringList counters;   // one: the count; three: M, Ž and their sum
    };
    QList<Cellar> grid{{{bm ? u"Priplodni magarci"_s : u"Priplodni pastuvi"_s}, {u"PPASTUV"_s}},
                       {{bm ? u"Magarci"_s : u"Pastuvi"_s}, {u"PASTUV"_s}},
                       // The donkeys' breeding females on two lines: on one they run over the cell's right rule.
                       {bm ? QStringList{u"Priplodne"_s, u"magarice"_s} : QStringList{u"Priplodne kobile"_s}, {u"PKOBILE"_s}},
                       {{bm ? u"Magarice"_s : u"Kobile"_s}, {u"KOBILE"_s}},
                       {{u"Podmladak 1-3 god."_s}, {u"MPOD3"_s, u"ZPOD3"_s, u"UKPOD3"_s}},
                       {{u"Podmladak"_s, u"od 6mes. do 1god."_s}, {u"MPOD6"_s, u"ZPOD6"_s, u"UKPOD6"_s}}};
    if (castrates)
        grid << Cellar{{u"KASTRATI"_s}, {u"KASTRATA"_s, u"KASTRATB"_s, u"KASTRATU"_s}};
    grid << Cellar{{u"UKUPNO"_s}, {u"UKGRLA"_s}};
    double x = 0;
    band.add(Item::line(0, 0, 0, 20));
    for (const Cellar &c : grid) {
        const double w = c.counters.size() == 3 ? 34 : 24;
        band.add(Item::box(x, 0, w, 20));
        // Caption lines are 3.5 mm apart, so a second one stands at 4.5 mm and stays above the
        // numbers, which begin at 10 mm.
        for (int i = 0; i < c.captions.size(); ++i)
            band.add(Item::text(x + 1, 1 + 3.5 * i, c.captions[i]).points(7));
        if (c.counters.size() == 1) {
            band.add(Item::field(x + 8, 12, c.counters[0], u"@n5"_s));
        } else {
            // The castrate cell is recognised by its first counter, because its halves are parts A
            // and B where the other three-counter cells split by sex.
            const QStringList marks = castrates && c.counters[0] == "KASTRATA"_L1 ? QStringList{u"A deo"_s, u"B deo"_s}
                                                                                  : QStringList{u"M"_s, u"Ž"_s};
            band.add(Item::text(x + 1, 10, marks[0]).points(7))
                .add(Item::field(x + 9, 10, c.counters[0], u"@n5"_s))
                .add(Item::text(x + 1, 15, marks[1]).points(7))
                .add(Item::field(x + 9, 15, c.counters[1], u"@n5"_s))
                .add(Item::field(x + 22, 12, c.counters[2], u"@n5"_s));
        }
        x += w;
    }
    // The per-holding record has a third stamp. At a step of 62 mm the stamps start at 0, 62 and
    // 124, and the last signature line ends at 180, clear of the commission's block at 200.
    const bool three = holding(scope);
    const QStringList stamps = three ? QStringList{u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s, u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s,
                                                   u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s}
                                     : QStringList{u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s, u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s};
    for (int i = 0; i < stamps.size(); ++i) {
        const double sx = i * 62;
        band.add(Item::text(sx, 24, stamps[i]).points(7))
            .add(Item::text(sx + 25, 32, u"M.P."_s))
            .add(Item::line(sx, 44, sx + 56, 44));
    }
    band.add(Item::text(200, 24, u"Komisija u sastavu:"_s));
    // Three signature lines at 30, 37 and 44 mm. The lowest rule lies at 48 mm, which is why the
    // footer band needs its 51 or 55 mm. The names printed below use the same 30 and 37, so the
    // step of 7 must match them.
    for (int i = 0; i < 3; ++i) {
        const double y = 30 + 7 * i;
        band.add(Item::text(200, y, u"%1)"_s.arg(i + 1))).add(Item::line(206, y + 4, 275, y + 4));
    }
    // The members as they stand after the last row: on the holding's record,
    // and on the head-count list of either kind.
    if (three || castrates)
        band.add(Item::field(207, 30, u"SN:CLAN1"_s, u"@s29"_s)).add(Item::field(207, 37, u"SN:CLAN2"_s, u"@s29"_s));
}

// The report's procedure name for a form and kind. The results for the known forms are the names
// under which registerCommissionPrints() registers the same members, with "_V" marking the
// per-holding kind, so the two lists must be kept equal.
QString commissionProcedure(ShowForm form, RecordScope scope)
{
    QString name;
    switch (form) {
    case ShowForm::FullHalf: name = u"Ispis_KZ_PunPol"_s; break;
    case ShowForm::NoniusDbk: name = u"Ispis_KZ_NonDbk"_s; break;
    case ShowForm::Lipizzaner: name = u"Ispis_KZ_LIP"_s; break;
    case ShowForm::Donkey: name = u"Ispis_KZ_BM"_s; break;
    case ShowForm::HeadCount: name = u"Ispis_KZ_BRSTA"_s; break;
    case ShowForm::Unknown: break;
    }
    return holding(scope) ? name + u"_V"_s : name;
}

// Assembles the whole layout without reading a row. Field names and computed functions are only
// stored here and get their values when the report runs.
report::ReportDefinition definition(ShowForm form, RecordScope scope, const QString &breed)
{
    report::ReportDefinition def(commissionProcedure(form, scope));
    def.title = u"SMOTRAS Report"_s;
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(10, 6, 10, 6);
    const bool v = holding(scope);
    // The 18 mm caption box fills the bottom of the header: its top is 40 - 18 = 22 mm per holding
    // and 20 mm otherwise. The per-holding header is taller because its sentence starts at 16.5 mm
    // instead of 12.
    const double headerHeight = v ? 40 : 38;
    const double captionTop = headerHeight - 18;
    Band &h = def.addBand(Band::pageHeader(headerHeight));
    h.add(Item::text(0, 0, printparts::setting("NAZIVFIRME").left(64)))
        .add(Item::text(0, 4, printparts::setting("ADRESA").left(64)))
        .add(Item::text(0, 8, printparts::setting("MESTO").left(64)));
    if (v) {
        // The first three names are joined fields; BPG is a named value that the row callback
        // composes as "BPG:" plus the number.
        const char *owner[] = {"VLA:IME", "VLA:ADRESA", "MES:NAZIV", "BPG"};
        for (int i = 0; i < 4; ++i)
            h.add(Item::field(195, 4 * i, QString::fromLatin1(owner[i]), u"@s40"_s).width(80).align(report::Align::Right));
    }
    if (form == ShowForm::HeadCount) {
        h.add(Item::text(118, 6, u"SPISAK GRLA"_s).bold().points(12));
        h.add(Item::text(50, 12, u"evidencije brojnog stanja toplokrvnog konja u tipu lipicanera i kastrata rase lipicaner"_s)
                  .points(10));
    } else {
        h.add(Item::text(110, 6, u"KOMISIJSKI ZAPISNIK"_s).bold().points(12));
        // A holding's sentence goes under the owner's four lines at the top
        // right: a long one would run into the last of them, the holding number.
        h.add(Item::computed(20, v ? 16.5 : 12, [form, scope, breed](const report::ValueScope &s) {
                  // form, scope and breed are captured by value, since this runs while the report
                  // prints, after definition() has returned.
                  return QVariant(sentenceOf(form, scope, s, breed));
              }).points(10));
    }
    const QList<CommissionColumn> columns = columnsOf(form, scope);
    Band &line = def.addBand(Band::detail(18));
    h.add(Item::box(0, captionTop, 275, 18));
    line.add(Item::line(0, 18, 275, 18));
    // Left edge of the current column, moved on by each width. Header and detail use the same x,
    // so captions and values cannot drift apart.
    double x = 0;
    for (const CommissionColumn &c : columns) {
        h.add(Item::line(x, captionTop, x, captionTop + 18));
        line.add(Item::line(x, 0, x, 18));
        for (int i = 0; i < c.captions.size(); ++i)
            if (!c.captions[i].isEmpty())
                h.add(Item::text(x + 0.5, captionTop + 1 + 6 * i, c.captions[i]).points(7));
        if (c.ruled)
            for (double y : {6.0, 12.0})
                line.add(Item::line(x, y, x + c.width, y, 0.1));
        for (const Cell &cell : c.cells) {
            // A part letter is ruled off from the number beside it on the third line.
            if (c.ruled && cell.line == 2 && cell.dx > 0)
                line.add(Item::line(x + cell.dx, 12, x + cell.dx, 18, 0.1));
            const double y = 1 + 6 * cell.line;
            Item item = cell.value ? Item::computed(x + 0.5 + cell.dx, y, cell.value)
                                   : Item::field(x + 0.5 + cell.dx, y, cell.field, cell.picture);
            line.add(item.points(6));
        }
        x += c.width;
    }
    // The right edge is drawn at a fixed 275, not at x, so the columns meet it only while their
    // widths add up to 275.
    h.add(Item::line(275, captionTop, 275, captionTop + 18));
    line.add(Item::line(275, 0, 275, 18));

    Band &end = def.addBand(Band::reportFooter(v ? 51 : 55));
    totals(end, form, scope);
    Band &foot = def.addBand(Band::pageFooter(6));
    for (const Item &i : printparts::footer(true, 265))
        foot.add(i);
    def.printWhenEmpty = true;
    return def;
}

} // namespace

// Maps a stored category and sex to its abbreviation and counter by exact text, the same texts
// that the row form's category choice offers. An unknown category returns two empty strings: the
// row still prints and still adds to UKGRLA, so the grand total can exceed the sum of the other
// cells.
CategoryCount categoryCount(ShowForm form, RecordScope scope, const QString &category, const QString &sex)
{
    QString c = category;
    // Strips trailing blanks only, so a category with leading blanks matches nothing.
    while (c.endsWith(u' '))
        c.chop(1);
    // Anything but "M", a blank sex included, is counted on the female side.
    const bool male = sex.trimmed() == "M"_L1;
    const bool bm = form == ShowForm::Donkey;
    // Donkeys get their own abbreviation but share the horses' counters; totals() only changes the
    // captions over them.
    if (c == "Grlo"_L1)
        return male ? CategoryCount{bm ? u"MAG. M"_s : u"PASTUV"_s, u"PASTUV"_s}
                    : CategoryCount{bm ? u"MAG. Ž"_s : u"KOBILA"_s, u"KOBILE"_s};
    if (c == "Priplodno grlo"_L1)
        return male ? CategoryCount{bm ? u"P.MAG.M"_s : u"PPASTUV"_s, u"PPASTUV"_s}
                    : CategoryCount{bm ? u"P.MAG.Ž"_s : u"PKOBILA"_s, u"PKOBILE"_s};
    if (c == "Podmladak 1-3 god."_L1)
        return {u"POD 1-3"_s, male ? u"MPOD3"_s : u"ZPOD3"_s};
    if (c == "Podmladak od 6 mes."_L1)
        return {u"POD od6"_s, male ? u"MPOD6"_s : u"ZPOD6"_s};
    // Castrates: counted apart only on the head-count list; their text on every
    // form but the donkeys' per-holding record.
    const bool castrateText = !(bm && holding(scope));
    // On the other forms the counter is left empty. A "Kastrat A" on a Lipizzaner record prints
    // "Kastr.A" and adds to UKGRLA alone.
    const QString counterA = form == ShowForm::HeadCount ? u"KASTRATA"_s : QString();
    const QString counterB = form == ShowForm::HeadCount ? u"KASTRATB"_s : QString();
    if (c == "Kastrat A"_L1)
        return {castrateText ? u"Kastr.A"_s : QString(), counterA};
    if (c == "Kastrat B"_L1)
        return {castrateText ? u"Kastr.B"_s : QString(), counterB};
    return {};
}

// Returns a report ready to run: view, filter, start values and row callback are all set, and only
// the copies are left to the caller.
std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, ShowForm form, RecordScope scope,
                                                          const RecordSelection &selection)
{
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAS::def(), definition(form, scope, selection.breed));
    // The progress window is named by the table read, as the commission knows it.
    print->controller().setProgressTitle(u"Report SMOTRAS"_s);
    data::View &view = print->view();
    // The head is matched on all four key columns, so a row meets the head of its own mark, owner
    // and breed. With a left outer join a row without a head is still printed. The returned index
    // is what the owner's join hangs on.
    const int head = view.join(SMOTRAN::def(), J::LeftOuter,
                               {{S::GODINA, SMOTRAN::Field::GODINA},
                                {S::OZNAKA, SMOTRAN::Field::OZNAKA},
                                {S::SH_VLASNIKA, SMOTRAN::Field::SH_VLASNIKA},
                                {S::RASA, SMOTRAN::Field::RASA}});
    // The owner is reached through the head's number and the place through the owner, so a row
    // without a head prints without either.
    const int owner = view.join(VLASNICI::def(), J::LeftOuter, {{SMOTRAN::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, head);
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    C filter = C::compare(0, S::GODINA, C::Op::Equal, selection.year)
               && C::compare(0, S::RASA, C::Op::Equal, selection.breed.trimmed());
    // Per holding, no mark is compared, so the rows of every show of the year come in. COALESCE is
    // needed because NULL <> 1 is not true in SQL: without it, rows whose flag was never set would
    // drop out.
    if (holding(scope)) {
        view.orderByKey(SMOTRAS::Key::PO_REDBR_O);
        filter = filter && C::compare(0, S::SH_VLASNIKA, C::Op::Equal, selection.owner.trimmed())
                 && C::sql(u"COALESCE({t0}.UKLONISAPOJEDINACNOG, 0) <> 1"_s, {});
    } else {
        view.orderByKey(SMOTRAS::Key::PO_REDBR);
        // Rows flagged UKLONISAPOJEDINACNOG stay in this kind, as the flag is tested for the
        // holding alone.
        filter = filter && C::compare(0, S::OZNAKA, C::Op::Equal, selection.mark)
                 && C::compare(0, S::SH_SLUZBE, C::Op::Equal, selection.office);
    }
    print->setBaseFilter(filter);
    report::ViewReport::StartValues start;
    for (const QString &counter : kCounters)
        start.append({counter, 0});
    start.append({u"SMOTRAKAT"_s, QString()});
    start.append({u"BPG"_s, QString()});
    start.append({u"NAPOMENADATUMSMOTRE"_s, QString()});
    print->setStartValues(start);
    // Runs for each record and captures by value, because the report outlives this function.
    print->onRecord([form, scope](report::ReportEngine &engine, const report::Row &row) {
        const CategoryCount c = categoryCount(form, scope, row.value(u"SMO:KATEGORIJA"_s).toString(),
                                              row.value(u"SMO:POL"_s).toString());
        engine.setValue(u"SMOTRAKAT"_s, c.text);
        const auto add = [&engine](const QString &name) { engine.setValue(name, engine.value(name).toInt() + 1); };
        if (!c.counter.isEmpty())
            add(c.counter);
        add(u"UKGRLA"_s);
        // The sums are taken after the row's own count. With MPOD3 = 2 and ZPOD3 = 1, one more
        // filly makes ZPOD3 2 and UKPOD3 4; computed before the add, each sum would lag one row
        // behind.
        engine.setValue(u"UKPOD3"_s, engine.value(u"MPOD3"_s).toInt() + engine.value(u"ZPOD3"_s).toInt());
        engine.setValue(u"UKPOD6"_s, engine.value(u"MPOD6"_s).toInt() + engine.value(u"ZPOD6"_s).toInt());
        engine.setValue(u"KASTRATU"_s, engine.value(u"KASTRATA"_s).toInt() + engine.value(u"KASTRATB"_s).toInt());
        if (holding(scope)) {
            engine.setValue(u"BPG"_s, u"BPG:"_s + row.value(u"VLA:BPG"_s).toString().trimmed());
            // The row's show date is compared with the date of its own head, and the note is set
            // only where they differ. The empty string in the other case is needed to clear the
            // previous row's note.
            const qint32 shown = row.value(u"SMO:DATUMSMOTRE"_s).toInt();
            engine.setValue(u"NAPOMENADATUMSMOTRE"_s,
                            shown != row.value(u"SN:DATUM"_s).toInt()
                                ? u"Datum smotre:"_s + core::Picture::cached(u"@d6"_s).format(shown).trimmed()
                                : QString());
        }
    });
    return print;
}

ui::ResponseCode runCommissionRecord(const ui::ProcedureCall &call, ShowForm form, RecordScope scope,
                                     const RecordSelection &selection)
{
    // The copies are asked for before the report is built, so cancelling costs no work. An answer
    // below 1 is raised to 1.
    const std::optional<int> asked = common::askCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    auto print = commissionRecordPrint(*call.session, form, scope, selection);
    print->request().copies = std::max(1, *asked);
    return printparts::run(call, *print, u"Ispis_KZ"_s);
}

namespace {

// A member started by name: the per-holding kind over the head in the
// buffer; the organisation-wide kind, which its dialog starts with its
// choice, over the working year's main show alone.
template<ShowForm form, RecordScope scope>
ui::ResponseCode runByName(const ui::ProcedureCall &call)
{
    RecordSelection selection;
    if (holding(scope)) {
        const SMOTRAN &head = call.session->record<SMOTRAN>();
        // The initialisers follow the member order of RecordSelection: year, mark, office, breed,
        // owner. The mark is carried along although the per-holding filter does not use it.
        selection = {head.GODINA, head.OZNAKA, 0, head.RASA.trimmed(), head.SH_VLASNIKA.trimmed()};
    } else {
        // No working year means that the print is given up as cancelled, with nothing read.
        const std::optional<int> year = common::workingYear(call.caller);
        if (!year)
            return ui::ResponseCode::Cancelled;
        selection.year = *year;
    }
    return runCommissionRecord(call, form, scope, selection);
}

} // namespace

// Each form and kind is an instance of runByName(), which gives the registry a plain function with
// form and kind fixed at compile time. The caller's session is required, since the per-holding
// kind reads the head from that session's SMOTRAN buffer.
void registerCommissionPrints(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using U = ui::SessionUse;
    using O = RecordScope;
    registry.add(u"Ispis_KZ_PunPol"_s, K::Report, U::CallersSession, &runByName<ShowForm::FullHalf, O::Organisation>);
    registry.add(u"Ispis_KZ_PunPol_V"_s, K::Report, U::CallersSession, &runByName<ShowForm::FullHalf, O::Holding>);
    registry.add(u"Ispis_KZ_NonDbk"_s, K::Report, U::CallersSession, &runByName<ShowForm::NoniusDbk, O::Organisation>);
    registry.add(u"Ispis_KZ_NonDbk_V"_s, K::Report, U::CallersSession, &runByName<ShowForm::NoniusDbk, O::Holding>);
    registry.add(u"Ispis_KZ_LIP"_s, K::Report, U::CallersSession, &runByName<ShowForm::Lipizzaner, O::Organisation>);
    registry.add(u"Ispis_KZ_LIP_V"_s, K::Report, U::CallersSession, &runByName<ShowForm::Lipizzaner, O::Holding>);
    registry.add(u"Ispis_KZ_BM"_s, K::Report, U::CallersSession, &runByName<ShowForm::Donkey, O::Organisation>);
    registry.add(u"Ispis_KZ_BM_V"_s, K::Report, U::CallersSession, &runByName<ShowForm::Donkey, O::Holding>);
    registry.add(u"Ispis_KZ_BRSTA"_s, K::Report, U::CallersSession, &runByName<ShowForm::HeadCount, O::Organisation>);
    registry.add(u"Ispis_KZ_BRSTA_V"_s, K::Report, U::CallersSession, &runByName<ShowForm::HeadCount, O::Holding>);
}

} // namespace rudiv
