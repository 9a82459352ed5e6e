/*
 * Supplies the building blocks of the printed show records: columns, headings, closing sections
 * and the print run. Column builders pair a caller's field names with fixed places in millimetres,
 * and page builders turn the columns into a layout. The functions that alter a finished report
 * definition take it by value and return the changed one, so their results can be chained. The
 * closing sections share one Tally through a shared_ptr; their items hold functions that read it,
 * so the counting must go into that same Tally. The slot a class or score is counted in is also
 * its printed row, which ties the counting helpers to the summaries.
 */
#include "recordparts.h"

#include "pigshows.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/printparts.h"

#include "common/shows/commissionprint.h"

#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/report/pagecheck.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace svinje::records {

using report::Item;

// The row of a class "E" .. "VK" (exact text, trailing blanks aside); -1 for none.
static int classIndex(const QString &klass)
{
    // The position here is the slot in Tally::classes and the row in sowSummary, so "E" is 0 and
    // "VK" is 5. The two orders must change together. The texts compared are Latin even when the
    // record prints in Cyrillic.
    static const QStringList classes{u"E"_s, u"Ia"_s, u"I"_s, u"II"_s, u"III"_s, u"VK"_s};
    return int(classes.indexOf(rightTrimmed(klass)));
}

// Turns a gilt's score into the row giltSummary prints it in, best first: 5 gives 0, 4 gives 1, 1
// gives 4. The comparison is exact, so 4.5 or 0 gives -1, which must not be used as an index.
int scoreIndex(double score)
{
    for (int s = 5; s >= 1; --s)
        if (score == s)
            return 5 - s;
    return -1;
}

// Counts one sow into the total, her class and her number of litters. An unknown class still
// leaves her in the total and the parity.
void Tally::countSow(const QString &klass, int sowsLitters)
{
    ++sows;
    // A sow without litters counts in the total alone, neither in a class nor in the parity rows.
    if (sowsLitters == 0)
        return;
    if (const int c = classIndex(klass); c >= 0)
        ++classes[size_t(c)];
    // Nine or more litters share the last slot: 3 litters go to slot 2, and 12 are cut to 9 and go
    // to slot 8, the row for more than eight. A negative number would index before the array,
    // hence the test.
    if (sowsLitters > 0)
        ++parity[size_t(std::min(sowsLitters, 9) - 1)];
}

// Adds one sow's summed litters to the totals of the record. It does not touch the number of sows,
// which countSow keeps, so a sow needs both calls to appear in all the figures.
void Tally::add(const SowLitters &s)
{
    litters += s.litters;
    weanedLitters += s.weanedLitters;
    alive += s.alive;
    dead += s.dead;
    weaned += s.weaned;
}

// Lets the functions that take a PigField read a print row: asking for GOD1 reads the row's
// "SVI:GOD1". The row is captured by reference, so the returned function must not outlive it.
PigField pigOf(const report::Row &row)
{
    return [&row](const QString &name) { return row.value(u"SVI:"_s + name); };
}

// The picture has to be plain Latin-1 text, such as the "@d5" used by the columns below.
QString day(qint32 d, const char *picture)
{
    return core::Picture::cached(QString::fromLatin1(picture)).format(d);
}

// The texts are matched to the fields by position alone, so a text added or moved here needs the
// same change in latin() and in the struct. The captions for litters and sows must keep a space
// after their first word, because sowSummary also prints what follows it.
SummaryTexts SummaryTexts::cyrillic()
{
    return {u"РЕЗУЛТАТИ ОДАБИРАЊА И КЛАСИРАЊА"_s, u"Класа"_s, u"Одабрано и класирано"_s, u"Грла"_s,
            u"Паритетна структура крмача"_s, u"Број легала"_s, u"Број крмача"_s, u"Структура (%)"_s,
            u"више од 8"_s, u"ВК"_s, u"Укупно"_s, u"Укупан број"_s, u"Укупан број прасади"_s, u"Просек по леглу"_s,
            u"живо"_s, u"мртво"_s, u"одбијено"_s, u"Комисија у саставу:"_s, u"Одгајивачка организација"_s,
            u"Основна"_s, u"Регионална"_s, u"Достављено Главној одгајивачкој организацији дана"_s};
}

