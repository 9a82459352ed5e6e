/*
 * Makes a horse's two-page register sheet and sends it to the preview or to a PDF file. One half
 * lays out named bands and fields, the other reads the horse, its owner, parents, grades, measures
 * and breeding into rows; the two meet only through band and field names, so a name changed in one
 * must change in the other. Reading comes first, because it also leaves the horse, owner and place
 * in the session's buffers, from which the photo and the file name are taken. An empty band name
 * in the content means there is no sheet to print, and the callers test it.
 */
#include "herdbooksheet.h"

#include "sheetrows.h"

#include "konji/dictionary/ancestry.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/POREKLOAlias.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/RIZL.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "common/certificates/certificateform.h"

#include "konji/frame/failuremessage.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/pagecheck.h"
#include "platform/report/valuescope.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using common::FormFont;
using report::Align;
using report::Band;
using report::Item;

Item label(double x, double y, const QString &text, FormFont font = FormFont::Normal)
{
    return common::formText(x, y, text, font);
}

Item sheetValue(double x, double y, const QString &field, const QString &picture, double width = 0,
           FormFont font = FormFont::Normal)
{
    return common::formValue(x, y, field, picture, width, font);
}

void hline(Band &band, double y, double from, double to)
{
    band.add(Item::line(from, y, to, y));
}

// A name in its column of `width` mm before the year: on one line in the
// sheet's letters where it fits, else on one line in the largest smaller
// letters that fit, else wrapped within the line's `height` in the largest
// of them whose lines stay inside (as the page check measures them); a name
// too long for even the smallest ones ends, cut, with "…" where they end.
// One item per way of printing it, all but the chosen one empty on each sheet.
QList<Item> fittedName(double x, double y, const QString &field, double width, double height, FormFont font)
{
    const report::FontSpec normal = common::formFont(font);
    // Largest first: the loops below take the first size that fits, so the order matters, and the
    // last size is the one in which names are cut.
    static const QList<double> smaller{6.5, 6, 5.5, 5, 4.5};
    // Lays the text in the box as it would print and measures its ink. The right edge is tested as
    // well as the bottom, since a single long word has no place to wrap and could run past the
    // width.
    const auto wrapsInside = [=](const QString &text, double points) {
        report::PlacedItem laid;
        laid.rect = QRectF(x, y, width, height);
        laid.text = text;
        laid.font = normal;
        laid.font.points = points;
        const QRectF ink = report::inkOf(laid);
        return ink.bottom() <= y + height && ink.right() <= x + width;
    };
    // How the name prints: wrapped or not, in which letters.
    struct Choice
    {
        bool wrapped;
        double points;
        // The sizes compared are copies of the same constants, with no arithmetic between, so
        // exact comparison of doubles holds.
        bool operator==(const Choice &) const = default;
    };
    // Every size is tried on one line before any wrapping, so one line in 4.5 points wins over a
    // wrapped name in 6.5. An empty name has no width and takes the normal letters.
    const auto chosen = [=](const QString &name) -> Choice {
        report::FontSpec f = normal;
        if (report::textWidthMm(name, f) <= width)
            return {false, normal.points};
        for (const double points : smaller) {
            f.points = points;
            if (report::textWidthMm(name, f) <= width)
                return {false, points};
        }
        for (const double points : smaller)
            if (wrapsInside(name, points))
                return {true, points};
        // Reached when the name overflows even wrapped in the smallest letters; the cutting below
        // then shortens it.
        return {true, smaller.last()};
    };
    // Makes the value function of one item. It runs when a sheet is printed, after fittedName has
    // returned, so it captures by value; references to these locals would dangle. An item whose
    // way of printing was not chosen gives an empty text.
    const auto shown = [=](Choice mine) {
        return [=](const report::ValueScope &v) {
            const QString name = v.value(field).toString().trimmed();
            if (chosen(name) != mine)
                return QVariant(QString());
            if (!mine.wrapped || wrapsInside(name, mine.points))
                return QVariant(name);
            // Only the 4.5-point item gets here, as a larger wrapped size is chosen only when it
            // fits. Trimming drops a blank laid bare by the cut, so "Bela Zvezda" cut after "Bela
            // " ends as "Bela…". Each pass removes at least one character, so the loop ends, at
            // the latest with "…" alone.
            QString cut = name;
            while (!cut.isEmpty() && !wrapsInside(cut + u'…', mine.points))
                cut = cut.chopped(1).trimmed();
            return QVariant(cut + u'…');
        };
    };
    // Eleven items for one name: the normal letters, then a one-line and a wrapped item for each
    // of the five smaller sizes. Only the wrapped ones are given a box to wrap in.
    QList<Item> items{Item::computed(x, y, shown({false, normal.points})).font(normal)};
    for (const double points : smaller) {
        report::FontSpec f = normal;
        f.points = points;
        items << Item::computed(x, y, shown({false, points})).font(f)
              << Item::computed(x, y, shown({true, points})).font(f).size(width, height);
    }
    return items;
}

