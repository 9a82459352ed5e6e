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
//   d.column(krave::Trezor::Field::SHTREZORA);            // header and picture of the field
//   d.column(krave::Trezor::Field::NAZIV).picture = QStringLiteral("@s20");   // an override
//   d.queryFromColumns();                                  // the query form asks the columns
//   d.action({.name = "print", .text = "&ISPIS", .procedure = "IspisTrezor"});
//
// The builders return a reference to the element just added, for its finer
// points; set them right away (the next builder call may move it).
//
// With typed fields, table<R>() and join<R>() give a handle of their table,
// and a column or a join given through a handle takes that table's fields
// only: a field of another table does not compile. ListOf<Record> takes its
// own table's fields without a handle:
//
//   ui::ListOf<krave::MESTA> d;
//   const auto trezor = d.join<krave::Trezor>(J::LeftOuter, {{MESTA::F::SHTREZORA, Trezor::F::SHTREZORA}});
//   d.column(MESTA::F::NAZIV);
//   d.column(trezor, Trezor::F::NAZIV);
//
//   const auto treated = d.table<krave::LECENJE>();     // a plain declaration: its table's handle
//   const auto animal = d.join<krave::GRLA>(treated, J::Inner, {{LECENJE::F::IDG, GRLA::F::IDG}});
//   d.column(animal, GRLA::F::RASA);

#include "platform/data/tabledef.h"
#include "platform/data/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QIcon>

#include <functional>
#include <initializer_list>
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

// The colours of one row or cell (invalid colours keep the list's own).
struct RowColours
{
    QColor text = {};
    QColor background = {};
    QColor selectedText = {};
    QColor selectedBackground = {};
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
    QString tip{};             // the header's tool tip ("RAZLICITA RASA")
    // The colours of this column's cells, over the row's (invalid colours
    // keep the row's): a cell drawn apart from the rest of its row.
    std::function<RowColours(const RecordListView &list, const data::ViewRow &row)> colours{};
};

// What a list's own row writer is asked to do.
enum class RowWrite { Insert, Change, Delete };

struct ListSortOrder
{
    QString tab;               // "&1) Šifra"
    int key = -1;              // key of the primary table
    LocatorKind locator = LocatorKind::Incremental;
    // The locator on a later component of the key (a field of the primary
    // table): the components before it keep the current row's values, so a
    // list ranged on its key's first field (one animal's rows) locates on the
    // second. -1: the key's first component.
    int locatorField = -1;
    // A filter (in the filter language) that holds while this tab is current,
    // besides the declaration's fixed one; a header sort keeps it. Empty: none.
    QString filter{};
};

// A print, export or other action of the list: a button, and an entry of the
// pop-up menu. It receives the list's current query, to apply to its view.
struct ListAction
{
    // The button's object name (button(name)); empty: "action<n>". A name of
    // the list's own buttons ("view", "change", "delete") makes the action
    // take that button's place in button(), as a list with its own "&VIDI
    // GRLO" in place of the form's View wants; any other action needs a name
    // of its own, or hiding the list's button by name hides the action.
    QString name{};
    QString text{};            // "&ISPIS"
    // Called by name (on the list's session) when there is no `run`.
    QString procedure{};
    std::function<void(ListWindow &list, const data::FilterExpression &query)> run{};
    bool needsRows = true;     // disabled while the list is empty
    bool inMenu = true;        // an entry of the list's pop-up menu too
    bool withCurrentRow = false;   // the highlighted row is loaded into the record buffers first
    bool rereadAfter = true;   // the list reads its rows again afterwards
    bool besideView = false;   // the button stands right after "&View" (before "&Insert"), not after "&Delete"
    int menuOrder = 0;         // entries of the pop-up menu stand by this number, then as declared
    // Shown only while this holds (asked whenever the buttons are brought up to date).
    std::function<bool()> visible{};
    QString tooltip{};
    // Besides `needsRows`, enabled only while this holds (asked with `visible`).
    std::function<bool()> enabled{};
    QString menuText{};        // the pop-up menu's entry, when it is not the button's text
};

// A field of the query-by-example form.
struct QueryField
{
    QString title;             // "DATUM T"
    QString field;             // "SPE:DATUMT"
    QString picture;           // "@d5b"
};

