/*
 * Draws the official forms as vectors and lays the owner's values over them. A sheet function
 * lists a form's texts, boxes and lines, sheetItem wraps them in one drawing item, and
 * addOfficialForm or addFlockCheckForm adds that item before the value fields. For the official
 * forms, ownerHoldingIds reads the holdings, and setOfficialFormValues hands them to the engine
 * with the composed address lines under the names the fields use. Sheet and field coordinates are
 * separate numbers, so moving a line on a sheet means moving its field too.
 */
#include "officialforms.h"
#include "ownerformreport.h"

#include "platform/core/clippedtext.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>

using namespace Qt::StringLiterals;

namespace common {

namespace {

using report::Item;
using report::Band;

// ---- The official forms, drawn as vectors --------------------------------
//
// A form is its printed texts, boxes and lines in millimetres on the content
// area of a portrait A4 page (180 x 267); the values are overlaid by report
// items at the places the same declaration names.

struct SheetText
{
    // The left edge and the top of the letters, not their baseline; drawSheet works the baseline
    // out.
    double x, y;
    QString text;
    double height = 3.2;   // the letters' height in mm
    bool bold = false;
};

struct Sheet
{
    QString name;
    QList<SheetText> texts;
    QList<QRectF> boxes;
    QList<QLineF> lines;
};

// Expects a painter whose unit is a millimetre and whose origin is the form's corner. The outer
// save and restore keep the pen from reaching later items, the inner pair undoes the shift and
// scale of each text.
void drawSheet(QPainter &p, const Sheet &sheet)
{
    p.save();
    QPen pen(Qt::black);
    // In the painter's units, hence 0.25 mm; the pen's default width of 1 would draw lines a
    // millimetre thick.
    pen.setWidthF(0.25);
    p.setPen(pen);
    for (const QRectF &b : sheet.boxes)
        p.drawRect(b);
    for (const QLineF &l : sheet.lines)
        p.drawLine(l);
    for (const SheetText &t : sheet.texts) {
        // Text sizes in tenths of a millimetre, so that whole pixel sizes are fine enough.
        p.save();
        p.translate(t.x, t.y);
        p.scale(0.1, 0.1);
        QFont font(u"Arial"_s);
        // Pixel sizes are whole numbers: 3.2 mm becomes 32 units at a scale of 0.1, where unscaled
        // it would be cut to 3.
        font.setPixelSize(int(t.height * 10));
        font.setBold(t.bold);
        p.setFont(font);
        // drawText places the baseline, so the text is lowered by 0.85 of its height: 27.2 units,
        // or 2.72 mm, for 3.2 mm letters.
        p.drawText(QPointF(0, t.height * 10 * 0.85), t.text);
        p.restore();
    }
    p.restore();
}

// The lambda keeps its own copy of the sheet, because the callers pass a temporary that is gone by
// the time the report is drawn.
Item sheetItem(const Sheet &sheet)
{
    // The painter's millimetres are the page's: the form is drawn from the item's corner.
    return Item::drawing(0, 0, 180, 267,
                         [sheet](QPainter &p, const QRectF &area) {
                             p.save();
                             p.translate(area.topLeft());
                             drawSheet(p, sheet);
                             p.restore();
                         },
                         sheet.name);
}

// A labelled line of a form: the label, the line the value is written on.
void labelled(Sheet &s, double y, const QString &label, double lineFrom = 70, double lineTo = 180)
{
    // The writing line runs 3.6 mm below the label's top, just under letters 3.2 mm high: a label
    // at 62 has its line at 65.6. The matching value field starts at 61.5, half a millimetre above
    // the label.
    s.texts.append({0, y, label});
    s.lines.append(QLineF(lineFrom, y + 3.6, lineTo, y + 3.6));
}

// The official form is Cyrillic, as the scan the organisations fill in.
Sheet landRequestSheet()
{
    Sheet s{u"zahtevzem"_s, {}, {}, {}};
    s.texts = {{0, 0, u"РЕПУБЛИКА СРБИЈА"_s, 3.2, true},
               {0, 5, u"Главна одгајивачка организација"_s},
               {60, 22, u"З А Х Т Е В"_s, 5, true},
               {25, 30, u"за издавање потврде о броју условних грла одгајивача"_s, 3.6, true},
               {25, 35, u"(ради остваривања права првенства у закупу државног пољопривредног земљишта)"_s, 2.8}};
    // The line begins at 45 instead of the default 70 to leave room for a long organisation name,
    // which addOfficialForm writes from 46.
    labelled(s, 50, u"Подносилац захтева:"_s, 45);
    labelled(s, 62, u"Име и презиме одгајивача:"_s);
    labelled(s, 70, u"ЈМБГ/МБ:"_s);
    labelled(s, 78, u"Број пољопривредног газдинства:"_s);
    labelled(s, 86, u"Врста стоке:"_s);
    labelled(s, 94, u"Општина / место:"_s);
    s.texts.append({0, 102, u"ИД број објекта (ХИД):"_s});
    // The boxes begin at 70, 107 and 144 and the last ends at 179, inside the 180 mm width. The
    // holdings helper in addOfficialForm repeats the 37 mm step.
    for (int i = 0; i < 3; ++i)
        s.boxes.append(QRectF(70 + i * 37, 101, 35, 6));
    labelled(s, 112, u"Телефон:"_s);
    s.texts.append({0, 125, u"Број условних грла (попуњава Главна одгајивачка организација):"_s});
    // No field is placed in this box; as its caption says, the organisation fills it in.
    s.boxes.append(QRectF(120, 124, 40, 7));
    s.texts.append({0, 160, u"Датум:"_s});
    s.lines.append(QLineF(15, 163.6, 60, 163.6));
    s.texts.append({120, 160, u"Подносилац захтева"_s});
    s.lines.append(QLineF(110, 175, 180, 175));
    s.texts.append({135, 176, u"М.П.  (потпис)"_s, 2.8});
    return s;
}

Sheet coordinationSheet()
{
    Sheet s{u"koogoveda"_s, {}, {}, {}};
    s.texts = {{55, 15, u"S L U Ž B E N A   B E L E Š K A"_s, 5, true},
               {30, 24, u"o proveri brojnog stanja goveda na poljoprivrednom gazdinstvu"_s, 3.6, true}};
    labelled(s, 40, u"Ime i prezime nosioca gazdinstva:"_s);
    labelled(s, 48, u"Opština / mesto:"_s);
    labelled(s, 56, u"Adresa:"_s);
    s.texts.append({0, 70, u"Provera je izvršena na gazdinstvu u prisustvu nosioca gazdinstva."_s});
    s.texts.append({0, 80, u"Utvrđeno brojno stanje:"_s, 3.2, true});
    const char *rows[] = {"Krave", "Steone junice", "Junice", "Telad", "Bikovi", "Ukupno goveda"};
    // Rows are 8 mm apart, each box starting 1 mm above its text; the last ends at 133.5, clear of
    // the label at 145. The boxes get no values and stay blank for the counts found on the farm.
    // The bound has to match the length of the rows array.
    for (int i = 0; i < 6; ++i) {
        s.texts.append({10, 88.0 + i * 8, QString::fromUtf8(rows[i])});
        s.boxes.append(QRectF(60, 87.0 + i * 8, 30, 6.5));
    }
    labelled(s, 145, u"Odgajivačka organizacija:"_s);
    s.texts.append({0, 175, u"Nosilac gazdinstva"_s});
    s.lines.append(QLineF(0, 190, 60, 190));
    s.texts.append({120, 175, u"Za odgajivačku organizaciju"_s});
    s.lines.append(QLineF(110, 190, 180, 190));
    s.texts.append({130, 191, u"M.P.  (potpis)"_s, 2.8});
    return s;
}

// A subsidy request: the title with the year, section I (the holder; the
// address's first line captioned `address`), section II's table of `columns`
// with `rows` rows and section III, the declaration with the year.
Sheet subsidyRequestSheet(const QString &name, const QString &title, const QString &address,
                          const QList<std::pair<double, const char *>> &columns, int rows, const QString &declaration)
{
    Sheet s{name, {}, {}, {}};
    // The title breaks off before the year: addOfficialForm prints GODINA at 138, right in front
    // of the word placed at 150.
    s.texts = {{75, 0, u"Z A H T E V"_s, 5, true},
               {10, 8, title, 3.2, true},
               {150, 13, u"godinu"_s, 3.2, true},
               {0, 22, u"I  OSNOVNI PODACI"_s, 3.4, true}};
    s.texts.append({0, 28, u"Ime i prezime nosioca porodičnog gazdinstva / naziv pravnog lica:"_s});
    // This caption is too long to share its row with the value, so the line is drawn lower, at
    // 36.6, and the name is written at 32.5.
    s.lines.append(QLineF(70, 36.6, 180, 36.6));
    labelled(s, 41, u"JMBG / matični broj:"_s);
    labelled(s, 48, address);
    labelled(s, 56, u"Ulica i broj:"_s);
    labelled(s, 64, u"Telefon:"_s);
    labelled(s, 72, u"Broj poljoprivrednog gazdinstva:"_s);
    s.texts.append({0, 80, u"Identifikacioni broj gazdinstva (HID):"_s});
    for (int i = 0; i < 3; ++i)
        s.boxes.append(QRectF(70 + i * 37, 79, 35, 6));
    s.texts.append({0, 94, u"II  OBRAČUN PODSTICAJA"_s, 3.4, true});
    // A column is given by its left edge only and reaches to the next one, the last to 180. Edges
    // 0, 60 and 120 make three columns of 60 mm.
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const double from = columns[c].first;
        const double to = c + 1 < columns.size() ? columns[c + 1].first : 180;
        s.boxes.append(QRectF(from, 100, to - from, 10));
        s.texts.append({from + 1, 103, QString::fromUtf8(columns[c].second), 2.6, true});
        // Rows of 8 mm follow the 10 mm heading from 110 down, so three end at 134. A fifth would
        // end at 150, where section III begins.
        for (int r = 0; r < rows; ++r)
            s.boxes.append(QRectF(from, 110 + r * 8, to - from, 8));
    }
    s.texts.append({0, 150, u"III  IZJAVA"_s, 3.4, true});
    s.texts.append({0, 158, declaration, 3});
    // Continues the declaration's sentence after the year, which addOfficialForm prints at 40,
    // between the two parts.
    s.texts.append({60, 163, u"godini i da su podaci u zahtevu tačni."_s, 3});
    s.texts.append({0, 190, u"Mesto i datum:"_s});
    s.lines.append(QLineF(25, 193.6, 80, 193.6));
    s.texts.append({120, 190, u"Podnosilac zahteva"_s});
    s.lines.append(QLineF(110, 205, 180, 205));
    s.texts.append({130, 206, u"M.P.  (potpis)"_s, 2.8});
    return s;
}

// Three rows are drawn, but addOfficialForm fills just the first, and that only on the calculated
// form. Its amounts keep 1 mm inside these columns: the column from 65 to 95 holds a field from 66
// to 94.
Sheet subsidySheet()
{
    return subsidyRequestSheet(
        u"Podsticaj2023"_s, u"za ostvarivanje prava na podsticaje u stočarstvu za kvalitetna priplodna grla za"_s,
        u"Opština, mesto:"_s,
        {{0, "Red. br."}, {15, "Vrsta grla"}, {65, "Broj grla"}, {95, "Podsticaj po grlu (din)"},
         {135, "Obračunati iznos (din)"}},
        3, u"Izjavljujem da su grla za koja podnosim zahtev pod selekcijskom kontrolom u"_s);
}

Sheet sucklerSubsidySheet()
{
    return subsidyRequestSheet(u"podsticaj2015d"_s, u"za ostvarivanje prava na podsticaje za krave dojilje za"_s,
                               u"Adresa:"_s,
                               {{0, "Broj grla (1)"}, {60, "Iznos po kravi dojilji (din) (2)"},
                                {120, "Obračunati iznos (1 x 2)"}},
                               1, u"Izjavljujem da za navedena grla nisam ostvario pravo na podsticaje u"_s);
}

// The note on the check of the sheep on a holding: the breeder's lines, the
// animals on the farm and, by category, those in the recording system.
Sheet flockCheckSheet(const FlockCheckWords &words)
{
    Sheet s{words.name, {}, {}, {}};
    s.texts = {{55, 10, u"S L U Ž B E N A   B E L E Š K A"_s, 5, true},
               {22, 19, words.subject, 3.6, true},
               {0, 34, u"Datum provere:"_s}};
    s.lines.append(QLineF(25, 37.6, 70, 37.6));
    // The breeder's lines, two to a row; then the animals on the farm.
    const struct { double x, y, lineFrom, lineTo; const char *label; } lines[] = {
        {0, 43, 29, 85, "Odgajivač:"}, {90, 43, 109, 180, "Adresa:"}, {0, 50, 29, 85, "Opština:"},
        {90, 50, 109, 180, "Telefon:"}};
    for (const auto &l : lines) {
        s.texts.append({l.x, l.y, QString::fromUtf8(l.label)});
        s.lines.append(QLineF(l.lineFrom, l.y + 3.6, l.lineTo, l.y + 3.6));
    }
    const struct { double x, y; const char *label; } counts[] = {
        {0, 62, "Ukupan broj grla na gazdinstvu:"}, {10, 70, "od toga u sistemu kontrole:"}, {10, 78, "van sistema kontrole:"}};
    // These three boxes and the category boxes below are left blank; addFlockCheckForm writes only
    // the breeder's lines.
    for (const auto &c : counts) {
        s.texts.append({c.x, c.y, QString::fromUtf8(c.label)});
        s.boxes.append(QRectF(60, c.y - 1, 25, 6));
    }
    s.texts.append({0, 90, u"Grla u sistemu kontrole po kategorijama:"_s, 3.2, true});
    // The list's length sets the number of rows. Six end at 143.5; a tenth would reach 175.5 and
    // run into the signature captions at 175.
    for (int i = 0; i < words.rows.size(); ++i) {
        s.texts.append({10, 98.0 + i * 8, words.rows.at(i)});
        s.boxes.append(QRectF(80, 97.0 + i * 8, 30, 6.5));
    }
    const struct { double x; const char *text; } signatures[] = {
        {0, "Koordinator"}, {65, "Odgajivačka organizacija"}, {130, "Odgajivač"}};
    for (const auto &t : signatures) {
        s.texts.append({t.x, 175, QString::fromUtf8(t.text)});
        s.lines.append(QLineF(t.x, 190, t.x + 50, 190));
    }
    s.texts.append({80, 191, u"M.P."_s, 2.8});
    return s;
}

bool isSuckler(OfficialForm form)
{
    return form == OfficialForm::SucklerSubsidy || form == OfficialForm::SucklerSubsidyCalculated;
}

// The sheet's own texts in Serbian Cyrillic where the program's form has them so.
Sheet inScript(Sheet sheet, bool cyrillic)
{
    // Converts only what the sheet itself prints, including the subject and category names taken
    // from FlockCheckWords. Field values are separate items and keep their own script. The sheet
    // is a copy, so the caller's stays unchanged.
    if (cyrillic)
        for (SheetText &t : sheet.texts)
            t.text = cyrillicText(t.text);
    return sheet;
}

} // namespace