// One side of the pedigree: the parent, then the 30 ancestors of the
// parent's record, each a line of its position (read from the horse), chip,
// name and year.
void pedigreeSide(Band &band, double x, double top, const QString &prefix, const QString &side, const QString &title)
{
    // With the parent at 63, the ancestors start at 68.1 and thirty lines of 4.1 mm end at 191.1,
    // inside the box that closes at 196. A step above about 4.26 would push the last line out of
    // it.
    const double step = 4.1;
    // A long name stays within its 46 mm before the year.
    const auto name = [&](double y, const QString &field, FormFont font) {
        for (const Item &item : fittedName(x + 40, y, field, 46, step, font))
            band.add(item);
    };
    // Measured from x, the chip takes 12 to 39 mm, the name 40 to 86 and the year 87 to 95. With x
    // at 1 and 98 the years end at 96 and 193, clear of the middle line at 97 and the box's edge
    // at 194.
    band.add(label(x, top, title, FormFont::Bold))
        .add(sheetValue(x + 12, top, prefix + u":MIKROCIP"_s, u"@s20"_s, 27))
        .add(sheetValue(x + 87, top, prefix + u":GODINA"_s, u"@n04b"_s, 8));
    name(top, prefix + u":IME_GRLA"_s, FormFont::Bold);
    double y = top + step + 1;
    for (const QString &path : ancestorPaths()) {
        band.add(label(x, y, side + path))
            .add(sheetValue(x + 12, y, prefix + u':' + ancestorColumn(path, AncestorColumn::Microchip), u"@s20"_s, 27))
            .add(sheetValue(x + 87, y, prefix + u':' + ancestorColumn(path, AncestorColumn::Year), u"@n04b"_s, 8));
        name(y, prefix + u':' + ancestorColumn(path, AncestorColumn::Name), FormFont::Normal);
        y += step;
    }
}

