// A column report declared in one place and held with its view: its page
// layout against an expected rendering, its named orders, the list's query
// through the filter language, and the values set at the start and per row.

#include "platform/report/columnreport.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/report/viewrowsource.h"
#include "reporttestsupport.h"
#include "reporttest_dict/dictionary.h"
#include "reporttest_dict/tables/MESTA.h"
#include "reporttest_dict/tables/SLUZBE.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace reporttest;
using namespace report;

namespace {

using OC = data::View::OrderColumn;

// The places list: code, name, the office's name and a number of two-line
// title; orders by code, by name and by office.
ColumnReport placesColumns()
{
    // FIRMA and RB are no fields of the tables: placesReport() supplies them as start values. The
    // number that opens an OC is the table's place in the view, 0 for MESTA and 1 for the joined
    // SLUZBE, so the order by office needs a view with that join. A title that starts with a line
    // break leaves its first line empty and stands level with the second line of its neighbours.
    return ColumnReport{
        .name = QStringLiteral("IspisMesta"),
        .headerHeight = 24,
        .header = {Item::field(0, 0, QStringLiteral("FIRMA"), QStringLiteral("@s30")),
                   titleText(60, 6, QStringLiteral("SPISAK MESTA"))},
        .titleY = 14,
        .columns = {{.title = QStringLiteral("R.br."), .field = QStringLiteral("RB"), .picture = QStringLiteral("@n3"), .x = 0, .width = 8},
                    {.title = QStringLiteral("ŠIFRA"), .field = QStringLiteral("SH_MESTA"), .picture = QStringLiteral("@s5"), .x = 10},
                    {.title = QStringLiteral("NAZIV"), .field = QStringLiteral("NAZIV"), .picture = QStringLiteral("@s25"), .x = 25},
                    {.title = QStringLiteral("STRUČNA\nSLUŽBA"), .field = QStringLiteral("SLU:NAZIV1"), .picture = QStringLiteral("@s20"), .x = 75},
                    {.title = QStringLiteral("\nSMOTRA"), .field = QStringLiteral("DATUMSMOTRE"), .picture = QStringLiteral("@d6."), .x = 125}},
        .countText = QStringLiteral("Ukupno mesta:"),
        .countX = 30,
        .countPicture = QStringLiteral("@n4"),
        .orders = {{.name = QStringLiteral("PO ŠIFRI"), .key = MESTA::Key::PO_SIFRI},
                   {.name = QStringLiteral("PO NAZIVU"), .columns = {OC{0, MESTA::Field::NAZIV, false}}},
                   {.name = QStringLiteral("PO SLUŽBI"),
                    .columns = {OC{1, SLUZBE::Field::NAZIV1, true}, OC{0, MESTA::Field::SH_MESTA, false}}}},
    };
}

// The places list ruled as a register: lines across the titles and under every
// row, the columns' rules (none inside the office's title over two columns),
// centred titles, and a closing band with the count, a signature and totals.
ColumnReport ruledPlaces()
{
    // Starts from the plain list, so the header, the title position and the count text stay as
    // they are there; only what is assigned below differs.
    ColumnReport r = placesColumns();
    r.columns = {{.title = QStringLiteral("R.br."), .field = QStringLiteral("RB"), .picture = QStringLiteral("@n3"), .x = 0, .width = 8,
                  .titleAlign = Align::Center, .total = TotalKind::Sum, .totalPicture = QStringLiteral("@n4")},
                 {.title = QStringLiteral("ŠIFRA"), .field = QStringLiteral("SH_MESTA"), .picture = QStringLiteral("@s5"), .x = 10,
                  .width = 14, .titleAlign = Align::Right, .titleFont = FontSpec{.points = 6}, .total = TotalKind::Count},
                 {.title = QStringLiteral("SLUŽBA"), .field = QStringLiteral("SH_SLUZBE"), .picture = QStringLiteral("@n2"), .x = 25, .width = 6},
                 {.title = QString(), .field = QStringLiteral("SLU:NAZIV1"), .picture = QStringLiteral("@s20"), .x = 32}};
    // `rows` is left out, so the upright rules stand in the header alone, from 12 to 24 mm,
    // between the two lines across. The rows get just the line at 5 mm.
    r.rules = {.width = 80, .headerLines = {12, 24}, .headerTop = 12, .headerBottom = 24, .rowLines = {5}, .first = true, .last = true};
    r.closingHeight = 16;
    r.closing = {Item::text(40, 8, QStringLiteral("Potpis")), Item::line(55, 12, 80, 12)};
    r.totalY = 1;
    r.orders = {{.name = QStringLiteral("PO ŠIFRI"), .key = MESTA::Key::PO_SIFRI}};
    return r;
}

// The x of every vertical line of `band`, from left to right as declared.
QList<double> verticalRules(const Band &band)
{
    // Lines across have different x at their ends and are passed over. The exact comparison is
    // enough, as both ends of an upright line are expected to carry the same declared x.
    QList<double> xs;
    for (const Item &item : band.items)
        if (item.kind == ItemKind::Line && item.line_.x1() == item.line_.x2())
            xs << item.line_.x1();
    return xs;
}

class ColumnReportTest : public ::testing::Test
{
protected:
    // Fills the tables with two offices and four places. A failed ASSERT here keeps the test body
    // from running on half the data.
    void SetUp() override
    {
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
        settings.dataFolder = folder.path();
        session = std::make_unique<data::Session>(reporttest::dictionary(), settings);
        auto &s = session->access<SLUZBE>();
        ASSERT_TRUE(s.open());
        // Both fields are assigned in each round, so nothing of the first office is left in the
        // second one's record. One name is in Latin and one in Cyrillic script.
        for (int i = 1; i <= 2; ++i) {
            session->record<SLUZBE>().SH_SLUZBE = qint16(i);
            session->record<SLUZBE>().NAZIV1 = i == 1 ? QStringLiteral("PSS Šabac") : QStringLiteral("ПСС Лозница");
            ASSERT_TRUE(s.insert());
        }
        auto &m = session->access<MESTA>();
        ASSERT_TRUE(m.open());
        // Inserted out of code order, so that an ordered reading can be told from the order of
        // insertion. The last place has office 0, which no SLUZBE row has: it stays in the list
        // only through the outer join.
        const struct { const char *code; const char *name; qint16 office; qint32 show; } places[] = {
            {"00003", "Žabar", 1, 0}, {"00001", "Bogatić", 2, 81000}, {"00002", "Глушци", 1, 0}, {"00004", "Čokešina", 0, 81001}};
        for (const auto &p : places) {
            // Empties the record first, so that no value of the place before is carried into this
            // one.
            m.clearBuffer();
            session->record<MESTA>().SH_MESTA = QString::fromLatin1(p.code);
            session->record<MESTA>().NAZIV = QString::fromUtf8(p.name);
            session->record<MESTA>().SH_SLUZBE = p.office;
            session->record<MESTA>().DATUMSMOTRE = p.show;
            ASSERT_TRUE(m.insert());
        }
    }