// Reads from left to right and tries two letters before one, so "Njiva" becomes "Њива" and not
// "Нјива". Digits, punctuation and letters outside the table are copied as they are.
QString cyrillicText(const QString &latin)
{
    static const QHash<QString, QString> letters = [] {
        QHash<QString, QString> m;
        const char16_t *const pairs[][2] = {
            {u"Lj", u"Љ"}, {u"LJ", u"Љ"}, {u"lj", u"љ"}, {u"Nj", u"Њ"}, {u"NJ", u"Њ"}, {u"nj", u"њ"},
            {u"Dž", u"Џ"}, {u"DŽ", u"Џ"}, {u"dž", u"џ"}, {u"A", u"А"}, {u"B", u"Б"}, {u"V", u"В"}, {u"G", u"Г"},
            {u"D", u"Д"}, {u"Đ", u"Ђ"}, {u"E", u"Е"}, {u"Ž", u"Ж"}, {u"Z", u"З"}, {u"I", u"И"}, {u"J", u"Ј"},
            {u"K", u"К"}, {u"L", u"Л"}, {u"M", u"М"}, {u"N", u"Н"}, {u"O", u"О"}, {u"P", u"П"}, {u"R", u"Р"},
            {u"S", u"С"}, {u"T", u"Т"}, {u"Ć", u"Ћ"}, {u"U", u"У"}, {u"F", u"Ф"}, {u"H", u"Х"}, {u"C", u"Ц"},
            {u"Č", u"Ч"}, {u"Š", u"Ш"}, {u"a", u"а"}, {u"b", u"б"}, {u"v", u"в"}, {u"g", u"г"}, {u"d", u"д"},
            {u"đ", u"ђ"}, {u"e", u"е"}, {u"ž", u"ж"}, {u"z", u"з"}, {u"i", u"и"}, {u"j", u"ј"}, {u"k", u"к"},
            {u"l", u"л"}, {u"m", u"м"}, {u"n", u"н"}, {u"o", u"о"}, {u"p", u"п"}, {u"r", u"р"}, {u"s", u"с"},
            {u"t", u"т"}, {u"ć", u"ћ"}, {u"u", u"у"}, {u"f", u"ф"}, {u"h", u"х"}, {u"c", u"ц"}, {u"č", u"ч"},
            {u"š", u"ш"}};
        for (const auto &p : pairs)
            m.insert(QString::fromUtf16(p[0]), QString::fromUtf16(p[1]));
        return m;
    }();
    static const QString mail = u"E-mail"_s;
    QString out;
    for (qsizetype i = 0; i < latin.size();) {
        // Tested ahead of the table, which would otherwise turn the "mail" in this word into
        // Cyrillic letters as well.
        if (latin.mid(i, mail.size()) == mail) {
            out += u"Е-mail"_s;
            i += mail.size();
            continue;
        }
        // At the last character mid(i, 2) holds a single letter, which the table also knows; the
        // size check leaves it to the one-letter lookup below.
        if (const auto two = letters.constFind(latin.mid(i, 2)); i + 1 < latin.size() && two != letters.cend()) {
            out += *two;
            i += 2;
            continue;
        }
        const auto one = letters.constFind(latin.mid(i, 1));
        out += one != letters.cend() ? *one : latin.mid(i, 1);
        ++i;
    }
    return out;
}