void firstPage(report::ReportDefinition &def)
{
    // This single band is the whole first page, with everything at fixed places in millimetres;
    // the break after it sends the tables to the second. Its name is the one the content gives as
    // its band.
    Band &b = def.addBand(Band::detail(267, u"SHEET"_s));
    b.pageBreakAfter = true;
    b.add(label(0, 0, u"Osnovna odgajivačka organizacija:"_s))
        .add(sheetValue(0, 4, u"NAZIVFIRME"_s, u"@s64"_s, 100, FormFont::Bold))
        .add(label(120, 0, u"Odgajivač:"_s))
        .add(sheetValue(138, 0, u"KON:ODGAJIVAC"_s, u"@s50"_s, 56))
        .add(label(120, 4, u"Vlasnik:"_s))
        .add(sheetValue(138, 4, u"VLA:IME"_s, u"@s50"_s, 56));
    b.add(label(0, 13, u"MATIČNI LIST"_s, FormFont::Arial12Bold).width(194).align(Align::Center));
    // Seven lines of 4.5 mm from 23 end at 54.5, just above "Poreklo" at 57; one more would end at
    // 59 and run into it.
    const struct { const char *text, *field, *picture; } left[] = {
        {"Ime grla:", "IME_GRLA", "@s100"},    {"Broj u registru ždrebljenja:", "BROJ_REGISTRA", "@s50"},
        {"Rasa:", "RASA", "@s30"},             {"Pol:", "POL", "@s1"},
        {"Datum rođenja:", "DATUM", "@d6b"},   {"Linija:", "LINIJA", "@s20"},
        {"Rod:", "ROD", "@s20"}};
    // A null field stands for the herd-book number, which is no single column of KONJI but the GME
    // value joined while the content is read.
    const struct { const char *text, *field, *picture; } right[] = {
        {"Mikročip:", "MIKROCIP", "@s20"},     {"Broj GME:", nullptr, nullptr},
        {"Žigovi:", "ZIGOVI", "@s20"},         {"Broj pedigrea:", "BROJ_PEDIGREA", "@s30"},
        {"DNK:", "DNK", "@s20"},               {"Boje i oznake:", "BOJE_OZNAKE", "@s30"}};
    double y = 23;
    for (const auto &l : left) {
        // The titles hold letters such as "đ" and "ž", so they are read as UTF-8; the field names
        // are plain Latin letters.
        b.add(label(0, y, QString::fromUtf8(l.text)));
        const QString field = u"KON:"_s + QString::fromLatin1(l.field);
        // A long name of the horse stays within its 62 mm before "Mikročip:".
        if (field == u"KON:IME_GRLA")
            for (const Item &item : fittedName(38, y, field, 62, 4.5, FormFont::Normal))
                b.add(item);
        else
            b.add(sheetValue(38, y, field, QString::fromLatin1(l.picture), 62));
        y += 4.5;
    }
    y = 23;
    for (const auto &r : right) {
        b.add(label(104, y, QString::fromUtf8(r.text)));
        if (r.field)
            b.add(sheetValue(126, y, u"KON:"_s + QString::fromLatin1(r.field), QString::fromLatin1(r.picture), 68));
        else
            b.add(sheetValue(126, y, u"GME"_s, u"@s21"_s, 68));
        y += 4.5;
    }
    b.add(label(0, 57, u"Poreklo"_s, FormFont::Arial10Bold));
    b.add(Item::box(0, 62, 194, 134));
    b.add(Item::line(97, 62, 97, 196));
    // POR and POR1 are the prefixes under which the content stores the dam's and the sire's
    // records; swapping them would print the parents under each other's title.
    pedigreeSide(b, 1, 63, u"POR"_s, u"M"_s, u"Majka:"_s);
    pedigreeSide(b, 98, 63, u"POR1"_s, u"O"_s, u"Otac:"_s);

    b.add(label(0, 200, u"Promena vlasnika"_s, FormFont::Bold))
        .add(label(1, 205, u"Datum"_s))
        .add(label(25, 205, u"Ime i prezime, mesto"_s));
    b.add(Item::box(0, 204, 120, 30));
    b.add(Item::line(23, 204, 23, 234));
    // Five lines, at 209 to 229, split the 30 mm box into six rows: one for the headings and five
    // left empty, since no field fills them.
    for (int i = 1; i < 6; ++i)
        hline(b, 204 + 5 * i, 0, 120);
    b.add(label(126, 200, u"Izlučenje"_s, FormFont::Bold))
        .add(label(126, 206, u"Datum"_s))
        .add(sheetValue(138, 206, u"KON:DATUM_IZLUCENJA"_s, u"@d6b"_s, 30))
        .add(label(126, 211, u"Razlog"_s))
        .add(sheetValue(138, 211, u"RIZ:RAZLOG"_s, u"@s50"_s, 56));
    b.add(label(0, 244, u"Mesto i datum izdavanja:"_s))
        .add(label(92, 250, u"M. P."_s))
        .add(label(130, 244, u"Matičar:"_s))
        .add(Item::line(130, 256, 190, 256))
        .add(label(148, 258, u"(Ime i prezime)"_s));
    hline(b, 249, 0, 70);
}

// A table's heading band and its line band: each column's title and field.
struct Column
{
    // Places and widths are in millimetres from the left edge of the band. The field is a QString,
    // unlike the title and picture, because most are put together with a table prefix.
    double x;
    const char *title;
    QString field;
    const char *picture;
    double width;
};