    // The places list (or `columns`) over MESTA and its offices in `order`, narrowed by `query`.
    std::unique_ptr<ViewReport> placesReport(const QString &order, const QString &query = QString(),
                                             const ColumnReport &columns = placesColumns())
    {
        // `columns` may be the temporary of the default argument, which ends with the calling
        // expression, so the hooks set below must not hold a reference to it.
        auto print = std::make_unique<ViewReport>(*session, MESTA::def(), columns.definition());
        // Joined before the order is applied, because the order by office names a column of this
        // second table. The outer join keeps places whose office is not found.
        print->view().join(SLUZBE::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, SLUZBE::Field::SH_SLUZBE}});
        columns.applyOrder(print->view(), order);
        print->setStartValues({{QStringLiteral("FIRMA"), QStringLiteral("PS Mačva")}, {QStringLiteral("RB"), 0}});
        // Numbers the rows: RB starts at 0 and each record adds one, so the four places get 1 to
        // 4. The count lives in the engine's values, and the hook itself keeps no state between
        // runs.
        print->onRecord([](ReportEngine &e, const Row &) { e.setValue(QStringLiteral("RB"), e.value(QStringLiteral("RB")).toInt() + 1); });
        // Only handed over here; the text is read when the report runs, so a query that cannot be
        // read shows up in runTo() and not in this function.
        print->request().pendingFilter = query;
        return print;
    }

    // A failed run is reported with the controller's own words, but the text produced so far is
    // still returned for the caller's comparison.
    QString render(ViewReport &print)
    {
        TextRenderer text;
        EXPECT_EQ(print.runTo(text), ReportOutcome::Completed) << print.controller().errorString().toStdString();
        return text.text();
    }

    // Reads the view's rows directly, without an engine or a page, so that a failure points at the
    // order and not at the layout. The rows have to be opened first and are closed again after the
    // last one.
    QStringList codes(const QString &order)
    {
        std::unique_ptr<ViewReport> print = placesReport(order);
        QStringList out;
        QString error;
        EXPECT_TRUE(print->rows().open(&error)) << error.toStdString();
        Row row;
        // The name carries the table's prefix, and trimmed() makes the comparison independent of
        // blanks that pad the code.
        while (print->rows().next(row))
            out << row.value(QStringLiteral("MES:SH_MESTA")).toString().trimmed();
        print->rows().close();
        return out;
    }

    data::ConnectionSettings settings;
    QTemporaryDir folder;
    std::unique_ptr<data::Session> session;
};

