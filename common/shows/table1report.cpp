/*
 * Lays out two printed forms of one animal list as report definitions and prints them. Both share
 * the holding block, the title row, the numbered list and the page footer, and differ in the first
 * page's header and in the totals. Counts become fixed text while a definition is built, so the
 * table must be complete by then. List fields are bound by name: table1Rows supplies ID to SMOTRA,
 * Table1Lines adds RB as a row passes, and renderTable1 joins definition, rows and processor into
 * one run.
 */
#include "table1report.h"

#include "platform/report/page.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace common::shows {

namespace {

using report::Band;
using report::Item;

// Seven x positions bound six columns; the second runs from 14 to 39. The last, 194, is also
// written out as the width of the title box and of the line under a row.
const QList<double> kTable1Edges{0, 14, 39, 84, 111, 151, 194};

// The list's column titles: on the land form's first page, on its later pages, on the change-of-owner form.
enum class Titles { LandFirst, LandLater, ChangeOfOwner };

void table1Titles(Band &band, double y, Titles kind)
{
    band.add(Item::box(0, y, 194, 6));
    // The box has already drawn the outer edges 0 and 194, so the loop adds the five inner ones,
    // 14 to 151.
    for (int i = 1; i < kTable1Edges.size() - 1; ++i)
        band.add(Item::line(kTable1Edges[i], y, kTable1Edges[i], y + 6));
    const bool first = kind == Titles::LandFirst;
    const QList<std::pair<double, QString>> titles{
        {kind == Titles::LandLater ? 3 : 2, kind == Titles::LandLater ? u"Ред.бр"_s : u"Ред.бр."_s},
        {16, u"ИД број грла"_s},
        {48, u"Категорија стоке"_s},
        {first ? 89 : 88, u"Број у ГМЕ"_s},
        {first ? 113 : 112, u"Ред.бр. у регистру телења"_s},
        {first ? 159 : 158, u"Ред.бр. на смотри"_s}};
    for (const auto &[x, text] : titles)
        band.add(Item::text(x, y + 1, text));
}

Item bold(Item item) { return item.points(10).bold(); }

void holdingBlock(Band &band, const Table1Heading &heading)
{
    band.add(bold(Item::text(1, 10, u"Произвођач:"_s))).add(bold(Item::text(31, 10, heading.owner.left(25))))
        .add(bold(Item::text(1, 15, u"Адреса:"_s))).add(bold(Item::text(23, 15, heading.address.left(40))))
        .add(bold(Item::text(1, 21, u"ИД број:"_s)));
    // At most three numbers stand side by side, at x 23, 55 and 87. Blanks are trimmed before the
    // cut to 12 characters, so leading ones do not use up the width.
    for (int i = 0; i < 3 && i < heading.holdings.size(); ++i)
        band.add(bold(Item::text(23 + i * 32, 21, heading.holdings[i].trimmed().left(12))));
}

// Each printed line, its running number first; the page header repeats the titles after the first page.
void listBands(report::ReportDefinition &def, Titles titles, int idWidth, int showWidth)
{
    Band &header = def.addBand(Band::pageHeader(9));
    table1Titles(header, 3, titles);
    // The report header already carries a title row on page one; without this condition the titles
    // would print twice there.
    header.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };
    Band &detail = def.addBand(Band::detail(6));
    for (double x : kTable1Edges)
        detail.add(Item::line(x, 0, x, 6));
    // Closes the row at its foot; the top edge is the line of the row above. The widths go into
    // the pictures: 19 gives @s19 and 7 gives @n7b.
    detail.add(Item::line(0, 6, 194, 6))
        .add(Item::field(1, 1, u"RB"_s, u"@n5"_s))
        .add(Item::field(16, 1, u"ID"_s, u"@s%1"_s.arg(idWidth)))
        .add(Item::field(41, 1, u"KATEGORIJA"_s, u"@s29"_s))
        .add(Item::field(86, 1, u"HB"_s, u"@s20"_s))
        .add(Item::field(113, 1, u"REGBR"_s, u"@s19"_s))
        .add(Item::field(169, 1, u"SMOTRA"_s, u"@n%1b"_s.arg(showWidth)));
}

void pageFooter(report::ReportDefinition &def)
{
    def.addBand(Band::pageFooter(6)).add(Item::text(174, 0, u"Strana"_s)).add(Item::pageNumber(184, 0));
}

} // namespace