// Adds two bands, `name` + "HEAD" for the headings and `name` for one row of data; the sections of
// the content refer to them by exactly these names. Group titles need a line of their own, so they
// push the column titles from 6 to 10 mm and the heading band grows from 12 to 16.
void table(report::ReportDefinition &def, const QString &name, const QString &title, const QList<Column> &columns,
           const QList<std::pair<double, QString>> &groups = {})
{
    const double top = groups.isEmpty() ? 6 : 10;
    Band &head = def.addBand(Band::detail(top + 6, name + u"HEAD"_s));
    head.add(label(0, 1, title, FormFont::Bold));
    for (const auto &[x, group] : groups)
        head.add(label(x, 5.5, group, FormFont::Bold));
    for (const Column &c : columns)
        head.add(label(c.x, top, QString::fromUtf8(c.title)));
    hline(head, top + 4.5, 0, 194);
    Band &line = def.addBand(Band::detail(4.2, name));
    for (const Column &c : columns)
        line.add(sheetValue(c.x, 0.3, c.field, QString::fromLatin1(c.picture), c.width));
}

void secondPage(report::ReportDefinition &def, const QImage &photo)
{
    QList<Column> grades = {{0, "God.", u"OCE:GODINA"_s, "@n04b", 10}};
    const struct { const char *title, *field; } grade[] = {
        {"R.tip", "RASNI_TIP"},   {"Glava", "GLAVA"},       {"Vrat", "VRAT"},       {"P.tela", "PREDNJI_DEO"},
        {"S.tela", "SREDNJI_DEO"}, {"Z.tela", "ZADNJI_DEO"}, {"P.noge", "PREDNJE_NOGE"}, {"Z.noge", "ZADNJE_NOGE"},
        {"Isp.H", "ISPRAVNOST"},  {"Izd.H", "IZDASNOST"}};
    // Ten grades 15 mm apart: the last starts at 14 + 135 = 149 and ends at 161, before the total
    // at 166. The limit has to follow the length of the array.
    for (int i = 0; i < 10; ++i)
        grades << Column{14 + 15.0 * i, grade[i].title, u"OCE:"_s + QString::fromLatin1(grade[i].field), "@n5.1b", 12};
    // Without the OCE prefix, because this is not the stored total but the one gradeTotal counts
    // for the row.
    grades << Column{166, "UK.", u"UKUPNO"_s, "@n6.1b", 14};
    table(def, u"GRADE"_s, u"Ocene:"_s, grades);

    QList<Column> measures = {{0, "God.", u"MER:GODINA"_s, "@n04b", 10}};
    const struct { const char *title, *field; } measure[] = {{"VG", "VG"}, {"VGpan", "VG_PAN"}, {"OG", "OG"},
                                                             {"OC", "OC"}, {"VK", "VK"},        {"DT", "DT"}};
    for (int i = 0; i < 6; ++i)
        measures << Column{14 + 15.0 * i, measure[i].title, u"MER:"_s + QString::fromLatin1(measure[i].field), "@n-5b",
                           12};
    table(def, u"MEASURE"_s, u"Telesne mere:"_s, measures);

    // The first two columns are the covering and the last three the foal, so the group titles
    // stand at 0 and 70, over the first column of each. The last column ends at 156 + 38 = 194,
    // the full width of the heading's line.
    table(def, u"BREEDING"_s, u"Upotreba u priplodu"_s,
          {{0, "Datum", u"B:DATUM_O"_s, "@d6b", 20},
           {22, "Kobila/Pastuv", u"B:MIKROCIP_KP"_s, "@s20", 36},
           {70, "Datum", u"B:DATUM_R"_s, "@d6b", 20},
           {92, "Ime", u"B:IME_ZDREBETA"_s, "@s100", 62},
           {156, "Broj mikročipa", u"B:MIKROCIP"_s, "@s20", 38}},
          {{0, u"Opasivanje/Osemenjavanje"_s}, {70, u"Podaci o ždrebadima"_s}});

    // The photo runs from 16 to 76 mm, within the band's 80. Without a photo the band keeps its
    // height and the title "Slika:".
    Band &closing = def.addBand(Band::detail(80, u"CLOSING"_s));
    closing.add(label(0, 3, u"Opis grla:"_s, FormFont::Bold))
        .add(sheetValue(20, 3, u"KON:OPIS_GRLA"_s, u"@s255"_s, 174))
        .add(label(0, 9, u"Napomene:"_s, FormFont::Bold))
        .add(sheetValue(20, 9, u"KON:NAPOMENA"_s, u"@s255"_s, 174))
        .add(label(0, 16, u"Slika:"_s, FormFont::Bold));
    if (!photo.isNull())
        closing.add(Item::image(20, 16, 80, 60, photo));
}