// Covers the whole path from the view to the rendered text; the expected file is used again below
// by the test of the checked step, so a change in the layout touches both.
TEST_F(ColumnReportTest, PrintsHeaderColumnsRowsCountAndFooterAsDeclared)
{
    std::unique_ptr<ViewReport> print = placesReport(QStringLiteral("PO NAZIVU"));
    report::testing::expectMatchesData(render(*print), QStringLiteral("column_places.txt"));
    EXPECT_EQ(print->controller().progressTitle(), QStringLiteral("Report MESTA"));
    EXPECT_EQ(print->controller().rowsRead(), 4);
}

TEST_F(ColumnReportTest, NumbersWithAWidthAreRightAlignedAndTitlesTakeOneItemPerLine)
{
    // Needs only the declaration: neither the view nor the start values take part in making the
    // definition.
    const ReportDefinition def = placesColumns().definition();
    const Band *detail = def.find(BandKind::Detail);
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->items.size(), 5);
    // Alignment follows from the picture and the width together: the numeric @n3 with a width goes
    // right, the text picture @s5 stays left.
    EXPECT_EQ(detail->items.at(0).align_, Align::Right);   // @n3 in 8 mm
    EXPECT_DOUBLE_EQ(detail->items.at(0).rect.width(), 8);
    EXPECT_EQ(detail->items.at(1).align_, Align::Left);
    EXPECT_DOUBLE_EQ(detail->items.at(4).rect.width(), 0); // no width: the text's own

    const Band *header = def.find(BandKind::PageHeader);
    ASSERT_TRUE(header);
    QStringList titles;
    // The FIRMA field is of another kind and drops out, which leaves the report's own title and
    // the column titles. Each title line is an item of its own, 5 mm under the one before:
    // "STRUČNA" at 14 and "SLUŽBA" at 19. The empty first line of "\nSMOTRA" makes no item.
    for (const Item &item : header->items)
        if (item.kind == ItemKind::Text)
            titles << QStringLiteral("%1@%2").arg(item.textOrField).arg(item.rect.y());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("SPISAK MESTA@6"), QStringLiteral("R.br.@14"), QStringLiteral("ŠIFRA@14"),
                                   QStringLiteral("NAZIV@14"), QStringLiteral("STRUČNA@14"), QStringLiteral("SLUŽBA@19"),
                                   QStringLiteral("SMOTRA@19")}));
}

TEST_F(ColumnReportTest, NamedOrdersAreChosenByNameInAnyCase)
{
    EXPECT_EQ(placesColumns().orderNames(),
              (QStringList{QStringLiteral("PO ŠIFRI"), QStringLiteral("PO NAZIVU"), QStringLiteral("PO SLUŽBI")}));
    // By name the places are Bogatić, Čokešina, Žabar and Глушци, so the Latin names come before
    // the Cyrillic one. By office, the place of office 2 comes first, then the two of office 1 by
    // their code, and last the one without an office. The names are given in lower case and with
    // blanks around them on purpose, and a name that is not declared falls back to the first
    // order.
    const struct { const char *order; QStringList codes; } cases[] = {
        {"PO ŠIFRI", {"00001", "00002", "00003", "00004"}},
        {"po nazivu", {"00001", "00004", "00003", "00002"}},
        {" Po službi ", {"00001", "00002", "00003", "00004"}},
        {"unknown", {"00001", "00002", "00003", "00004"}},   // the first order
    };
    for (const auto &c : cases)
        EXPECT_EQ(codes(QString::fromUtf8(c.order)), c.codes) << c.order;
}