SummaryTexts SummaryTexts::latin()
{
    return {u"REZULTATI ODABIRANJA I KLASIRANJA"_s, u"Klasa"_s, u"Odabrano i klasirano"_s, u"Grla"_s,
            u"Paritetna struktura krmača"_s, u"Broj legala"_s, u"Broj krmača"_s, u"Struktura (%)"_s,
            u"više od 8"_s, u"VK"_s, u"Ukupno"_s, u"Ukupan broj"_s, u"Ukupan broj prasadi"_s, u"Prosek po leglu"_s,
            u"živo"_s, u"mrtvo"_s, u"odbijeno"_s, u"Komisija u sastavu:"_s, u"Odgajivačka organizacija"_s,
            u"Osnovna"_s, u"Regionalna"_s, u"Dostavljeno Glavnoj odgajivačkoj organizaciji dana:"_s};
}

// Places the signature lines of the two organisations relative to `y`. The lowest line lies at y +
// 32, so a block at 68 reaches down to 100 and the band holding it must be at least that high. The
// delivery text comes separately, which lets a caller word it differently from `texts`.
static QList<Item> organisationBlock(double y, const QString &delivered,
                                     const SummaryTexts &texts = SummaryTexts::cyrillic())
{
    return {Item::text(110, y, texts.organisation),
            Item::text(100, y + 6, texts.basic), Item::line(100, y + 16, 150, y + 16),
            Item::text(170, y + 6, texts.regional), Item::line(170, y + 16, 220, y + 16),
            Item::text(0, y + 28, delivered), Item::line(120, y + 32, 170, y + 32)};
}

// The item keeps the function instead of a number, so the figure is taken when the report asks for
// it and not while the list is being built. Whatever the function captures must therefore live as
// long as the item.
Item number(double x, double y, std::function<QVariant()> value, const char *picture)
{
    return Item::computed(x, y, [value = std::move(value)](const report::ValueScope &) { return value(); },
                          QString::fromLatin1(picture));
}

// Prints the three members' names on numbered lines, each 6 mm below the last: with `y` at 68 they
// stand at 74, 80 and 86.
static QList<Item> commissionBlock(double y, const std::shared_ptr<Tally> &tally,
                                   const SummaryTexts &texts = SummaryTexts::cyrillic())
{
    QList<Item> items{Item::text(0, y, texts.commission)};
    for (int i = 0; i < 3; ++i) {
        const double at = y + 6 * (i + 1);
        // The tally and the index are captured by value, since the function is called after this
        // loop has ended.
        items << Item::text(0, at, u"%1.)"_s.arg(i + 1))
              << number(8, at, [tally, i] { return tally->members[size_t(i)]; }, "@s30")
              << Item::line(8, at + 4, 70, at + 4);
    }
    return items;
}

namespace {

// A column's title, its place and width, and the picture its value prints in.
struct ColumnPlace
{
    const char *title;
    double x, width;
    const char *picture;
};

// Pairs the places with the field names by position. The number of columns already appended is the
// index of the next name, as it is read before the append takes effect. A list that is too short
// gives the remaining columns an empty field name rather than an error.
QList<report::Column> placed(std::initializer_list<ColumnPlace> places, const QStringList &fields)
{
    QList<report::Column> columns;
    for (const ColumnPlace &p : places)
        columns.append({QString::fromUtf8(p.title), fields.value(columns.size()), QString::fromLatin1(p.picture), p.x,
                        p.width});
    return columns;
}

} // namespace

// Group captions that stand above the column titles; their x values repeat those of the columns in
// sowColumns that they head, so a moved column takes its caption along.
QList<Item> sowCaptions()
{
    return {Item::text(10.2, 31, u"Грло"_s),          Item::text(104.6, 27, u"Ук. број прасади"_s),
            Item::text(104.6, 31, u"за сва легла"_s), Item::text(138.6, 27, u"Просечан број"_s),
            Item::text(138.6, 31, u"по леглу"_s),    Item::text(182.6, 31, u"отац"_s),
            Item::text(220.8, 31, u"мајка"_s)};
}