// Defined by exclusion: a form newly added to OfficialForm counts as a subsidy request until it is
// named here, and setOfficialFormValues then gives it the subsidy address lines.
bool isSubsidy(OfficialForm form)
{
    return form != OfficialForm::LandRequest && form != OfficialForm::Coordination;
}

bool isCalculated(OfficialForm form)
{
    return form == OfficialForm::SubsidyCalculated || form == OfficialForm::SucklerSubsidyCalculated;
}

// Adds the sheet first and the values after it. Fields start 1 mm to the right of their line or
// box, so a value does not touch the edge. Names such as MESTO_TEKST and HID1 are filled by
// setOfficialFormValues, whereas FIRMA, GODINA and the amounts are not and have to be supplied by
// the caller.
void addOfficialForm(Band &page, OfficialForm form, const OfficialFormOptions &options)
{
    auto field = [&page](double x, double y, const char *name, const char *picture) {
        page.add(Item::field(x, y, QString::fromLatin1(name), QString::fromLatin1(picture)).points(10).bold());
    };
    auto holdings = [&](double y) {
        // Builds the names HID1 to HID3 at 71, 108 and 145. The temporary byte array lives until
        // the call returns, and fromLatin1 has copied the name by then.
        for (int i = 0; i < 3; ++i)
            field(71 + i * 37, y, QByteArray("HID" + QByteArray::number(i + 1)).constData(), "@s12");
    };
    // Amounts are aligned to the right edge of a fixed width, so the digits line up at the
    // column's end whatever their count.
    auto amount = [&page](double x, double y, double width, const char *name, const char *picture) {
        page.add(Item::field(x, y, QString::fromLatin1(name), QString::fromLatin1(picture))
                     .width(width)
                     .align(report::Align::Right)
                     .points(10)
                     .bold());
    };
    switch (form) {
    case OfficialForm::LandRequest:
        page.add(sheetItem(landRequestSheet()));
        field(46, 49.5, "FIRMA", "@s64");
        field(71, 61.5, "VLA:IME", "@s25");
        field(71, 69.5, "VLA:JMBG", "@N013b");
        field(71, 77.5, "VLA:BPG", "@N012");
        // The species comes from the options as fixed text and is not looked up in the row.
        page.add(Item::text(71, 85.5, options.species).points(10).bold());
        field(71, 93.5, "MESTO_TEKST", "@s40");
        holdings(101.5);
        field(71, 111.5, "VLA:TELEFON1", "@s10");
        break;
    case OfficialForm::Coordination:
        page.add(sheetItem(coordinationSheet()));
        field(71, 39.5, "VLA:IME", "@s25");
        field(71, 47.5, "MESTO_TEKST", "@s40");
        field(71, 55.5, "VLA:ADRESA", "@s25");
        field(71, 144.5, "FIRMA", "@s64");
        break;
    case OfficialForm::Subsidy:
    case OfficialForm::SubsidyCalculated:
    case OfficialForm::SucklerSubsidy:
    case OfficialForm::SucklerSubsidyCalculated: {
        const bool suckler = isSuckler(form);
        // The suckler request prints a year without one as 0000.
        const char *year = suckler ? "@n04" : "@n04b";
        page.add(sheetItem(inScript(suckler ? sucklerSubsidySheet() : subsidySheet(), options.cyrillic)));
        field(138, 12.5, "GODINA", year);
        field(71, 32.5, "VLA:IME", "@s25");
        field(71, 40.5, "VLA:JMBG", suckler ? "@N013" : "@N013b");
        field(71, 47.5, "OPSTINA_MESTO", "@s60");
        field(71, 55.5, "ADRESA", "@s60");
        field(71, 63.5, "VLA:TELEFON1", "@s10");
        field(110, 63.5, "VLA:TELEFON2", "@s10");
        field(71, 71.5, "VLA:BPG", "@N012");
        holdings(79.5);
        // Only the calculated variants write into the table; the plain ones print it empty, to be
        // filled in by hand.
        if (form == OfficialForm::SubsidyCalculated) {
            page.add(Item::text(2, 112, u"1."_s).points(10).bold());
            page.add(Item::text(17, 112, options.animalKind).points(10).bold());
            amount(66, 112, 28, "BROJ_GRLA", "@n5b");
            amount(96, 112, 38, "IZNOS_PO_GRLU", "@n10.2b");
            amount(136, 112, 43, "UKUPNO", "@n15.2");
        } else if (form == OfficialForm::SucklerSubsidyCalculated) {
            amount(1, 112, 57, "BROJ_GRLA", "@n5b");
            amount(61, 112, 57, "IZNOS_PO_GRLU", "@n10.2b");
            amount(121, 112, 58, "UKUPNO", "@n15.2b");
        }
        field(40, 162.5, "GODINA", year);
        break;
    }
    }
}