TEST_F(ColumnReportTest, TheListsQueryIsReadByTheFilterLanguageOverTheViewsTables)
{
    // The condition is on the joined office table, not on the main one. Office 1 has Žabar (00003)
    // and Глушци (00002), so exactly two rows are read.
    std::unique_ptr<ViewReport> narrowed = placesReport(QStringLiteral("PO ŠIFRI"), QStringLiteral("SLU:SH_SLUZBE = 1"));
    const QString text = render(*narrowed);
    EXPECT_TRUE(text.contains(QStringLiteral("00002"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("00003")));
    EXPECT_FALSE(text.contains(QStringLiteral("00001")));
    EXPECT_EQ(narrowed->controller().rowsRead(), 2);
    // The run takes the query out of the request once it has been applied.
    EXPECT_TRUE(narrowed->request().pendingFilter.isEmpty());

    // A name that none of the view's tables has must fail the run with a message, rather than
    // print the list as if no query had been given.
    std::unique_ptr<ViewReport> refused = placesReport(QStringLiteral("PO ŠIFRI"), QStringLiteral("NEMA:POLJA = 1"));
    TextRenderer output;
    EXPECT_EQ(refused->runTo(output), ReportOutcome::Failed);
    EXPECT_FALSE(refused->controller().errorString().isEmpty());
}

// A per-row step that cannot do its part (a value it reads elsewhere fails)
// ends the run there as failed, with its own words, and leaves no file; one
// that goes on prints as the plain hook does.
TEST_F(ColumnReportTest, APerRowStepThatFailsEndsTheRunAsFailedWithItsWords)
{
    std::unique_ptr<ViewReport> failing = placesReport(QStringLiteral("PO ŠIFRI"));
    // An empty string lets the run go on; any other text stops it and becomes the error the
    // controller reports. In code order 00003 is the third row, so 00004 is not reached.
    failing->onRecordChecked([](ReportEngine &, const Row &row) {
        return row.value(QStringLiteral("MES:SH_MESTA")).toString().trimmed() == QStringLiteral("00003")
                   ? QStringLiteral("Mesto 00003 nije pročitano.")
                   : QString();
    });
    const QString path = folder.filePath(QStringLiteral("failed.pdf"));
    PdfReportWriter pdf;
    pdf.setFileName(path);
    EXPECT_EQ(failing->runTo(pdf), ReportOutcome::Failed);
    EXPECT_EQ(failing->controller().errorString(), QStringLiteral("Mesto 00003 nije pročitano."));
    EXPECT_EQ(failing->controller().rowsRead(), 3);   // nothing read after the failed row
    // The path lies in the fixture's temporary folder and is used by no other step, so a file
    // found here could only be what the failed run left behind.
    EXPECT_FALSE(QFile::exists(path));

    std::unique_ptr<ViewReport> going = placesReport(QStringLiteral("PO NAZIVU"));
    // The expected text is the one of the plain run with its numbered rows, so the onRecord() hook
    // that placesReport() installed has to keep working beside the checked step.
    going->onRecordChecked([](ReportEngine &, const Row &) { return QString(); });
    report::testing::expectMatchesData(render(*going), QStringLiteral("column_places.txt"));
}

TEST_F(ColumnReportTest, RulesStandLeftOfEachTitledColumnInTheHeaderAndTheRows)
{
    // The third column has no title and so gets no rule: it shares the space of B. The line break
    // before "C" still counts as a title.
    const QList<Column> columns{{.title = QStringLiteral("A"), .x = 0}, {.title = QStringLiteral("B"), .x = 20},
                                {.title = QString(), .x = 30}, {.title = QStringLiteral("\nC"), .x = 50}};
    // A rule stands `gap` to the left of its column, 0.5 mm when nothing is given: the columns at
    // 20 and 50 have theirs at 19.5 and 49.5, with a gap of 1 at 19 and 49. `last` adds one at the
    // full width, 90. A header whose top and bottom are equal has no height to rule.
    const struct { const char *what; ColumnRules rules; QList<double> header, rows; } cases[] = {
        {"none declared", {}, {}, {}},
        {"header only, between the columns", {.width = 90, .headerTop = 10, .headerBottom = 20}, {19.5, 49.5}, {}},
        // The first column at 0 has its rule at 0, where the lines across
        // start: a gap left of it would stand in the sheet's margin.
        {"before the first and after the last", {.width = 90, .headerTop = 10, .headerBottom = 20, .rows = true, .gap = 1, .first = true, .last = true},
         {0, 19, 49, 90}, {0, 19, 49, 90}},
        {"rows only", {.width = 90, .rows = true, .gap = 0}, {}, {20, 50}},
        {"an empty span in the header", {.width = 90, .headerTop = 20, .headerBottom = 20}, {}, {}},
    };
    for (const auto &c : cases) {
        // The definition is kept in a variable because find() returns a pointer to one of its
        // bands.
        const ReportDefinition def = ColumnReport{.columns = columns, .detailHeight = 6, .rules = c.rules}.definition();
        EXPECT_EQ(verticalRules(*def.find(BandKind::PageHeader)), c.header) << c.what;
        EXPECT_EQ(verticalRules(*def.find(BandKind::Detail)), c.rows) << c.what;
    }

    const ReportDefinition def = ruledPlaces().definition();
    for (const Item &rule : def.find(BandKind::Detail)->items)
        if (rule.kind == ItemKind::Line) {
            EXPECT_EQ(rule.line_, QLineF(0, 5, 80, 5));   // the line under every row, and no rules through it
        }
    const Band *header = def.find(BandKind::PageHeader);
    // From the columns at 0, 10 and 25 less the gap of 0.5, with the first kept at 0, and the
    // closing one at the width of 80. The untitled column at 32 adds none.
    EXPECT_EQ(verticalRules(*header), (QList<double>{0, 9.5, 24.5, 80}));
    for (const Item &rule : header->items)
        if (rule.kind == ItemKind::Line && rule.line_.x1() == rule.line_.x2()) {
            // The two ends are put in a point merely to compare them as one value.
            EXPECT_EQ(QPointF(rule.line_.y1(), rule.line_.y2()), QPointF(12, 24)) << "from the first line across to the second";
        }
}

TEST(ColumnsSideBySide, EachFollowsTheWidthOfTheOneBeforeAndAColumnWithoutATitleStandsStraightAfterIt)
{
    // The start is 10 and the gap 1, and the x of 99 given to A is overwritten. B stands at 10 +
    // 12 + 1 = 23; the untitled column takes no gap and stands at 23 + 8 = 31; C follows at 31 +
    // 15 + 1 = 47; D at 47 + 0 + 1 = 48, as a width of 0 still gets its gap.
    const QList<Column> placed = sideBySide({{.title = QStringLiteral("A"), .x = 99, .width = 12},
                                             {.title = QStringLiteral("B"), .width = 8},
                                             {.title = QString(), .width = 15},
                                             {.title = QStringLiteral("C"), .width = 0},
                                             {.title = QStringLiteral("D"), .width = 5}},
                                            1, 10);
    QList<double> xs;
    for (const Column &c : placed)
        xs << c.x;
    EXPECT_EQ(xs, (QList<double>{10, 23, 31, 47, 48}));
    EXPECT_TRUE(sideBySide({}, 1).isEmpty());
}

TEST_F(ColumnReportTest, TitlesTakeTheColumnsWidthAlignmentAndTypeWhenTheColumnSaysSo)
{
    const ReportDefinition def = ruledPlaces().definition();
    QList<const Item *> titles;
    // The height of 14 picks out the column titles: the report's own title is at 6. Three are
    // found for four columns, since the untitled one makes no item. The pointers lead into `def`,
    // which has to outlive them.
    for (const Item &item : def.find(BandKind::PageHeader)->items)
        if (item.kind == ItemKind::Text && item.rect.y() == 14)
            titles << &item;
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0]->align_, Align::Center);
    EXPECT_DOUBLE_EQ(titles[0]->rect.width(), 8);
    EXPECT_EQ(titles[1]->align_, Align::Right);
    EXPECT_DOUBLE_EQ(titles[1]->rect.width(), 14);
    EXPECT_DOUBLE_EQ(titles[1]->font_.points, 6);
    EXPECT_DOUBLE_EQ(titles[0]->font_.points, 8);   // the report's title font
    // This column does have a width of 6, but it applies to the title only when an alignment is
    // given.
    EXPECT_DOUBLE_EQ(titles[2]->rect.width(), 0);   // no alignment asked: the text's own width
    EXPECT_EQ(titles[2]->align_, Align::Left);
}