// The latest `rows` of a list in its order (the sheet has room for no more).
template<class T>
QList<T> latest(const QList<T> &list, int rows)
{
    // Relies on the oldest rows coming first: of 12 rows with room for 10, mid(2) drops the two
    // oldest and keeps the order. Given a descending list it would keep the oldest instead.
    return list.size() <= rows ? list : list.mid(list.size() - rows);
}

// The row's total as the sheet prints it: the ten grades summed and cut to
// a whole number (76.5 prints 76.0); the stored total is the form's own,
// typed by hand, and may differ. The grades carry one decimal, so the sum is
// counted in tenths first and a sum such as 75.99999 stays 76.
int gradeTotal(const OCENE &g)
{
    const double sum = g.RASNI_TIP + g.GLAVA + g.VRAT + g.PREDNJI_DEO + g.SREDNJI_DEO + g.ZADNJI_DEO + g.PREDNJE_NOGE
                       + g.ZADNJE_NOGE + g.ISPRAVNOST + g.IZDASNOST;
    // llround gives a whole number, so the division by 10 is a whole one too and drops the tenths:
    // 81.7 becomes 817, then 81.
    return int(std::llround(sum * 10) / 10);
}

// The prefix goes before the record's own field names, so it must be the one used in the table's
// columns, as in "OCE:GODINA".
template<class Record>
report::Row recordRow(const Record &record, const QString &prefix)
{
    report::Row row;
    common::putRecordFields(row, Record::def(), &record, prefix);
    return row;
}

// Matings and foalings share the same five columns, so a row sets all five; a mating passes 0 and
// empty texts for the foal it does not record.
report::Row breedingRow(qint32 covered, const QString &partner, qint32 born, const QString &foal, const QString &chip)
{
    report::Row row;
    row.set(u"B:DATUM_O"_s, covered);
    row.set(u"B:MIKROCIP_KP"_s, partner);
    row.set(u"B:DATUM_R"_s, born);
    row.set(u"B:IME_ZDREBETA"_s, foal);
    row.set(u"B:MIKROCIP"_s, chip);
    return row;
}

} // namespace

// The photo is built into the definition, so a definition serves one horse and is made anew for
// each print.
report::ReportDefinition herdBookSheetDefinition(const QImage &photo)
{
    report::ReportDefinition def(u"IspisMLista"_s);
    def.title = u"KONJI Report"_s;
    def.page.orientation = QPageLayout::Portrait;
    // On an A4 sheet these margins leave 210 - 16 = 194 mm across, the width the boxes and lines
    // use, and 297 - 22 = 275 mm down, enough for the first page's band of 267.
    def.page.margins = QMarginsF(8, 8, 8, 14);
    firstPage(def);
    secondPage(def, photo);
    return def;
}