// A total over the rows of the filtered view, computed by the database each
// time the list refills (read with RecordListView::total(name)): counts as
// qint64, sums of whole numbers as qint64, sums with decimals (a DECIMAL field,
// or `places` given) and averages as core::Decimal.
struct ListTotal
{
    enum Kind { Count, Sum, Average, CountDistinct };
    QString name;              // "UKGRLA"
    Kind kind = Count;
    QString expression;        // in the filter language ("ukdana", "GRL:SH_VLASNIKA"); none for Count
    QString where;             // only the rows that match it count ("GRL:STATUS <> 'I'")
    QString caption;           // its caption in the TOTAL bar ("Živih:"); empty: not in the bar, unless `bare`
    bool bare = false;         // in the TOTAL bar without a caption (a value after the one before)
    int places = -1;           // decimals of a sum or average; -1: the field's (0 for an expression)
    QString picture;           // formats it in the TOTAL bar; empty: the bar's picture
    QString underColumn;       // the header of the column it stands under, below the grid, without its
                               // caption; empty: in the TOTAL bar
};

// The TOTAL bar under the grid: a "TOTAL" box and the captioned totals beside
// it, counted only while the box is checked when `onDemand`.
struct ListTotalsBar
{
    bool shown = false;
    bool onDemand = true;
    QString picture;           // formats each value; empty: the bare number
    QString tooltip;           // of the box
    bool boxShown = true;      // false: the totals always stand, with no box (not on demand only)
};

// What runs before a list opens and what is undone when it closes: a dialog
// asked first (a period), a fill of work tables, the tables dropped at close.
struct ListPreparation
{
    QString ask;               // a procedure called first ("UnosPeriodaIns"); not completed: no list
    std::function<bool()> fill;   // false: the list does not open (the tables are dropped all the same)
    QList<const data::TableDef *> workTables;   // dropped when the window closes
};

// A table of a list's view, typed by its record: the list's own table (the
// handle table<R>() returns) or a joined one (the handle join<R>() returns).
// Columns and joins given through a handle take that table's fields only.
template<class Record>
struct ViewTable
{
    int index = 0;   // the view's table (0 = the list's own)
};

// One equality of a join: a field of the table joined from and the field of
// the joined table it matches.
template<class From, class To>
struct JoinOn
{
    data::FieldRef<From> from;
    data::FieldRef<To> to;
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
    // With no form, "&View" stands all the same and shows the highlighted row
    // as its columns show it, one "header: value" a line, read only; the list
    // stays open on that row (a picker still picks it).
    bool viewRow = false;
    bool deleteThroughForm = true;   // with a form, Delete calls it; else the list deletes
    // false: View, Insert, Change and Delete are not shown; the frame's toolbar
    // and the list's keys (Enter, Insert, Delete) still reach them.
    bool editButtonsShown = true;
    // false: the list's own "&View" is not shown (an action of the list's
    // stands for it); Enter and the frame's toolbar still view the row.
    bool viewButtonShown = true;
    // false: "&Select", "&Close" or "&Help" is not shown; the frame's toolbar
    // and the list's keys still reach it (Enter selects in a picker before it
    // would change or view the row, Esc closes). `selectCloseHelpShown`
    // false hides all three.
    bool selectButtonShown = true;
    bool closeButtonShown = true;
    bool helpButtonShown = true;
    bool selectCloseHelpShown = true;
    bool editInPlace = false;        // rows are inserted, changed and deleted in the grid
    bool headerSorting = false;      // a click on a column header sorts by it
    bool storeSortOrder = false;     // the chosen tab is kept in the INI file as "SortOrder"
    bool formatPerOrder = true;      // each sort order keeps a column layout of its own
    bool countRows = false;          // the database counts the rows when the list refills

    QString tip;                     // the grid's tool tip ("Browsing the SVINJE file"); empty: none
    QString selectTip;               // the tool tip of "&Select" ("Select the Record"); empty: none
    QString filter;                  // a fixed filter (a range) in the filter language
    QString queryFamily;             // saved queries' INI family; several lists may share one
    QList<QueryField> queryFields;
    QString queryButton = QStringLiteral("&UPIT");
    QString queryAfter;              // the query's button follows the action of this name; empty: after them all
    bool queryBeforeActions = false; // the query's button comes before every action (queryAfter unread)
    bool queryInMenu = true;         // the query is an entry of the pop-up menu too
    QList<ListAction> actions;
    QList<ListTotal> totals;
    ListTotalsBar totalsBar;
    ListPreparation preparation;

    std::function<RowColours(const RecordListView &list, const data::ViewRow &row)> rowColours;

    // Writes a row edited in place, or deletes the current row, when the rows
    // must go through a service (its rules, its transaction): the primary
    // table's record buffer holds the row (with the typed values); `stored` is
    // the row as it was read, joined tables too (null for a new row). An error
    // is shown, and an edit stays open. Empty: the relation manager writes.
    std::function<data::Result(RecordListView &list, RowWrite write, const data::ViewRow *stored)> writeRow;

    // Named values of the window for filters and computed columns.
    QList<QPair<QString, std::function<QVariant()>>> values;
    QList<QPair<QString, QString>> expressions;