// Expects 21 field names in the order of the columns, from the ordinal number to the last class.
// The herd-book picture serves three columns: the sow's own, her father's and her mother's.
QList<report::Column> sowColumns(const QStringList &fields, const QString &herdBook, const QString &remark)
{
    // These arrays must stay alive through the call below, because ColumnPlace holds bare pointers
    // into them; placed() copies the text into strings before it returns.
    const QByteArray hb = herdBook.toLatin1(), note = remark.toLatin1();
    return placed({{"Редни\nброј", 0, 8, "@n4"}, {"Тетовир\nброј", 10.2, 0, "@s9"},
                   {"ХБ / РБ\nброј", 23.4, 0, hb.constData()}, {"ИД број", 38.5, 0, "@s18"},
                   {"Датум\nрођења", 64.5, 0, "@d5"}, {"Датум\nпослед.\nпрашења", 78.2, 0, "@d5b"},
                   {"Број\nлегала", 93.2, 8, "@n2b"}, {"опрашено\nживо", 104.6, 8, "@n3b"},
                   {"\nмртво", 113.7, 9, "@n3b"}, {"\nзалучено", 123.8, 9, "@n3b"},
                   {"\nживо", 138.6, 9, "@n6.2b"}, {"\nзалучено", 148.7, 9, "@n6.2b"},
                   {"Оцена\nекстеријера", 163.5, 9, "@n6.2b"}, {"Тетовир\nброј", 182.6, 0, "@s9"},
                   {"ХБ / РБ\nброј", 195.8, 0, hb.constData()}, {"Класа", 210.9, 0, "@s3"},
                   {"Тетовир\nброј", 220.8, 0, "@s9"}, {"ХБ / РБ\nброј", 234, 0, hb.constData()},
                   {"Класа", 249.1, 0, "@s3"}, {"Примедба", 259, 0, note.constData()},
                   {"Klasa", 275.1, 0, "@s3"}},
                  fields);
}

QList<Item> giltCaptions()
{
    return {Item::text(11.5, 31, u"Грло"_s), Item::text(131, 31, u"отац"_s), Item::text(173.5, 31, u"мајка"_s)};
}

// Expects 16 field names in column order. The four pictures passed in are those of the ordinal
// number, the farm, the last mating and the remark; the others are fixed.
QList<report::Column> giltColumns(const QStringList &fields, const QString &number, const QString &farm,
                                  const QString &lastMating, const QString &remark)
{
    // Named arrays keep the characters alive while placed() reads them through the pointers.
    const QByteArray n = number.toLatin1(), f = farm.toLatin1(), m = lastMating.toLatin1(), r = remark.toLatin1();
    return placed({{"Редни\nброј", 0, 9, n.constData()},         {"Тетовир\nброј", 11.5, 0, "@s9"},
                   {"ИД број", 26, 0, "@s18"},                   {"Фарма\nпорекла", 48.5, 0, f.constData()},
                   {"Датум\nрођења", 63.5, 0, "@d5"},            {"Број\nсиса", 78.5, 7, "@n2b"},
                   {"Оцена\nекс.", 88, 9, "@n6.2b"},             {"Датум\nпослед.\nприпуста", 100, 0, m.constData()},
                   {"Тетовир\nброј\nнераста", 116.5, 0, "@s9"}, {"Тетовир\nброј", 131, 0, "@s9"},
                   {"ХБ / РБ\nброј", 145.5, 0, "@s19"},          {"Класа", 162, 0, "@s3"},
                   {"Тетовир\nброј", 173.5, 0, "@s9"},           {"ХБ / РБ\nброј", 188, 0, "@s19"},
                   {"Класа", 204.5, 0, "@s3"},                    {"Primedba", 216, 0, r.constData()}},
                  fields);
}