TEST_F(ColumnReportTest, TheClosingBandHoldsTheCountItsItemsAndTheTotalsUnderTheirColumns)
{
    const ReportDefinition def = ruledPlaces().definition();
    const Band *closing = def.find(BandKind::ReportFooter);
    ASSERT_TRUE(closing);
    EXPECT_DOUBLE_EQ(closing->height, 16);
    QList<const Item *> totals;
    // The signature and the line above also belong to this band, so the totals are picked by kind.
    // They come in the order of the declaration, with the count text's own total first.
    for (const Item &item : closing->items)
        if (item.kind == ItemKind::Total)
            totals << &item;
    ASSERT_EQ(totals.size(), 3);   // the count's, then the two columns'
    EXPECT_EQ(totals[1]->textOrField, QStringLiteral("RB"));
    // The column names a picture for its total, which takes the place of its own @n3; x and width
    // are the column's, and the height in the band comes from totalY.
    EXPECT_EQ(totals[1]->picture, QStringLiteral("@n4"));
    EXPECT_EQ(totals[1]->align_, Align::Right);
    EXPECT_EQ(totals[1]->rect.topLeft(), QPointF(0, 1));
    EXPECT_DOUBLE_EQ(totals[1]->rect.width(), 8);
    EXPECT_EQ(totals[2]->picture, QStringLiteral("@s5"));   // the column's own picture
    EXPECT_EQ(totals[2]->align_, Align::Left);

    // Only one band closes a report: the count alone keeps its line of 8 mm, and a
    // list that declares none has no closing band.
    EXPECT_DOUBLE_EQ(placesColumns().definition().find(BandKind::ReportFooter)->height, 8);
    // Neither a count text nor a total nor a closing item is declared, so find() gives null.
    EXPECT_EQ(ColumnReport{.columns = {{.title = QStringLiteral("A")}}}.definition().find(BandKind::ReportFooter), nullptr);

    std::unique_ptr<ViewReport> print = placesReport(QStringLiteral("PO ŠIFRI"), QString(), ruledPlaces());
    report::testing::expectMatchesData(render(*print), QStringLiteral("column_ruled_places.txt"));
}