    // ---- builders ----
    template<class Record> ViewTable<Record> table()
    {
        primary = &Record::def();
        return {0};
    }
    // Joins a table; returns its index in the view.
    int join(const data::TableDef &table, data::View::Join kind, const QList<QPair<int, int>> &on, int from = 0)
    {
        joins.push_back({&table, kind, on, from});
        return int(joins.size());
    }
    // Joins `Joined` to the table `from` stands for; the handle of the joined table.
    template<class Joined, class From>
    ViewTable<Joined> join(ViewTable<From> from, data::View::Join kind, std::initializer_list<JoinOn<From, Joined>> on)
    {
        QList<QPair<int, int>> pairs;
        for (const JoinOn<From, Joined> &o : on)
            pairs.append({o.from.index, o.to.index});
        return {join(Joined::def(), kind, pairs, from.index)};
    }
    // A column of a field; an empty header or picture is the field's own.
    ListColumn &column(const QString &header, int field, const QString &picture, int table = 0)
    {
        ListColumn c;
        c.header = header;
        c.field = field;
        c.picture = picture;
        c.table = table;
        fillFromField(c);
        columns.append(c);
        return columns.last();
    }
    // A column as its field declares it (header, picture); set what differs on the result.
    ListColumn &column(int field, int table = 0) { return column(QString(), field, QString(), table); }
    // A column of the table `table` stands for.
    template<class Record> ListColumn &column(ViewTable<Record> table, data::FieldRef<Record> field)
    {
        return column(QString(), field.index, QString(), table.index);
    }
    template<class Record>
    ListColumn &column(ViewTable<Record> table, const QString &header, data::FieldRef<Record> field,
                       const QString &picture)
    {
        return column(header, field.index, picture, table.index);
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
        ListAction a;
        a.text = text;
        a.run = std::move(run);
        actions.append(std::move(a));
        return actions.last();
    }
    ListAction &action(ListAction a)
    {
        actions.append(std::move(a));
        return actions.last();
    }
    ListTotal &total(const QString &name, ListTotal::Kind kind, const QString &expression = QString())
    {
        ListTotal t;
        t.name = name;
        t.kind = kind;
        t.expression = expression;
        totals.append(t);
        return totals.last();
    }
    // A total shown in the TOTAL bar.
    ListTotal &total(const QString &caption, ListTotal::Kind kind, const QString &expression, const QString &where)
    {
        ListTotal &t = total(caption, kind, expression);
        t.caption = caption;
        t.where = where;
        return t;
    }
    // The TOTAL bar over the captioned totals.
    void showTotals(const QString &picture = QString(), const QString &tooltip = QString(), bool onDemand = true)
    {
        totalsBar = {true, onDemand, picture, tooltip};
    }
    // "Ask, fill, drop at close" in one: see ListPreparation.
    void prepare(const QString &ask, std::function<bool()> fill, const QList<const data::TableDef *> &workTables = {})
    {
        preparation = {ask, std::move(fill), workTables};
    }
    void value(const QString &name, std::function<QVariant()> read) { values.append({name, std::move(read)}); }
    void expression(const QString &name, const QString &text) { expressions.append({name, text}); }
    void query(const QString &family, const QList<QueryField> &fields)
    {
        queryFamily = family;
        queryFields = fields;
    }
    // The query form asks every field column, with its header and picture.
    void queryFromColumns(const QString &family = QString());

private:
    void fillFromField(ListColumn &column) const;
};

// A list declaration over the table `Record` whose own columns take only that
// table's fields (see above).
template<class Record>
class ListOf : public ListDeclaration
{
public:
    ListOf() { table<Record>(); }

    // The list's own table.
    static constexpr ViewTable<Record> own() { return {0}; }

    using ListDeclaration::join;
    // Joins `Joined` to the list's own table.
    template<class Joined>
    ViewTable<Joined> join(data::View::Join kind, std::initializer_list<JoinOn<Record, Joined>> on)
    {
        return ListDeclaration::join<Joined>(own(), kind, on);
    }

    // A column of the list's own table; an empty header or picture is the field's own.
    ListColumn &column(data::FieldRef<Record> field) { return ListDeclaration::column(own(), field); }
    ListColumn &column(const QString &header, data::FieldRef<Record> field, const QString &picture)
    {
        return ListDeclaration::column(own(), header, field, picture);
    }
    // A column of a joined table.
    template<class Joined> ListColumn &column(ViewTable<Joined> table, data::FieldRef<Joined> field)
    {
        return ListDeclaration::column(table, field);
    }
    template<class Joined>
    ListColumn &column(ViewTable<Joined> table, const QString &header, data::FieldRef<Joined> field,
                       const QString &picture)
    {
        return ListDeclaration::column(table, header, field, picture);
    }
};

} // namespace ui