// Shrinks long values to fit their columns. A font cannot depend on the value, so each listed
// field is replaced by several computed items at the same place, one per size, of which the one
// with the chosen size prints the text and the others print nothing. The column's picture is not
// carried over, so the value appears as its plain text.
report::ReportDefinition withFittedValues(report::ReportDefinition def, const QList<report::Column> &columns,
                                          const QStringList &fields)
{
    static const QList<double> sizes{8, 7.5, 7, 6.5, 6, 5.5, 5};
    for (report::Band &band : def.bands) {
        if (band.kind != report::BandKind::Detail)
            continue;
        QList<Item> items;
        for (const Item &item : band.items) {
            // An item that is no field, or a field not listed or without a column, gets the number
            // of columns as its index and so passes through unchanged below.
            const qsizetype c = item.kind == report::ItemKind::Field && fields.contains(item.textOrField)
                                    ? std::find_if(columns.begin(), columns.end(),
                                                   [&](const report::Column &col) { return col.field == item.textOrField; })
                                          - columns.begin()
                                    : columns.size();
            // The last column is kept as it is too, having no next column to measure its room
            // against.
            if (c >= columns.size() - 1) {
                items << item;
                continue;
            }
            // The room up to the next column, 1 mm kept clear before it.
            const double room = columns[c + 1].x - columns[c].x - 1;
            // Copied out of the item because the functions built below run after this loop is done
            // with it.
            const QString field = item.textOrField;
            const report::FontSpec font = item.font_;
            // Finds the largest size whose text fits, never above the item's own font. In the
            // sows' columns the tattoo at 10.2 is followed by 23.4, leaving 12.2 mm: a text too
            // wide at 8 and 7.5 points but not at 7 gets 7.
            const auto chosen = [room, font](const QString &shown) {
                for (const double points : sizes) {
                    report::FontSpec f = font;
                    f.points = std::min(points, font.points);
                    if (report::textWidthMm(shown, f) <= room)
                        return f.points;
                }
                // Nothing fits, so the smallest size is used and the text may run past its room.
                return std::min(sizes.last(), font.points);
            };
            for (const double points : sizes) {
                if (points > font.points)
                    continue;
                Item fitted = Item::computed(item.rect.x(), item.rect.y(), [field, chosen, points](const report::ValueScope &v) {
                    const QString shown = v.value(field).toString().trimmed();
                    // Comparing the two sizes for equality works without rounding, as both come
                    // from the same list.
                    return QVariant(chosen(shown) == points ? shown : QString());
                });
                report::FontSpec f = font;
                f.points = points;
                items << fitted.font(f);
            }
        }
        band.items = items;
    }
    return def;
}

// Puts the closing in the report footer; `height` must cover the lowest item, since the items
// carry their own places within the band.
report::ReportDefinition withSummary(report::ReportDefinition def, double height, const QList<Item> &items)
{
    def.addBand(report::Band::reportFooter(height)).items = items;
    return def;
}

// Puts the closing in a group footer instead. The group has no fields, so no change of value can
// split the lines and all of them belong to one group.
report::ReportDefinition withLinesSummary(report::ReportDefinition def, double height, const QList<Item> &items)
{
    def.addGroup({.name = u"lines"_s, .fields = {}});
    def.addBand(report::Band::groupFooter(u"lines"_s, height)).items = items;
    return def;
}

// Lays out three tables side by side: classes from x 0, parity from 60 and litter totals from 130.
// The shares in the first are taken of the classified sows, those in the second of all sows
// counted.
static QList<Item> sowSummary(const std::shared_ptr<Tally> &tally, const SummaryTexts &t)
{
    QList<Item> summary{Item::text(90, 2, t.results), Item::text(0, 9, t.klass), Item::text(14, 9, t.selected),
                        Item::text(14, 13, t.count), Item::text(28, 13, u" % "_s)};
    // Same order as in classIndex; only the last label changes with the script.
    const QStringList classRows{u"E"_s, u"Ia"_s, u"I"_s, u"II"_s, u"III"_s, t.vk};
    for (int i = 0; i < 6; ++i) {
        const double y = 18 + 4.5 * i;
        summary << Item::text(0, y, classRows[i])
                << number(14, y, [tally, i] { return tally->classes[size_t(i)]; }, "@n-7")
                << number(28, y, [tally, i] { return Tally::share(tally->classes[size_t(i)], tally->classified()); },
                          "@n6.2");
    }
    summary << Item::text(0, 45, t.total) << number(14, 45, [tally] { return tally->classified(); }, "@n-7")
            << Item::text(30, 45, u"100.00"_s);
    summary << Item::text(60, 9, t.parity) << Item::text(60, 13, t.litters) << Item::text(80, 13, t.sows)
            << Item::text(100, 13, t.structure);
    // Slots 0 to 7 are labelled 1 to 8 and slot 8 is the open-ended row, as countSow fills them.
    // The rows run from 18 to 54, which leaves 59 for the total.
    for (int i = 0; i < 9; ++i) {
        const double y = 18 + 4.5 * i;
        summary << Item::text(60, y, i < 8 ? u" %1 "_s.arg(i + 1) : t.moreThanEight)
                << number(80, y, [tally, i] { return tally->parity[size_t(i)]; }, "@n-7")
                << number(100, y, [tally, i] { return Tally::share(tally->parity[size_t(i)], tally->sows); }, "@n6.2");
    }
    summary << Item::text(60, 59, t.total) << number(80, 59, [tally] { return tally->sows; }, "@n-7")
            << Item::text(102, 59, u"100.00"_s);
    // The section() calls drop the first word of a caption: "Broj krmača" prints here as "krmača".
    summary << Item::text(130, 9, t.allOf) << Item::text(130, 13, t.sows.section(u' ', 1))
            << Item::text(145, 13, t.litters.section(u' ', 1)) << Item::text(160, 9, t.allPiglets)
            << Item::text(160, 13, t.alive) << Item::text(172, 13, t.dead) << Item::text(184, 13, t.weaned)
            << Item::text(200, 9, t.perLitter) << Item::text(200, 13, t.alive)
            << Item::text(214, 13, t.dead) << Item::text(228, 13, t.weaned)
            << number(130, 18, [tally] { return tally->sows; }, "@n-7")
            << number(145, 18, [tally] { return tally->litters; }, "@n-7")
            << number(160, 18, [tally] { return tally->alive; }, "@n6")
            << number(172, 18, [tally] { return tally->dead; }, "@n6")
            << number(184, 18, [tally] { return tally->weaned; }, "@n6")
            << number(200, 18, [tally] { return tally->perLitter(tally->alive); }, "@n6.2")
            << number(214, 18, [tally] { return tally->perLitter(tally->dead); }, "@n6.2")
            << number(228, 18, [tally] { return tally->weanedPerLitter(); }, "@n6.2");
    return summary;
}