report::ReportDefinition table1Definition(const QString &name, const Table1Profile &profile, const Table1 &table,
                                          const Table1Heading &heading)
{
    report::ReportDefinition def(name);
    def.title = u"GRLA Report"_s;
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(6, 6, 10, 6);
    // The block of the holding opens the list once; the later pages carry the column titles.
    Band &producer = def.addBand(Band::reportHeader(130));
    holdingBlock(producer, heading);
    producer.add(bold(Item::text(45, 33, u"Списак грла говеда у систему уматичења на газдинству"_s)))
        .add(bold(Item::text(4, 42, u"1. Укупан број грла у систему уматичења на газдинству (по категоријама)"_s)))
        .add(Item::box(0, 49, 136, 64))
        .add(Item::line(86, 49, 86, 113))
        .add(bold(Item::text(4, 50, u"Категорија стоке"_s)))
        .add(bold(Item::text(100, 50, u"Број грла"_s)));
    // With the box from 49 to 113 these make eight rows: the headings, then one for each summary
    // label, as 58 falls between 57 and 64. The table prints labels alone; the counts come in the
    // report footer.
    for (double y : {57.0, 64.0, 72.0, 79.0, 88.0, 97.0, 105.0})
        producer.add(Item::line(0, y, 136, y));
    const QList<std::pair<double, QString>> summary{{58, u"Краве"_s},
                                                    {66, u"Приплодни бикови"_s},
                                                    {74, u"Стеоне јунице"_s},
                                                    {81, u"Јунице старости 12-24 месеци"_s},
                                                    {90, u"Јунице старости 6-12 месеци"_s},
                                                    {99, u"Телад (женска)"_s},
                                                    {107, u"Укупно"_s}};
    for (const auto &[y, text] : summary)
        producer.add(Item::text(3, y, text).points(10));
    producer.add(bold(Item::text(3, 117, u"2. Списак грла у систему уматичења"_s)));
    // The row is 6 high and ends at 130, the band's height, so the first list row joins it without
    // a gap.
    table1Titles(producer, 124, Titles::LandFirst);
    listBands(def, Titles::LandLater, 19, 7);

    // The totals one under the other, then the two notes.
    const QList<double> ys{2, 7, 11, 16, 21, 26, 31};
    const int lines = int(profile.categories.size());
    // Past the seven set positions the lines go on 5 apart: index 7 gives 31 + 5 = 36, index 8
    // gives 41.
    auto lineY = [&ys](int i) { return i < ys.size() ? ys[i] : ys.last() + 5 * (i - ys.size() + 1); };
    // The notes never start above 36: three categories give 36, nine give 46. The second note
    // stands 4 lower and is 6 high, which is why the band adds 10.
    const double notes = lineY(std::max(lines, int(ys.size())));
    Band &totals = def.addBand(Band::reportFooter(notes + 10));
    for (int i = 0; i < lines; ++i) {
        // Counts are looked up by text but labelled with printed; a category without a count
        // prints 0. The count's x follows the label's length: 10 characters put it at 3 + 16 + 4 =
        // 23.
        const Table1Category &c = profile.categories[i];
        totals.add(Item::text(3, lineY(i), c.printed).italic().color(Qt::gray))
            .add(Item::text(3 + c.printed.size() * 1.6 + 4, lineY(i), QString::number(table.counts.value(c.text)))
                     .italic()
                     .color(Qt::gray));
    }
    totals.add(Item::text(1, notes, u"* за стеоне јунице потребно је доставити доказ о стеоности"_s).points(7).italic())
        .add(Item::text(1, notes + 4, u"** за мушку телад и остала грла која нису у систему уматичења, осим за мушку "
                                      "јунад у тову од 6-24 месеци, ГОО издаје одвојену потврду о броју условних грла"_s)
                 .size(190, 6)
                 .points(7)
                 .italic());
    pageFooter(def);
    return def;
}

report::ReportDefinition changeOfOwnerDefinition(const QString &name, const QList<Table1Category> &categories,
                                                 const Table1 &table, const Table1Heading &heading)
{
    report::ReportDefinition def(name);
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(6, 6, 10, 6);
    Band &title = def.addBand(Band::reportHeader(44));
    holdingBlock(title, heading);
    title.add(bold(Item::text(60, 30, u"Списак грла говеда на газдинству"_s)));
    table1Titles(title, 37, Titles::ChangeOfOwner);
    listBands(def, Titles::ChangeOfOwner, 12, 6);
    // The height does not follow the number of categories as it does in the land form. Totals
    // stand 5 apart from 2, so a ninth one would start at 42 of 46.
    Band &totals = def.addBand(Band::reportFooter(46));
    for (int i = 0; i < categories.size(); ++i)
        totals.add(Item::text(3, 2 + i * 5, categories[i].printed))
            .add(Item::text(45, 2 + i * 5, QString::number(table.counts.value(categories[i].text)).rightJustified(14)));
    totals.add(Item::line(120, 14, 185, 14))
        .add(Item::text(120, 16, heading.organisation.left(40)))
        .add(Item::text(120, 21, u"Основна одгајивачка организација"_s))
        .add(Item::text(100, 16, u"М.П."_s));
    pageFooter(def);
    return def;
}

report::MemoryRowSource table1Rows(const Table1 &table)
{
    report::MemoryRowSource rows;
    for (const Table1Line &l : table.lines)
        rows.append(report::Row{{u"ID"_s, l.id},
                                {u"KATEGORIJA"_s, l.category},
                                {u"HB"_s, l.herdBook},
                                {u"REGBR"_s, l.registerNumber},
                                {u"SMOTRA"_s, l.showNumber}});
    return rows;
}

report::RecordProcessor::Action Table1Lines::onRecord(report::ReportEngine *engine, const report::Row &row)
{
    // The row comes in const, so the number goes into a copy, and the base class must be given
    // that copy for RB to print. Counting starts at 1 and is not reset, so a processor serves one
    // run.
    report::Row numbered = row;
    numbered.set(u"RB"_s, ++m_line);
    return RecordProcessor::onRecord(engine, numbered);
}

bool renderTable1(const report::ReportDefinition &definition, const Table1 &table, report::PageSink &sink)
{
    report::MemoryRowSource rows = table1Rows(table);
    Table1Lines processor(rows);
    report::ReportController controller(definition, processor);
    controller.setFixedOutput(&sink);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    return controller.run(request) == report::ReportOutcome::Completed;
}

} // namespace common::shows