// Sets the name, the subject and the categories only; the script and second phone settings keep
// their defaults.
FlockCheckWords sheepCheckWords()
{
    return {u"koo_ovce"_s, u"o izvršenoj proveri brojnog stanja ovaca na poljoprivrednom gazdinstvu"_s,
            {u"Ovce"_s, u"Ovnovi"_s, u"Šilježad od 12 meseci do jagnjenja"_s, u"Šilježad od 6 do 12 meseci"_s,
             u"Jagnjad"_s, u"Ukupno"_s}};
}

void addFlockCheckForm(Band &page)
{
    addFlockCheckForm(page, sheepCheckWords());
}

// Shares one layout among flocks: the words decide the subject, the categories, the script and
// whether the second phone is shown.
void addFlockCheckForm(Band &page, const FlockCheckWords &words)
{
    page.add(sheetItem(inScript(flockCheckSheet(words), words.cyrillic)));
    // Widths end where the sheet's lines end, 30 + 55 = 85 and 110 + 70 = 180. The two phones
    // share one line, from 110 to 140 and from 142 to 172.
    const struct { double x, y, width; const char *name, *picture; } values[] = {
        {30, 42.5, 55, "VLA:IME", "@s25"},       {110, 42.5, 70, "VLA:ADRESA", "@s25"},
        {30, 49.5, 55, "MESTO_TEKST", "@s40"},   {110, 49.5, 30, "VLA:TELEFON1", "@s10"},
        {142, 49.5, 30, "VLA:TELEFON2", "@s10"}};
    for (const auto &v : values)
        if (words.secondPhone || qstrcmp(v.name, "VLA:TELEFON2") != 0)
            page.add(Item::field(v.x, v.y, QString::fromLatin1(v.name), QString::fromLatin1(v.picture)).width(v.width).points(8));
}