// Reads everything before filling any field, and names a band only if the horse was found and no
// read failed, so a half-read sheet is never handed on. The reading changes the session's KONJI,
// VLASNICI, MESTA and RIZL buffers, and later steps count on what it leaves there.
common::SheetContent herdBookSheetContent(data::Session &session, data::Result *failure)
{
    common::SheetContent content;
    // One Result goes through all the reads and is tested once at the end. As a bool it is true
    // when they went well, so `!failed` below means that a read failed.
    data::Result failed;
    // Copied out first, because the next line reads the horse afresh into the very buffer the chip
    // comes from.
    const QString chip = session.record<KONJI>().MIKROCIP;
    const bool found = makeCurrent<KONJI>(session, u"SELECT * FROM {KONJI} WHERE MIKROCIP = :c"_s, chip, failed);
    const KONJI horse = session.record<KONJI>();
    if (found) {
        // Each key comes from the row before: horse, owner, place. With no owner found the place
        // is emptied, or one left from an earlier horse would appear on the sheet and in the
        // file's name.
        if (makeCurrent<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :c"_s, horse.SH_VLASNIKA,
                                  failed))
            makeCurrent<MESTA>(session, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :c"_s,
                               session.record<VLASNICI>().SH_MESTA, failed);
        else
            session.access<MESTA>().clearBuffer();
        makeCurrent<RIZL>(session, u"SELECT * FROM {RIZL} WHERE SH_RAZLOGA = :c"_s, horse.SH_RAZLOGA, failed);
    }
    // A parent's record by its name; none for an empty name.
    POREKLO dam;
    POREKLOAlias sire;
    // The parent is looked up by name, so of several with the same name the first row returned is
    // used. With no row at all, value(0) gives a default record and that side of the pedigree has
    // no data.
    if (found && !horse.MAJKA_IME.isEmpty())
        dam = rowsOf<POREKLO>(session, u"SELECT * FROM {POREKLO} WHERE IME_GRLA = :c"_s, horse.MAJKA_IME, failed)
                  .value(0);
    if (found && !horse.OTAC_IME.isEmpty())
        sire = rowsOf<POREKLOAlias>(session, u"SELECT * FROM {POREKLOAlias} WHERE IME_GRLA = :c"_s, horse.OTAC_IME,
                                    failed)
                   .value(0);
    const QList<OCENE> gradeRows =
        rowsOf<OCENE>(session, u"SELECT * FROM {OCENE} WHERE MIKROCIP = :c ORDER BY GODINA"_s, chip, failed);
    const QList<MERE> measureRows =
        rowsOf<MERE>(session, u"SELECT * FROM {MERE} WHERE MIKROCIP = :c ORDER BY GODINA"_s, chip, failed);
    // Sex decides the source: "M" reads the matings, any other value, an empty one included, reads
    // the foalings by the mother's chip. At most one of the two lists has rows.
    const QList<PRIPUST> matings =
        horse.POL == u"M"_s
            ? rowsOf<PRIPUST>(session, u"SELECT * FROM {PRIPUST} WHERE MIKROCIP = :c ORDER BY DATUM_P, REC_NO"_s, chip,
                              failed)
            : QList<PRIPUST>();
    const QList<ZDREBLJ> foalings =
        horse.POL != u"M"_s
            ? rowsOf<ZDREBLJ>(session, u"SELECT * FROM {ZDREBLJ} WHERE MAJKA_CIP = :c ORDER BY DATUM_R, RECNO"_s, chip,
                              failed)
            : QList<ZDREBLJ>();
    // Passed on before the early return, where the caller needs it most: with an empty band, a
    // true Result means the horse is not in the register and a false one that reading failed.
    if (failure)
        *failure = failed;
    // No band: the horse is not in the register, or its sheet could not be read whole.
    if (!found || !failed)
        return content;
    report::Row &row = content.row;
    // The prefixes KON, POR and POR1 keep records apart that share field names such as IME_GRLA,
    // and are the ones the layout asks for.
    common::putRecordFields(row, KONJI::def(), &horse, u"KON"_s);
    common::putRecordFields(row, POREKLO::def(), &dam, u"POR"_s);
    common::putRecordFields(row, POREKLOAlias::def(), &sire, u"POR1"_s);
    row.set(u"VLA:IME"_s, session.record<VLASNICI>().IME);
    row.set(u"MES:NAZIV"_s, session.record<MESTA>().NAZIV);
    row.set(u"RIZ:RAZLOG"_s, session.record<RIZL>().RAZLOG);
    // The herd-book part and its number as one: "A1234".
    row.set(u"GME"_s, horse.DEO.trimmed() + horse.BROJ_GME.trimmed());
    row.set(u"NAZIVFIRME"_s, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed());
    content.band = u"SHEET"_s;

    // The names are those made by table(): the heading band, then the band repeated for each row.
    // At most the ten latest years are taken, here and for the measures.
    common::SheetSection grades{u"GRADEHEAD"_s, u"GRADE"_s, {}, {}};
    for (const OCENE &g : latest(gradeRows, 10)) {
        report::Row line = recordRow(g, u"OCE"_s);
        line.set(u"UKUPNO"_s, gradeTotal(g));
        grades.rows << line;
    }
    common::SheetSection measures{u"MEASUREHEAD"_s, u"MEASURE"_s, {}, {}};
    for (const MERE &m : latest(measureRows, 10))
        measures.rows << recordRow(m, u"MER"_s);
    // The last section, so it also names the CLOSING band with the description, notes and photo
    // that end the page.
    common::SheetSection breeding{u"BREEDINGHEAD"_s, u"BREEDING"_s, {}, u"CLOSING"_s};
    QList<report::Row> uses;
    for (const PRIPUST &p : matings)
        uses << breedingRow(p.DATUM_P, p.CIP_KOBILA, 0, QString(), QString());
    for (const ZDREBLJ &z : foalings)
        uses << breedingRow(z.DATUM_O, z.OTAC_CIP, z.DATUM_R, z.ZDREBE_IME, z.ZDREBE_CIP);
    // Since only one source has rows, the uses are still in the date order of its query and the
    // last 25 are the latest; nothing has to be sorted again.
    breeding.rows = latest(uses, 25);
    content.sections = {grades, measures, breeding};
    return content;
}