// Uses the first five class slots for scores instead of classes. Slot i is labelled 5 - i, the
// reverse of scoreIndex: a gilt scored 4 is counted in slot 1 and printed at 22.5 beside " 4 ".
static QList<Item> giltSummary(const std::shared_ptr<Tally> &tally)
{
    QList<Item> summary{Item::text(90, 2, u"РЕЗУЛТАТИ СЕЛЕКЦИЈСКЕ СМОТРЕ"_s),
                        Item::text(0, 9, u"Оцена екстеријера"_s), Item::text(30, 9, u"Одабрано и класирано"_s),
                        Item::text(30, 13, u"Грла"_s), Item::text(44, 13, u" % "_s)};
    for (int i = 0; i < 5; ++i) {
        const double y = 18 + 4.5 * i;
        summary << Item::text(0, y, u" %1 "_s.arg(5 - i))
                << number(30, y, [tally, i] { return tally->classes[size_t(i)]; }, "@n-7")
                << number(44, y, [tally, i] { return Tally::share(tally->classes[size_t(i)], tally->classified()); },
                          "@n6.2");
    }
    summary << Item::text(0, 41, u"Укупно"_s) << number(30, 41, [tally] { return tally->classified(); }, "@n-7")
            << Item::text(46, 41, u"100.00"_s);
    return summary;
}

// The signature blocks start at 68, below the parity total at 59, and end at 100.
QList<Item> sowsClosing(const std::shared_ptr<Tally> &tally, const SummaryTexts &texts)
{
    return sowSummary(tally, texts) << commissionBlock(68, tally, texts) << organisationBlock(68, texts.delivered, texts);
}

// With only five rows above, the blocks can start at 50 and end at 82.
QList<Item> giltsClosing(const std::shared_ptr<Tally> &tally)
{
    return giltSummary(tally) << commissionBlock(50, tally)
                              << organisationBlock(50, u"Доставњено Главној одгајивачкој организацији дана"_s);
}

// Prints just the rows marked by the value PRINTED, which the report's data must supply: a missing
// or null value reads as false and leaves the row out. The definition must already have a page
// header and a detail band.
report::ReportDefinition printedPigsOnly(report::ReportDefinition def)
{
    bandOf(def, report::BandKind::PageHeader).holdUntilFirstBand = true;
    bandOf(def, report::BandKind::Detail).visibleWhen = [](const report::ValueScope &v) {
        return v.value(u"PRINTED"_s).toBool();
    };
    return def;
}

// The sows' and all lines of the counts, with the three lines' labels 5.5 mm before the first count.
static void addBoarCountLines(report::Band &detail, const QList<BoarCount> &counts)
{
    // With the counts starting at 102 the labels stand at 96.5; without counts they are still
    // added, at 0.
    const double label = counts.isEmpty() ? 0 : counts.first().x - 5.5;
    detail.add(Item::text(label, 0, u"K"_s)).add(Item::text(label, 4.5, u"N"_s)).add(Item::text(label, 9, u"Uk"_s));
    // The gilts' line is absent here because boarsPage makes it an ordinary column, printed at 4.5
    // between these two lines.
    for (const BoarCount &c : counts) {
        detail.add(Item::field(c.x, 0, c.sows, c.picture));
        detail.add(Item::field(c.x, 9, c.all, c.picture));
    }
}