// Returns at most `count` holding numbers, trimmed and in HID order. The list may be short because
// the owner has fewer or because reading failed; only `error` tells the two apart, so a caller
// that passes null cannot.
QStringList ownerHoldingIds(data::Session &session, const QString &label, const QString &owner, int count,
                            data::Result *error)
{
    // The table's label becomes part of the statement's text, while the owner's code is passed as
    // a bound value.
    data::Statement s(session, u"SELECT HID FROM {%1} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s.arg(label));
    s.bind(u"owner"_s, owner.trimmed());
    QStringList out;
    data::Result r = s.exec();
    // The size is tested before next(), so no row beyond `count` is fetched.
    while (r && out.size() < count && s.next())
        out << s.value(0).toString().trimmed();
    // next() returns false both at the end of the rows and on a failed read, so a list that came
    // up short asks for the read's own result. A full list has no need to.
    if (r && out.size() < count)
        r = s.readResult();
    if (error)
        *error = r;
    return out;
}

// Puts the engine's own message on a line below the explanation, so the user can pass it on.
QString holdingsNotReadText(const data::Result &failure)
{
    return u"Gazdinstva (HID) vlasnika nisu pročitana, pa obrazac nije odštampan. Proverite vezu sa bazom i "
           "pokušajte ponovo."_s
           + u'\n' + failure.error().engineWords().trimmed();
}

// Call it with the same form that was given to addOfficialForm, since the form decides which
// address values are set and how they are joined.
void setOfficialFormValues(report::ReportEngine &engine, const report::Row &row, OfficialForm form,
                           const QStringList &holdings)
{
    const QString municipality = core::clipped(row.value(u"MES:OPSTINA"_s).toString());
    const QString place = core::clipped(row.value(u"MES:NAZIV"_s).toString());
    const QString street = core::clipped(row.value(u"VLA:ADRESA"_s).toString());
    if (!isSubsidy(form)) {
        // The cut to 40 characters matches the field's "@s40" picture, as the cut to 60 below
        // matches "@s60".
        engine.setValue(u"MESTO_TEKST"_s, core::joinedPresent({municipality, place}, {u"/"_s}).left(40));
    } else if (form == OfficialForm::SucklerSubsidy) {
        // One line: municipality, place and street.
        engine.setValue(u"OPSTINA_MESTO"_s, core::joinedPresent({municipality, place, street}, {u", "_s, u", "_s}).left(60));
        // The field is on this form as well, so it is emptied here; the street already stands in
        // the line above.
        engine.setValue(u"ADRESA"_s, QString());
    } else {
        // The calculated suckler request comes here too, and so prints its street on a line of its
        // own.
        engine.setValue(u"OPSTINA_MESTO"_s, core::joinedPresent({municipality, place}, {u", "_s}).left(60));
        engine.setValue(u"ADRESA"_s, street);
    }
    // value(i) gives an empty string past the end of the list, so an owner with one holding gets
    // HID1 and two blanks. All three are set on every call, which replaces a previous owner's
    // numbers; a fourth holding is not printed.
    for (int i = 0; i < 3; ++i)
        engine.setValue(u"HID%1"_s.arg(i + 1), holdings.value(i));
}

} // namespace common