// The name is made of the place, the owner and the chip as they stand in the buffers, so it is
// right only after herdBookSheetContent has read this horse. Called before that, it could name the
// file after another owner or place.
QString herdBookSheetFile(data::Session &session)
{
    common::FileNaming naming;
    // Serbian letters become plain ones, commas and semicolons blanks, and a slash an underscore,
    // as it would otherwise split the name into folders: "Čačak/Šabac" gives "Cacak_Sabac".
    naming.letters = {{u',', u" "_s}, {u';', u" "_s}, {u'č', u"c"_s}, {u'ć', u"c"_s}, {u'Č', u"C"_s},
                      {u'Ć', u"C"_s}, {u'š', u"s"_s}, {u'Š', u"S"_s}, {u'ž', u"z"_s}, {u'Ž', u"Z"_s},
                      {u'đ', u"d"_s}, {u'Đ', u"D"_s}, {u'/', u"_"_s}};
    return common::certificatePath(core::DataRoot::mlistFolder(u"KONJI"_s),
                                   {session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME,
                                    session.record<KONJI>().MIKROCIP},
                                   naming);
}

namespace {

// Expects content with a band, read just before on the same session, because the photo and the
// file name come from the buffers and not from the content.
ui::ResponseCode printContent(data::Session &session, const common::SheetContent &content,
                              common::SheetOutput output, QWidget *parent, QString *error)
{
    QImage photo;
    // Empty or unreadable picture data leaves the image null, and the layout then adds no photo;
    // the sheet still prints.
    photo.loadFromData(session.record<KONJI>().FOTOGRAFIJA);
    common::SheetPrint print;
    print.procedure = u"IspisMLista"_s;
    print.output = output;
    // The output is chosen before the sheet is made: the printer's preview asks nothing more.
    print.outputChosen = true;
    print.file = herdBookSheetFile(session);
    print.info = {.title = u"MATICNI LIST"_s, .author = QString(), .subject = u"IspisMLista"_s,
                  .keywords = QString(), .creator = u"Rudiv"_s, .producer = u"IspisMLista"_s};
    print.progressTitle = u"Report KONJI"_s;
    return common::printSheet(herdBookSheetDefinition(photo), content, print, parent, error);
}

} // namespace

// For a caller that has already settled the output. It shows no message of its own about an unread
// horse, but returns Cancelled, the same for a missing horse as for a failed read.
ui::ResponseCode printHerdBookSheet(data::Session &session, common::SheetOutput output, QWidget *parent, QString *error)
{
    const common::SheetContent content = herdBookSheetContent(session);
    if (content.band.isEmpty())
        return ui::ResponseCode::Cancelled;
    return printContent(session, content, output, parent, error);
}