// Unlike the other closings this one prints no totals; the tally is needed just for the three
// members' names.
QList<Item> boarsClosing(const std::shared_ptr<Tally> &tally)
{
    QList<Item> footer{Item::text(100, 2, u"ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s),
                       Item::text(80, 8, u"ОСНОВНА"_s), Item::line(80, 18, 130, 18), Item::text(90, 19, u"одговорно лице"_s),
                       Item::text(150, 8, u"РЕГИОНАЛНА"_s), Item::line(150, 18, 200, 18),
                       Item::text(160, 19, u"одговорно лице"_s), Item::text(0, 26, u"Комисија у стаставу:"_s)};
    for (int i = 0; i < 3; ++i)
        footer << Item::text(0, 32 + 6 * i, u"%1.)"_s.arg(i + 1))
               << number(8, 32 + 6 * i, [tally, i] { return tally->members[size_t(i)]; }, "@s30");
    footer << Item::text(0, 54, u"Достављено Главној одгајивачкој организацији дана:"_s);
    return footer;
}

// Describes the nine figures of a boar in the order of BoarGroup::figures(), so `pictures` must
// follow that order too. Each figure has three fields: prefix "X" gives XOPRAS_K, XOPRAS_N and
// XOPRAS_UK for the second one.
QList<BoarCount> boarCounts(const QString &prefix, const std::array<const char *, 9> &pictures, bool farrowedTitled)
{
    static const char *const titles[] = {"Осем.\nплоткиља", "Ком", " % ", "Живо", "Мртво", "Ук.", "Живо", "Мртво", "Ук."};
    static const char *const names[] = {"OSEM", "OPRAS", "PROC", "ZIVO", "MRTVO", "UK", "LZIVO", "LMRTVO", "LUK"};
    static const double places[] = {102, 118, 135, 146, 157, 168, 179, 190, 201};
    QList<BoarCount> counts;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QString name = prefix + QLatin1String(names[i]);
        // The title stays a bare pointer, which is sound for these literals as they last for the
        // whole run.
        counts.append({i == 1 && farrowedTitled ? "Опрашено\nКом" : titles[i], name + u"_K"_s, name + u"_N"_s,
                       name + u"_UK"_s, QString::fromLatin1(pictures[i]), places[i]});
    }
    return counts;
}

// Heads two groups of three columns, the piglets from 146 and the same per litter from 179; the
// places must follow those in boarCounts.
QList<Item> boarCountCaptions()
{
    return {Item::text(146, 32, u"Укупно опрашено"_s), Item::text(146, 36, u"прасади"_s),
            Item::text(179, 32, u"Опрашено"_s), Item::text(179, 36, u"по леглу"_s)};
}

// Builds a page on which each boar takes three lines. The gilts' figures go in as real columns, so
// the layout prints the titles once, and the sows' and total lines are then added around them.
report::ReportDefinition boarsPage(const QString &name, const QList<Item> &header, QList<report::Column> leading,
                                   const QList<BoarCount> &counts, const QList<report::Column> &trailing)
{
    // `leading` is the function's own copy, so the caller's list is not changed.
    for (const BoarCount &c : counts)
        leading.append({QString::fromUtf8(c.title), c.gilts, c.picture, c.x, 10});
    // Details print 4.5 mm down, which frees the top line for the sows, and the height of 14
    // leaves room for the totals at 9.
    const report::ColumnReport layout{.name = name,
                                      .orientation = QPageLayout::Landscape,
                                      .headerHeight = 50,
                                      .header = header,
                                      .titleY = 40,
                                      .columns = leading + trailing,
                                      .detailHeight = 14,
                                      .detailY = 4.5,
                                      .footer = report::pageNumberFooter(u"Strana"_s, 262)};
    report::ReportDefinition def = layout.definition();
    addBoarCountLines(bandOf(def, report::BandKind::Detail), counts);
    return def;
}