// The page footer's stamps: the fixed one in day.month.year and hours:minutes
// whatever the desktop, the short one in the desktop's short formats; both
// with the page number where asked.
TEST(DateTimeFooters, StampTheDayAndTimeFixedOrInTheDesktopsFormats)
{
    // Keeps the default locale as it was, since setDefault() below acts on the whole process and
    // would change the formats of tests that run later.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    const QDate day(2025, 1, 20);
    const QTime time(9, 30);
    // Labels and stamps are both read from the same member, so one list shows their texts and
    // their order together.
    const auto texts = [](const QList<Item> &items) {
        QStringList out;
        for (const Item &item : items)
            out << item.textOrField;
        return out;
    };
    const QList<Item> fixed = dateTimeFooter(core::dayNumber(day), time);
    const QList<Item> desktop = shortDateTimeFooter(core::dayNumber(day), time, 170, QStringLiteral("@pPage <<#p"));
    // Four texts are compared: two labels, each followed by its stamp. The page number is the
    // fifth item and is checked by its picture instead.
    EXPECT_EQ(texts(fixed).mid(0, 4), (QStringList{QStringLiteral("Date:"), QStringLiteral("20.01.2025"),
                                                   QStringLiteral("Time:"), QStringLiteral("09:30")}));
    // Formatted with the default locale set above, so the expected text follows whatever short
    // format that locale has.
    EXPECT_EQ(texts(desktop).mid(0, 4), (QStringList{QStringLiteral("Date:"), QLocale().toString(day, QLocale::ShortFormat),
                                                     QStringLiteral("Time:"), QLocale().toString(time, QLocale::ShortFormat)}));
    ASSERT_EQ(desktop.size(), 5);
    EXPECT_EQ(desktop.last().picture, QStringLiteral("@pPage <<#p"));
    // The third argument is where the page number starts, in millimetres from the left.
    EXPECT_DOUBLE_EQ(desktop.last().rect.left(), 170);
    EXPECT_EQ(fixed.last().picture, QStringLiteral("@n3"));
    // The long date has "Time:" right of all it takes.
    const QList<Item> long_ = longDateTimeFooter(core::dayNumber(QDate(2025, 9, 29)), time, 262);
    // Only the date is long; the time keeps the fixed form of hours and minutes.
    EXPECT_EQ(texts(long_).mid(0, 4), (QStringList{QStringLiteral("Date:"), QLocale().toString(QDate(2025, 9, 29), QLocale::LongFormat),
                                                   QStringLiteral("Time:"), QStringLiteral("09:30")}));
    // Item 2 is the "Time:" label. A weekday and a month written out need more room than
    // "20.01.2025", so it has to stand over 25 mm further right than in the fixed footer.
    EXPECT_GT(long_.at(2).rect.left(), fixed.at(2).rect.left() + 25);
    QLocale::setDefault(saved);
}

} // namespace
