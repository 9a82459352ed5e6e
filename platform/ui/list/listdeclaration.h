#pragma once
// What a list window states about itself, as data: its tables, columns, sort
// orders with their locators, form, buttons, query fields and named values.
// Everything else (tabs, locator, buttons and their requests, staying on the
// saved row, header sorting, list formats, query-by-example, the pop-up menu,
// the toolbar) is the list window's shared behaviour.
//
//   ui::ListDeclaration d;
//   d.title = QStringLiteral("OKRUZI");
//   d.table<krave::Trezor>();
//   d.form = QStringLiteral("UpdateTrezor");
//   d.headerSorting = true;
//   d.order(QStringLiteral("&1) Šifra"), krave::Trezor::Key::Po_ShTrezora);
//   d.order(QStringLiteral("&2) Naziv"), krave::Trezor::Key::Po_Nazivu, ui::LocatorKind::Step);
//   d.column(QStringLiteral("Sifra"), krave::Trezor::Field::SHTREZORA, QStringLiteral("@n03"));
//   d.column(QStringLiteral("Naziv"), krave::Trezor::Field::NAZIV, QStringLiteral("@s30"));
//
// The builders return a reference to the element just added, for its finer
// points; set them right away (the next builder call may move it).

#include "platform/data/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QIcon>

#include <functional>
#include <vector>

namespace data {
class FilterExpression;
struct TableDef;
}

namespace ui {

class ListWindow;
class RecordListView;

// How typing in the list moves it, per sort order.
enum class LocatorKind {
    None,
    Incremental,   // typed characters accumulate; the list moves to the first row at or after them
    Step,          // each character moves to the first row that begins with it
    Contains,      // the typed text filters the list to rows whose field contains it
};

struct ListColumn
{
    QString header;
    QString group;             // neighbouring columns of one group stand under a common header
    int table = 0;             // the view's table (0 = the primary table)
    int field = -1;            // a field of that table; -1 for a computed column
    QString expression;        // a computed column in the filter language ("ukdana")
    // A computed column in code (used when `expression` is empty and `field` is -1).
    std::function<QVariant(const RecordListView &list, const data::ViewRow &row)> value;
    QString picture;           // "@n3", "@d5b", "@s25"
    int width = 0;             // characters; 0: the picture's width
    Qt::Alignment alignment;   // 0: numbers and dates right, texts left
    std::function<QIcon(const QVariant &value)> icon;   // an icon column
    bool editable = true;      // edited in place (field columns of the primary table only)
};

struct ListSortOrder
{
    QString tab;               // "&1) Šifra"
    int key = -1;              // key of the primary table
    LocatorKind locator = LocatorKind::Incremental;
};

// A print, export or other action of the list: a button, repeated in the
// pop-up menu. It receives the list's current query, to apply to its view.
struct ListAction
{
    QString text;
    std::function<void(ListWindow &list, const data::FilterExpression &query)> run;
    bool needsRows = true;     // disabled while the list is empty
    bool inMenu = true;        // repeated in the list's pop-up menu
};

// A field of the query-by-example form.
struct QueryField
{
    QString title;             // "DATUM T"
    QString field;             // "SPE:DATUMT"
    QString picture;           // "@d5b"
};

// A total over the rows of the filtered view, computed by the database each
// time the list refills (read with RecordListView::total(name)).
struct ListTotal
{
    enum Kind { Count, Sum, Average };
    QString name;              // "UKGRLA"
    Kind kind = Count;
    QString expression;        // in the filter language ("ukdana"); none for Count
};

// The colours of one row (invalid colours keep the list's own).
struct RowColours
{
    QColor text;
    QColor background;
    QColor selectedText;
    QColor selectedBackground;
};

class ListDeclaration
{
public:
    struct Join
    {
        const data::TableDef *table = nullptr;
        data::View::Join kind = data::View::Join::Inner;
        QList<QPair<int, int>> on;   // (field of table `from`, field of the joined table)
        int from = 0;
    };

    QString title;
    const data::TableDef *primary = nullptr;
    std::vector<Join> joins;
    QList<ListColumn> columns;
    QList<ListSortOrder> orders;

    QString form;                    // the update procedure; empty: none
    bool deleteThroughForm = true;   // with a form, Delete calls it; else the list deletes
    bool editInPlace = false;        // rows are inserted, changed and deleted in the grid
    bool headerSorting = false;      // a click on a column header sorts by it
    bool storeSortOrder = false;     // the chosen tab is kept in the INI file as "SortOrder"
    bool formatPerOrder = true;      // each sort order keeps a column layout of its own
    bool countRows = false;          // the database counts the rows when the list refills

    QString filter;                  // a fixed filter (a range) in the filter language
    QString queryFamily;             // saved queries' INI family; several lists may share one
    QList<QueryField> queryFields;
    QString queryButton = QStringLiteral("&UPIT");
    QList<ListAction> actions;
    QList<ListTotal> totals;

    std::function<RowColours(const RecordListView &list, const data::ViewRow &row)> rowColours;

    // Named values of the window for filters and computed columns.
    QList<QPair<QString, std::function<QVariant()>>> values;
    QList<QPair<QString, QString>> expressions;

    // ---- builders ----
    template<class Record> void table() { primary = &Record::def(); }
    // Joins a table; returns its index in the view.
    int join(const data::TableDef &table, data::View::Join kind, const QList<QPair<int, int>> &on, int from = 0)
    {
        joins.push_back({&table, kind, on, from});
        return int(joins.size());
    }
    ListColumn &column(const QString &header, int field, const QString &picture, int table = 0)
    {
        ListColumn c;
        c.header = header;
        c.field = field;
        c.picture = picture;
        c.table = table;
        columns.append(c);
        return columns.last();
    }
    ListColumn &computed(const QString &header, const QString &expression, const QString &picture)
    {
        ListColumn c;
        c.header = header;
        c.expression = expression;
        c.picture = picture;
        c.editable = false;
        columns.append(c);
        return columns.last();
    }
    ListSortOrder &order(const QString &tab, int key, LocatorKind locator = LocatorKind::Incremental)
    {
        orders.append({tab, key, locator});
        return orders.last();
    }
    ListAction &action(const QString &text, std::function<void(ListWindow &, const data::FilterExpression &)> run)
    {
        actions.append({text, std::move(run), true, true});
        return actions.last();
    }
    ListTotal &total(const QString &name, ListTotal::Kind kind, const QString &expression = QString())
    {
        totals.append({name, kind, expression});
        return totals.last();
    }
    void value(const QString &name, std::function<QVariant()> read) { values.append({name, std::move(read)}); }
    void expression(const QString &name, const QString &text) { expressions.append({name, text}); }
    void query(const QString &family, const QList<QueryField> &fields)
    {
        queryFamily = family;
        queryFields = fields;
    }
};

} // namespace ui
