#pragma once
// A list printed in columns, declared in one place: paper, the page header's
// title and lines, the columns (place, title, field, picture), the orders it
// can be read in, an optional count of the rows at the end and the page
// footer.
//
//     ColumnReport r{.name = "IspisRemarkiranih",
//                    .header = {Item::text(0, 0, firm), titleText(80, 10, "SPISAK REMARKIRANIH GRLA")},
//                    .columns = {{.title = "STARI ID", .field = "ID1", .picture = "@s13", .x = 0},
//                                {.title = "DATUM", .field = "DATUM", .picture = "@D5", .x = 60}},
//                    .orders = {{"PO PRVOM CSu", {}, {{0, REMARK::Field::ID1}}},
//                               {"PO DATUMU", {}, {{0, REMARK::Field::DATUM}}}}};
//     ViewReport print(session, REMARK::def(), r.definition());
//     r.applyOrder(print.view(), chosen);
//
// Column titles start at `titleY`; a title with "\n" prints each line
// `titleLineHeight` lower (an empty line prints nothing). A field with a width
// and a number picture is right-aligned in it unless the column says otherwise.
// `rules` draws the lines between the columns and across the titles and rows;
// the closing band prints `closing` and each column's total at the end.

#include "platform/data/view.h"
#include "platform/report/columns.h"
#include "platform/report/reportdefinition.h"

#include <QtCore/QMarginsF>
#include <QtCore/QTime>

namespace report {

// An order a report may be read in, under the name the user chooses it by:
// a key of the primary table, or columns of the view (table, field, descending).
struct ReportOrder
{
    QString name = QString();
    int key = -1;
    QList<data::View::OrderColumn> columns = {};
};

// The title of a list: 12 points, bold.
Item titleText(double x, double y, const QString &text);
// The page footer of most lists: a label ("Strana", "Page") and the page number.
QList<Item> pageNumberFooter(const QString &label = QStringLiteral("Strana"), double numberX = 12,
                             const QString &picture = QStringLiteral("@n3"));
// "Date:" and `today` (@d6.), "Time:" and `now` (HH:mm), the page number at
// the right in `picture` ("@pPage <<#p" for "Page   7").
QList<Item> dateTimeFooter(qint32 today, QTime now, double numberX = 180, const QString &picture = QStringLiteral("@n3"));
// The same footer with `today` and `now` in the desktop's short date and time
// formats (@D17, @T7).
QList<Item> shortDateTimeFooter(qint32 today, QTime now, double numberX = 180,
                                const QString &picture = QStringLiteral("@n3"));
// The same footer with `today` in the desktop's long date format (@D18),
// "Time:" moved right to leave it room, `now` as HH:mm.
QList<Item> longDateTimeFooter(qint32 today, QTime now, double numberX = 180,
                               const QString &picture = QStringLiteral("@n3"));

// The lines of a ruled list. Each column gets a rule `gap` mm left of its x,
// but for the first (unless `first`) and for a column without a title, which
// goes on under the title of the column before it (one title over two columns).
//
//     .rules = {.width = 275, .headerLines = {22, 38}, .headerTop = 22, .headerBottom = 38,
//               .rowLines = {5.5}, .first = true}
struct ColumnRules
{
    double width = 0;               // the lines across run from 0 to here; `last` rules here
    QList<double> headerLines = {}; // lines across the page header at these heights
    double headerTop = 0;           // the columns' rules in the page header run from here
    double headerBottom = 0;        // to here (none when not below `headerTop`)
    bool rows = false;              // the columns' rules run through every detail row too
    QList<double> rowLines = {};    // lines across every detail row at these heights
    double gap = 0.5;
    bool first = false;             // the first column is ruled before it too
    bool last = false;              // a rule at `width` closes the columns
    double pen = 0.2;               // mm
};

struct ColumnReport
{
    QString name = QString(); // the procedure's name; the PDF's too
    QString title = QString(); // the print job's and the preview's (empty: the name)
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(6, 6, 6, 6);

    double headerHeight = 26;
    QList<Item> header = {}; // the title and the lines above the column titles
    double titleY = 21;
    double titleLineHeight = 5;
    FontSpec titleFont = FontSpec();
    QList<Column> columns = {};
    double detailHeight = 5;
    double detailY = 0;
    ColumnRules rules = {};

    // Not empty: a closing line with this text and the number of rows at `countX`.
    QString countText = QString();
    double countX = 45;
    QString countPicture = QStringLiteral("@n7");

    // The closing band at the end of the report: the count's line, these items
    // (texts, lines, signatures) and the columns' totals at `totalY`. It is
    // printed when any of the three is declared.
    double closingHeight = 8;
    QList<Item> closing = {};
    double totalY = 2;

    double footerHeight = 8;
    QList<Item> footer = pageNumberFooter();

    QList<ReportOrder> orders = {};

    ReportDefinition definition() const;

    QStringList orderNames() const;
    // Orders `view` by the order named `name` (upper and lower case alike); by
    // the first order when none has that name; unchanged when there are none.
    void applyOrder(data::View &view, const QString &name) const;
};

} // namespace report