// Three outcomes are kept apart: a failed read sets `unread` to the message, an owner not found
// leaves everything empty, and a found one fills the lines. The left join keeps an owner whose
// place is missing, with an empty place name.
OwnerLines ownerLines(data::Session &session, const QString &owner)
{
    OwnerLines o;
    data::Statement st(session, u"SELECT v.IME, v.ADRESA, m.NAZIV FROM {VLASNICI} v LEFT JOIN {MESTA} m "
                                "ON m.SH_MESTA = v.SH_MESTA WHERE v.SH_VLASNIKA = :owner"_s);
    st.bind(u"owner"_s, owner);
    if (const data::Result r = st.exec(); !r)
        o.unread = recordNotReadText(u"Vlasnik nije pročitan"_s, r);
    else if (st.next())
        o = {st.value(0).toString().trimmed(), st.value(1).toString().trimmed(), st.value(2).toString().trimmed(), {}};
    return o;
}

// Without the address the place moves up to the second line, at 6 instead of 10, so no gap is
// left. The settings are read when the items are built.
QList<Item> firmLines(bool withAddress)
{
    const ui::AppState &state = ui::AppState::instance();
    QStringList lines{state.setting(u"NAZIVFIRME"_s).trimmed()};
    if (withAddress)
        lines << state.setting(u"ADRESA"_s).trimmed();
    lines << state.setting(u"MESTO"_s).trimmed();
    QList<Item> items;
    for (int i = 0; i < lines.size(); ++i)
        items << Item::text(0, 2 + 4 * i, lines[i]);
    return items;
}

// The title stands at 16, so up to four lines on the right (2, 6, 10 and 14) start above it.
QList<Item> recordHeading(bool withAddress, const QStringList &right, const QString &title, double titleX)
{
    QList<Item> items = firmLines(withAddress);
    for (int i = 0; i < right.size(); ++i)
        items << Item::text(200, 2 + 4 * i, right[i]);
    return items << report::titleText(titleX, 16, title);
}

QString showDayText(const QString &animals, const QString &day, const QString &breed)
{
    // One arg() call with all three texts fills the places in a single pass, so a "%2" inside an
    // inserted text is not taken for a place.
    return u"о одржаној селекцијској смотри %1 на којој су дана %2 одабрана, оцењена и класирана грла расе %3"_s.arg(
        animals, day, breed);
}

// `what` must be a clause without a closing full stop, since the sentence goes on after it with a
// comma.
QString recordNotReadText(const QString &what, const data::Result &r)
{
    return failureText(what + u", pa komisijski zapisnik nije odštampan. Pokušajte ponovo; ako se greška ponovi, "
                              u"javite je podršci."_s,
                       r);
}

// Runs a record through the shared commission print with sending switched off. The subject also
// serves as the PDF's keywords.
ui::ResponseCode runRecordPrint(data::Session &session, const QString &subject, bool asksCopies,
                                std::function<std::unique_ptr<report::ViewReport>()> make, QWidget *caller)
{
    common::shows::CommissionPrintRun run;
    run.sends = false;
    run.asksCopies = asksCopies;
    run.pdfTitle = u"Report"_s;
    run.pdfAuthor = u"Svinje"_s;
    run.pdfSubject = subject;
    run.pdfKeywords = subject;
    // The report is made inside the pass, so every call of it gets a new one. `make` must
    // therefore be callable repeatedly, and what it captures must last until the run ends.
    run.pass = [make = std::move(make)](const QString &, QList<QVariantMap> *) { return make(); };
    return common::shows::runCommissionPrint(session, run, caller);
}

// Builds the landscape page of a record, optionally with a row of column numbers under the titles.
// That row stands at 51, so the header grows from 50 to 56 to hold it.
report::ColumnReport commissionPage(const QString &name, const QList<report::Item> &header,
                                    const QList<report::Column> &columns, bool numbered)
{
    QList<Item> items = header;
    // The numbers follow the order of `columns`, each at its column's x: the sows' list is
    // numbered 1 to 21.
    if (numbered)
        for (int i = 0; i < columns.size(); ++i)
            items << Item::text(columns[i].x, 51, i == 0 ? u" 1 "_s : QString::number(i + 1));
    return {.name = name,
            .orientation = QPageLayout::Landscape,
            .headerHeight = numbered ? 56.0 : 50.0,
            .header = items,
            .titleY = numbered ? 36.0 : 35.0,
            .columns = columns,
            .footer = report::pageNumberFooter(u"Strana"_s, 262)};
}

} // namespace svinje::records