// Returns true when there was no sheet and the user has been told, so the caller must stop; false
// means go on. `horse` is the microchip, and `sheet` opens the message, so it is given with a
// capital letter.
bool tellUnreadSheet(const QString &horse, const common::SheetContent &content, const data::Result &failed,
                     const QString &sheet, QWidget *parent)
{
    if (!content.band.isEmpty())
        return false;
    const QString chip = horse.trimmed();
    // True here means the reads went well and the horse was simply not found; otherwise the
    // database's own words go along with the message. Giving arg() both values at once keeps a
    // percent sign in the first from being taken for a place of the second.
    if (failed)
        ui::MessageBox::show(u"%1 nije napravljen: grla sa mikročipom %2 nema u registru konja (možda ga je upravo "
                             u"obrisao drugi korisnik). Osvežite listu i izaberite grlo ponovo."_s.arg(sheet, chip),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
    else
        tellFailure(u"%1 nije napravljen: podaci grla sa mikročipom %2 nisu pročitani iz baze."_s.arg(sheet, chip),
                    failed, failed.error().engineWords(), parent);
    return true;
}

namespace {

// The printer (through the preview) or the sheet's own PDF file, chosen
// first; no file is asked for.
ui::ResponseCode runHerdBookSheet(const ui::ProcedureCall &call)
{
    data::Result failed;
    // Taken before the reading, which refills the buffer, so that the message names the chip that
    // was asked for. The sheet is read before the output dialog, so the user is not asked to
    // choose an output for a sheet that cannot be made.
    const QString chip = call.session->record<KONJI>().MIKROCIP;
    const common::SheetContent content = herdBookSheetContent(*call.session, &failed);
    if (tellUnreadSheet(chip, content, failed, u"Matični list"_s, call.caller))
        return ui::ResponseCode::Cancelled;
    reportui::OutputTargetDialog chooser(nullptr, call.caller);
    // The asker hands back the proposed name unchanged, so choosing PDF opens no file dialog; the
    // real path is the one herdBookSheetFile makes.
    chooser.setPdfFileAsker([](const QString &name) { return name; });
    const std::optional<report::OutputChoice> choice = chooser.chooseOutput(u"IspisMLista"_s);
    if (!choice)
        return ui::ResponseCode::Cancelled;
    // Any target other than PDF goes to the preview, from which the printer is reached.
    const common::SheetOutput output = choice->target == report::OutputChoice::Target::Pdf
                                           ? common::SheetOutput::Pdf
                                           : common::SheetOutput::Preview;
    QString error;
    // The start makes the folder; one removed since is made again.
    if (output == common::SheetOutput::Pdf)
        QDir().mkpath(core::DataRoot::mlistFolder(u"KONJI"_s));
    const ui::ResponseCode r = printContent(*call.session, content, output, call.caller, &error);
    if (output != common::SheetOutput::Pdf)
        return r;
    // Made from the same unchanged buffers as in printContent, so the messages name the path that
    // was written to.
    const QString file = herdBookSheetFile(*call.session);
    // A result other than Completed with no error text ends without a message. The error is
    // appended after arg() has run, so a percent sign in it is left as it is.
    if (r == ui::ResponseCode::Completed) {
        common::tellSheetFile(file, call.caller);
    } else if (!error.isEmpty()) {
        // The writer leaves no part of a file; the user is told what to mend.
        ui::MessageBox::show(u"Matični list nije upisan u datoteku %1. Proverite da li fascikla postoji, da li se u nju "
                             "sme pisati i da li na disku ima mesta, pa pokušajte ponovo.\n"_s
                                     .arg(QDir::toNativeSeparators(file))
                                 + error,
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    }
    return r;
}

} // namespace

void registerHerdBookSheet(ui::ProcedureRegistry &registry)
{
    // Runs on the caller's session because the horse to print is the one in that session's KONJI
    // buffer; a session of its own would not have it.
    registry.add(u"IspisMLista"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &runHerdBookSheet);
}

} // namespace rudiv
