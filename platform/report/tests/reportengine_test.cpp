#include "platform/report/reportengine.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"

#include "platform/report/breaktracker.h"
#include "platform/report/columns.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "reporttestsupport.h"

#include <gtest/gtest.h>

using namespace report;
using namespace report::testing;

namespace {

QString render(const ReportDefinition &def, const QList<Row> &rows, BreakTracker *tracker = nullptr)
{
    TextRenderer text;
    ReportEngine engine(def, text);
    engine.setBreakTracker(tracker);
    for (const Row &row : rows)
        EXPECT_TRUE(engine.addRecord(row));
    EXPECT_TRUE(engine.finish()) << engine.errorString().toStdString();
    return text.text();
}

// An output that fails at one step and gives no words of its own.
class SilentFailure : public PageSink
{
public:
    enum class At { Begin, Page, End };
    explicit SilentFailure(At at) : m_at(at) {}
    bool begin(const QString &, const QSizeF &) override { return m_at != At::Begin; }
    bool addPage(const Page &) override { return m_at != At::Page; }
    bool end() override { return m_at != At::End; }

private:
    At m_at;
};

TEST(ReportEngine, GroupedListWithTotalsAndPageBreaks)
{
    const QString text = render(placesList(), placesRows());
    expectMatchesData(text, QStringLiteral("places_list.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral("=== page 2, number 2 ===")));
    EXPECT_TRUE(text.contains(QStringLiteral("UKUPNO MESTA: | 45")));
}

class OwnerTracker : public BreakTracker
{
public:
    void onBreakStart(const Group &group, const Row &row) override
    {
        starts.append(group.name + QLatin1Char('=') + row.value(QStringLiteral("OWNER")).toString());
    }
    QStringList starts;
};

// Every owner starts a new page numbered 1; the row number runs on while the
// owner's count restarts; the page header shows the owner of the page's first row.
TEST(ReportEngine, GroupRestartsPageNumbersAndHeldHeaderShowsFirstRow)
{
    ReportDefinition def(QStringLiteral("Zapisnik"));
    def.page.size = QPageSize::A6;
    def.page.margins = QMarginsF(5, 5, 5, 5);
    def.addGroup({.name = QStringLiteral("owner"), .fields = {QStringLiteral("OWNER")}, .restartPageNumbers = true});
    Band &header = def.addBand(Band::pageHeader(8));
    header.holdUntilFirstBand = true;
    header.add(Item::field(0, 0, QStringLiteral("OWNER"), QStringLiteral("@s20")));
    Band &detail = def.addBand(Band::detail(10));
    detail.add(Item::computed(0, 0, [](const ValueScope &s) { return s.value(QStringLiteral("ROW")); }, QStringLiteral("@n4")));
    detail.add(Item::field(20, 0, QStringLiteral("ANIMAL")));
    Band &footer = def.addBand(Band::groupFooter(QStringLiteral("owner"), 8));
    footer.add(Item::text(0, 0, QStringLiteral("Ukupno grla:")));
    footer.add(Item::total(30, 0, TotalKind::Count, QString(), QStringLiteral("@n6")));
    Band &pageFooter = def.addBand(Band::pageFooter(6));
    pageFooter.add(Item::text(50, 0, QStringLiteral("Strana")));
    pageFooter.add(Item::pageNumber(65, 0, QStringLiteral("@n3")));

    QList<Row> rows;
    for (int i = 0; i < 14; ++i)
        rows.append(Row{{QStringLiteral("OWNER"), i < 11 ? QStringLiteral("Marković") : QStringLiteral("Šekularac")},
                        {QStringLiteral("ANIMAL"), QStringLiteral("RS%1").arg(i)},
                        {QStringLiteral("ROW"), i + 1}});
    OwnerTracker tracker;
    const QString text = render(def, rows, &tracker);
    expectMatchesData(text, QStringLiteral("owner_groups.txt"));
    EXPECT_EQ(tracker.starts, QStringList({QStringLiteral("owner=Marković"), QStringLiteral("owner=Šekularac")}));
}

TEST(ReportEngine, NoRowsPrintsNoPageUnlessAsked)
{
    ReportDefinition def = placesList();
    EXPECT_TRUE(render(def, {}).count(QStringLiteral("=== page")) == 0);
    def.printWhenEmpty = true;
    const QString text = render(def, {});
    EXPECT_EQ(text.count(QStringLiteral("=== page")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("UKUPNO MESTA: | 0"))) << text.toStdString();
}

TEST(ReportEngine, BandTallerThanRemainingSpaceMovesToNextPage)
{
    ReportDefinition def(QStringLiteral("Bands"));
    def.page.size = QPageSize::A6; // 148 mm high: 128 mm inside the margins
    Band &detail = def.addBand(Band::detail(50));
    detail.add(Item::field(0, 0, QStringLiteral("N")));
    QList<Row> rows;
    for (int i = 1; i <= 5; ++i)
        rows.append(Row{{QStringLiteral("N"), i}});
    TextRenderer text;
    ReportEngine engine(def, text);
    for (const Row &row : rows)
        engine.addRecord(row);
    engine.finish();
    EXPECT_EQ(text.pageCount(), 3);
    EXPECT_EQ(text.text().section(QStringLiteral("=== page 2"), 1).section(QLatin1Char('\n'), 1, 1).trimmed(),
              QStringLiteral("10.0 | 3"));
}

// Procedures that print chosen bands per row (a certificate's front and back).
TEST(ReportEngine, PrintBandByNameWithPageBreakBefore)
{
    ReportDefinition def(QStringLiteral("MListSIM"));
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &front = def.addBand(Band::detail(190, QStringLiteral("HEADER1")));
    front.add(Item::field(183, 1, QStringLiteral("MBR"), QStringLiteral("@s7")).points(10).bold());
    Band &back = def.addBand(Band::detail(195, QStringLiteral("DETAIL2")));
    back.pageBreakBefore = true;
    back.add(Item::field(3, 181, QStringLiteral("NAPOMENA"), QStringLiteral("@s50")));
    TextRenderer text;
    ReportEngine engine(def, text);
    engine.setValue(QStringLiteral("MBR"), QStringLiteral("004711"));
    ASSERT_TRUE(engine.setRecord(Row{{QStringLiteral("NAPOMENA"), QStringLiteral("Datum izlučenja:15/03/16 - Klanje")}}));
    ASSERT_TRUE(engine.printBand(QStringLiteral("HEADER1")));
    ASSERT_TRUE(engine.printBand(QStringLiteral("DETAIL2")));
    ASSERT_TRUE(engine.finish());
    EXPECT_EQ(text.text(), QStringLiteral("report MListSIM, sheet 297.0 x 210.0 mm\n"
                                          "=== page 1, number 1 ===\n"
                                          "   7.0 | 004711\n"
                                          "=== page 2, number 2 ===\n"
                                          " 187.0 | Datum izlučenja:15/03/16 - Klanje\n"));
    EXPECT_FALSE(engine.printBand(QStringLiteral("NOSUCHBAND")));
}

// A failure the output gives no words for, and a band the report lacks, are
// told in the engine's own words: which step failed, or which band is missing.
TEST(ReportEngine, FailuresWithoutTheOutputsWordsAreToldInSerbian)
{
    const struct
    {
        const char *what;
        SilentFailure::At at;
        QString told;
    } cases[] = {
        {"the output does not open", SilentFailure::At::Begin, QStringLiteral("Izlaz izveštaja nije otvoren.")},
        {"a page is refused", SilentFailure::At::Page, QStringLiteral("Strana 1 izveštaja nije predata izlazu.")},
        {"the output does not close", SilentFailure::At::End,
         QStringLiteral("Izlaz izveštaja nije zatvoren, pa izveštaj nije ceo.")},
    };
    const ReportDefinition def = placesList();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SilentFailure sink(c.at);
        QString error;
        EXPECT_FALSE(runPlaces(sink, &error));
        EXPECT_EQ(error, c.told);
    }
    TextRenderer text;
    ReportEngine engine(def, text);
    EXPECT_FALSE(engine.printBand(QStringLiteral("NOSUCHBAND")));
    EXPECT_EQ(engine.errorString(), QStringLiteral("Izveštaj %1 nema odeljak NOSUCHBAND; to je greška programa: javite je "
                                                   "podršci.")
                                        .arg(def.name));
}

// Groups numbered each from page 1, and the grand total on a page of its own,
// numbered 1 too.
TEST(ReportEngine, BandOnPageOfItsOwnRestartsPageNumbers)
{
    ReportDefinition def(QStringLiteral("Kontrola"));
    def.addGroup({.name = QStringLiteral("owner"), .fields = {QStringLiteral("OWNER")}, .restartPageNumbers = true});
    def.addBand(Band::detail(5)).add(Item::field(0, 0, QStringLiteral("OWNER")));
    def.addBand(Band::groupFooter(QStringLiteral("owner"), 5))
        .add(Item::total(0, 0, TotalKind::Count, QString(), QStringLiteral("@n3")).over(TotalScope::Group, QStringLiteral("owner")));
    Band &grand = def.addBand(Band::reportFooter(5));
    grand.pageBreakBefore = true;
    grand.restartPageNumbers = true;
    grand.add(Item::total(0, 0, TotalKind::Count, QString(), QStringLiteral("@n3")).over(TotalScope::Report));
    def.addBand(Band::pageFooter(5)).add(Item::pageNumber(50, 0, QStringLiteral("@pStrana <<#p")));
    const QString text = render(def, {Row{{QStringLiteral("OWNER"), QStringLiteral("Ana")}},
                                      Row{{QStringLiteral("OWNER"), QStringLiteral("Ana")}},
                                      Row{{QStringLiteral("OWNER"), QStringLiteral("Jovan")}}});
    expectMatchesData(text, QStringLiteral("grand_total_page.txt"));
}

// A band at a fixed place of the sheet: printed with the first row, it keeps
// its place whatever the rows above it, the rows go on where they were and
// continue on the next page before they would reach it, and a later page
// without it fills to its foot. A header row and a band after the last row
// take it into account alike.
TEST(ReportEngine, BandAtFixedPlaceKeepsItsPlaceAndTheRowsGoAround)
{
    ReportDefinition def(QStringLiteral("Uplatnica"));
    def.page.size = QPageSize::A6; // 105 x 148 mm
    def.page.margins = QMarginsF(5, 5, 5, 0);
    def.addBand(Band::pageHeader(10)).add(Item::text(0, 0, QStringLiteral("ZAGLAVLJE")));
    def.addBand(Band::detail(10)).add(Item::field(0, 0, QStringLiteral("N")));
    Band &slip = def.addBand(Band::detail(40, QStringLiteral("slip")));
    slip.at(5, 100);   // at the left margin
    slip.visibleWhen = [](const ValueScope &scope) { return scope.value(QStringLiteral("N")).toInt() == 1; };
    slip.add(Item::box(0, 0, 90, 40)).add(Item::text(2, 2, QStringLiteral("UPLATNICA"))).add(Item::field(60, 2, QStringLiteral("N")));
    def.addBand(Band::reportFooter(20)).add(Item::total(0, 0, TotalKind::Count, QString(), QStringLiteral("@n3")));
    for (const int rows : {2, 8, 20}) {
        QList<Row> list;
        for (int i = 1; i <= rows; ++i)
            list.append(Row{{QStringLiteral("N"), i}});
        expectMatchesData(render(def, list), QStringLiteral("fixed_band_%1.txt").arg(rows));
    }
    // Printed when the rows already reach below its top, it starts the next page.
    slip.visibleWhen = [](const ValueScope &scope) { return scope.value(QStringLiteral("N")).toInt() == 3; };
    slip.fixedAt = QPointF(5, 20);
    const QString moved = render(def, {Row{{QStringLiteral("N"), 1}}, Row{{QStringLiteral("N"), 2}}, Row{{QStringLiteral("N"), 3}}});
    EXPECT_TRUE(moved.contains(QStringLiteral("=== page 2, number 2 ===\n   5.0 | ZAGLAVLJE\n  20.0 | [box 5.0,20.0 90.0x40.0]\n")))
        << moved.toStdString();
}

// What the engine says of every page it lays out past its print's margins,
// while the margin category is on (the test programs have it on).
class MarginWarnings
{
public:
    MarginWarnings()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&MarginWarnings::handle);
    }
    ~MarginWarnings() { qInstallMessageHandler(s_previous); }
    static QStringList lines() { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg && context.category && qstrcmp(context.category, kMarginCategory) == 0)
            s_lines << text;
        else
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

// Each page carries its print's margins, and an item past them is said with
// the report's name, the page and the side; a print inside them is quiet.
TEST(ReportEngine, PagesCarryTheirMarginsAndSayWhatStandsPastThem)
{
    ReportDefinition def(QStringLiteral("IspisSiroki"));
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(10, 10, 10, 10);
    def.addBand(Band::pageHeader(10)).add(Item::text(0, 0, QStringLiteral("SPISAK"))).add(Item::line(0, 8, 277, 8));
    Band &row = def.addBand(Band::detail(6));
    row.add(Item::field(0, 0, QStringLiteral("N")));
    PageCollector pages;
    {
        const MarginWarnings warnings;
        ReportEngine engine(def, pages);
        EXPECT_TRUE(engine.addRecord(Row{{QStringLiteral("N"), 1}}));
        EXPECT_TRUE(engine.finish());
        EXPECT_EQ(warnings.lines(), QStringList());
    }
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(pages.pages.first().marginsMm, QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(pages.pages.first().printableMm(), QRectF(10, 10, 277, 190));

    // A rule out to 295 mm of a 297 mm sheet, as the first wide lists had.
    row.add(Item::line(0, 5, 285, 5));
    const MarginWarnings warnings;
    ReportEngine engine(def, pages);
    EXPECT_TRUE(engine.addRecord(Row{{QStringLiteral("N"), 1}}));
    EXPECT_TRUE(engine.addRecord(Row{{QStringLiteral("N"), 2}}));
    EXPECT_TRUE(engine.finish());
    EXPECT_EQ(warnings.lines(),
              QStringList({QStringLiteral("IspisSiroki: Strana 1: linija prelazi desnu marginu (do 295,0 mm, margina na 287,0 mm)"),
                           QStringLiteral("IspisSiroki: Strana 1: linija prelazi desnu marginu (do 295,0 mm, margina na 287,0 mm)")}));
}

// A group's alternative footers: each by its own condition, in the order
// declared, the group's totals in each.
TEST(ReportEngine, AGroupPlacesEachOfItsFootersByItsCondition)
{
    ReportDefinition def(QStringLiteral("Grupe"));
    def.addGroup({.name = QStringLiteral("g"), .fields = {QStringLiteral("G")}});
    def.addBand(Band::detail(5)).add(Item::field(0, 0, QStringLiteral("N")));
    const auto sumOf = [](const ValueScope &s) { return s.value(QStringLiteral("G")).toString() == QStringLiteral("a"); };
    Band &one = def.addBand(Band::groupFooter(QStringLiteral("g"), 5));
    one.add(Item::text(0, 0, QStringLiteral("JEDAN"))).add(Item::total(30, 0, TotalKind::Sum, QStringLiteral("N"), QStringLiteral("@n3")));
    one.visibleWhen = sumOf;
    Band &other = def.addBand(Band::groupFooter(QStringLiteral("g"), 8));
    other.add(Item::text(0, 0, QStringLiteral("DRUGI"))).add(Item::total(30, 0, TotalKind::Sum, QStringLiteral("N"), QStringLiteral("@n3")));
    other.visibleWhen = [sumOf](const ValueScope &s) { return !sumOf(s); };
    const QString text = render(def, {Row{{QStringLiteral("G"), QStringLiteral("a")}, {QStringLiteral("N"), 1}},
                                      Row{{QStringLiteral("G"), QStringLiteral("a")}, {QStringLiteral("N"), 2}},
                                      Row{{QStringLiteral("G"), QStringLiteral("b")}, {QStringLiteral("N"), 4}}});
    EXPECT_TRUE(text.contains(QStringLiteral("20.0 | JEDAN | 3\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("30.0 | DRUGI | 4\n"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("JEDAN")) + text.count(QStringLiteral("DRUGI")), 2) << text.toStdString();
}

} // namespace

namespace {

// Money arrives as decimals: totals and pictures keep it exact.
TEST(ReportEngine, DecimalAmountsSumExactly)
{
    ReportDefinition def(QStringLiteral("Fakture"));
    Band &detail = def.addBand(Band::detail(5));
    detail.add(Item::field(0, 0, QStringLiteral("IZNOS"), QStringLiteral("@n-20`2")));
    Band &closing = def.addBand(Band::reportFooter(5));
    closing.add(Item::total(0, 0, TotalKind::Sum, QStringLiteral("IZNOS"), QStringLiteral("@n-20`2")));
    TextRenderer text(TextRenderer::Options{.graphics = false});
    ReportEngine engine(def, text);
    for (const qint64 units : {qint64(10), qint64(20), qint64(1000000000005), qint64(-5)})
        engine.addRecord(Row{{QStringLiteral("IZNOS"), QVariant::fromValue(core::Decimal::fromUnits(units, 3))}});
    ASSERT_TRUE(engine.finish());
    EXPECT_TRUE(text.text().endsWith(QStringLiteral("  10.0 | 0,01\n"
                                                    "  15.0 | 0,02\n"
                                                    "  20.0 | 1.000.000.000,01\n"
                                                    "  25.0 | -0,01\n"
                                                    "  30.0 | 1.000.000.000,03\n")))
        << text.text().toStdString();
}

// A group header that would stand alone at the foot of a page moves to the next.
TEST(ReportEngine, GroupHeaderKeepsWithItsFirstRow)
{
    ReportDefinition def(QStringLiteral("Grupe"));
    def.page.size = QPageSize::A6; // 128 mm inside the margins
    def.addGroup({.name = QStringLiteral("g"), .fields = {QStringLiteral("G")}});
    def.addBand(Band::groupHeader(QStringLiteral("g"), 5)).add(Item::field(0, 0, QStringLiteral("G")));
    def.addBand(Band::detail(10)).add(Item::field(10, 0, QStringLiteral("N")));
    QList<Row> rows;
    for (int i = 0; i < 13; ++i)
        rows.append(Row{{QStringLiteral("G"), i < 11 ? QStringLiteral("A") : QStringLiteral("B")}, {QStringLiteral("N"), i}});
    for (const bool keep : {true, false}) {
        def.bands[0].keepWithNext = keep;
        const QString text = render(def, rows);
        const QString second = text.section(QStringLiteral("=== page 2, number 2 ===\n"), 1);
        EXPECT_EQ(second.startsWith(QStringLiteral("  10.0 | B\n  15.0 | 11\n")), keep) << text.toStdString();
    }
}

// A procedure sets each row's values before the row is laid out. A running
// count in the detail band includes the row it stands on, and the footer
// closing a group shows that group's last values, not the next group's.
TEST(ReportEngine, DetailCountIncludesItsRowAndFooterShowsItsGroupsValues)
{
    ReportDefinition def(QStringLiteral("Vlasnici"));
    def.page.size = QPageSize::A6;
    def.addGroup({.name = QStringLiteral("owner"), .fields = {QStringLiteral("OWNER")}});
    Band &detail = def.addBand(Band::detail(5));
    detail.add(Item::total(0, 0, TotalKind::Count, QString(), QStringLiteral("@n3")).over(TotalScope::Report));
    detail.add(Item::field(10, 0, QStringLiteral("RB"), QStringLiteral("@n3")));
    detail.add(Item::field(20, 0, QStringLiteral("ANIMAL")));
    Band &footer = def.addBand(Band::groupFooter(QStringLiteral("owner"), 6));
    footer.add(Item::field(0, 0, QStringLiteral("OWNER")));
    footer.add(Item::text(30, 0, QStringLiteral("poslednji:")));
    footer.add(Item::field(50, 0, QStringLiteral("RB"), QStringLiteral("@n3")));
    footer.add(Item::field(60, 0, QStringLiteral("LAST")));
    footer.add(Item::total(80, 0, TotalKind::Count, QString(), QStringLiteral("@n3")));

    TextRenderer text(TextRenderer::Options{.graphics = false});
    ReportEngine engine(def, text);
    const QStringList owners{QStringLiteral("Marković"), QStringLiteral("Marković"), QStringLiteral("Marković"),
                             QStringLiteral("Šekularac"), QStringLiteral("Šekularac"), QStringLiteral("Đurić")};
    for (int i = 0; i < owners.size(); ++i) {
        const QString animal = QStringLiteral("RS%1").arg(i + 1);
        engine.setValue(QStringLiteral("RB"), i + 1);
        engine.setValue(QStringLiteral("LAST"), animal);
        ASSERT_TRUE(engine.addRecord(Row{{QStringLiteral("OWNER"), owners.at(i)}, {QStringLiteral("ANIMAL"), animal}}));
    }
    ASSERT_TRUE(engine.finish()) << engine.errorString().toStdString();
    expectMatchesData(text.text(), QStringLiteral("per_row_values.txt"));
    EXPECT_TRUE(text.text().contains(QStringLiteral("  10.0 | 1 | 1 | RS1\n"))) << text.text().toStdString();
    EXPECT_TRUE(text.text().contains(QStringLiteral("Marković | poslednji: | 3 | RS3 | 3\n"))) << text.text().toStdString();
    EXPECT_TRUE(text.text().contains(QStringLiteral("Šekularac | poslednji: | 5 | RS5 | 2\n"))) << text.text().toStdString();
}

// A page ends because the next band does not fit (a row moving on, or a group
// header that would stand alone at its foot): its footer shows the values the
// procedure set for the last row printed there, not those of the row that moved on.
TEST(ReportEngine, PageFooterShowsTheLastPrintedRowsValues)
{
    ReportDefinition def(QStringLiteral("Strane"));
    def.page.size = QPageSize::A6; // 128 mm inside the margins: 120 above the footer
    def.addGroup({.name = QStringLiteral("owner"), .fields = {QStringLiteral("OWNER")}});
    def.addBand(Band::groupHeader(QStringLiteral("owner"), 5)).add(Item::field(0, 0, QStringLiteral("OWNER")));
    def.addBand(Band::detail(10))
        .add(Item::field(10, 0, QStringLiteral("RB"), QStringLiteral("@n3")))
        .add(Item::field(20, 0, QStringLiteral("ANIMAL")));
    def.addBand(Band::pageFooter(8))
        .add(Item::text(0, 0, QStringLiteral("poslednji:")))
        .add(Item::field(20, 0, QStringLiteral("RB"), QStringLiteral("@n3")))
        .add(Item::field(30, 0, QStringLiteral("LAST")))
        .add(Item::pageNumber(60, 0));

    TextRenderer text(TextRenderer::Options{.graphics = false});
    ReportEngine engine(def, text);
    // Page 1 holds the header and rows 1-11; page 2 rows 12-22, and the next
    // owner's header with its first row goes on to page 3.
    for (int i = 0; i < 23; ++i) {
        const QString animal = QStringLiteral("RS%1").arg(i + 1);
        engine.setValue(QStringLiteral("RB"), i + 1);
        engine.setValue(QStringLiteral("LAST"), animal);
        ASSERT_TRUE(engine.addRecord(Row{{QStringLiteral("OWNER"), i < 22 ? QStringLiteral("Marković") : QStringLiteral("Đurić")},
                                         {QStringLiteral("ANIMAL"), animal}}));
    }
    ASSERT_TRUE(engine.finish()) << engine.errorString().toStdString();
    expectMatchesData(text.text(), QStringLiteral("page_footer_last_row.txt"));
    for (const char *footer : {" 130.0 | poslednji: | 11 | RS11 | 1\n", " 130.0 | poslednji: | 22 | RS22 | 2\n",
                               " 130.0 | poslednji: | 23 | RS23 | 3\n"})
        EXPECT_TRUE(text.text().contains(QLatin1String(footer))) << footer << "\n" << text.text().toStdString();
}

// A total in a row's first detail band that tallies a field of a later detail
// band of the same row counts that row: its running sum includes the row it
// stands on. A row whose later band is hidden is not counted, and a closing
// total over the same band counts every row once.
TEST(ReportEngine, TotalTallyingALaterDetailBandIncludesItsRow)
{
    ReportDefinition def(QStringLiteral("Mleko"));
    def.page.size = QPageSize::A6;
    def.addBand(Band::detail(5, QStringLiteral("ZBIR")))
        .add(Item::field(0, 0, QStringLiteral("ANIMAL")))
        .add(Item::total(20, 0, TotalKind::Sum, QStringLiteral("KG"), QStringLiteral("@n5")).tallying(QStringLiteral("MERA")))
        .add(Item::total(40, 0, TotalKind::Count, QString(), QStringLiteral("@n3")).tallying(QStringLiteral("MERA")));
    Band &measure = def.addBand(Band::detail(5, QStringLiteral("MERA")));
    measure.add(Item::field(10, 0, QStringLiteral("KG"), QStringLiteral("@n5")));
    measure.visibleWhen = [](const ValueScope &scope) { return scope.value(QStringLiteral("KG")).toInt() > 0; };
    def.addBand(Band::reportFooter(5))
        .add(Item::text(0, 0, QStringLiteral("UKUPNO")))
        .add(Item::total(20, 0, TotalKind::Sum, QStringLiteral("KG"), QStringLiteral("@n5")).tallying(QStringLiteral("MERA")))
        .add(Item::total(40, 0, TotalKind::Count, QString(), QStringLiteral("@n3")).tallying(QStringLiteral("MERA")));

    QList<Row> rows;
    const QList<int> kilograms{10, 20, 0, 5};
    for (int i = 0; i < kilograms.size(); ++i)
        rows.append(Row{{QStringLiteral("ANIMAL"), QStringLiteral("RS%1").arg(i + 1)}, {QStringLiteral("KG"), kilograms.at(i)}});
    const QString text = render(def, rows);
    expectMatchesData(text, QStringLiteral("tally_later_band.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral("  10.0 | RS1 | 10 | 1\n  15.0 | 10\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("| RS3 | 30 | 2\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("UKUPNO | 35 | 3\n"))) << text.toStdString();
}

} // namespace


namespace {

TEST(Columns, TitlesAndFieldsFromOneTable)
{
    ReportDefinition def(QStringLiteral("Laktacije"));
    Band &header = def.addBand(Band::pageHeader(10));
    Band &detail = def.addBand(Band::detail(5));
    addColumns(header, 2, detail, 0,
               {{.title = QStringLiteral("DATUM"), .field = QStringLiteral("DATUM_L"), .picture = QStringLiteral("@d5"), .x = 0, .width = 16},
                {.title = QStringLiteral("UKUPNO"), .field = QStringLiteral("UKUPNO"), .picture = QStringLiteral("@n8.2"), .x = 20, .width = 18},
                {.title = QStringLiteral("S"), .field = QStringLiteral("STATUS_L"), .picture = QStringLiteral("@s1"), .x = 40, .width = 4, .align = Align::Center}});
    ASSERT_EQ(header.items.size(), 3);
    ASSERT_EQ(detail.items.size(), 3);
    EXPECT_EQ(header.items.at(1).align_, Align::Right);
    EXPECT_TRUE(header.items.at(1).font_.bold);
    EXPECT_EQ(detail.items.at(0).align_, Align::Left);
    EXPECT_EQ(detail.items.at(2).align_, Align::Center);
    TextRenderer text(TextRenderer::Options{.graphics = false});
    ReportEngine engine(def, text);
    engine.addRecord(Row{{QStringLiteral("DATUM_L"), core::dayNumber(2024, 3, 5)}, {QStringLiteral("UKUPNO"), 24.0}, {QStringLiteral("STATUS_L"), QStringLiteral("A")}});
    ASSERT_TRUE(engine.finish());
    EXPECT_TRUE(text.text().endsWith(QStringLiteral("  12.0 | DATUM | UKUPNO | S\n  20.0 | 05/03/24 | 24.00 | A\n"))) << text.text().toStdString();
}

} // namespace
