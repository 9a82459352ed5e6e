#pragma once
// The rows of a list window: a grid over a data::View that holds only the
// pages around what is shown. Scrolling past either end reads the next page
// by key (keyset paging), so a list over a million rows opens and scrolls as
// fast as one over a hundred; a locator or a saved row repositions the view
// with one keyed read. Counting is left to the database.
//
// A procedure overrides the named operations where it differs:
//   refreshFromView()  after the rows were read anew (totals, buttons)
//   reloadRows()       reads the rows around a position
//   refreshOrder()     gives the view the current order and filter
//   fillRow()          the shown texts, icons and colours of one row
//   switchOrder()      another tab (sort order) was chosen
//   onNewSelection()   another row became the current one

#include "listdeclaration.h"

#include "platform/data/filterexpression.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <deque>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QTableView;

namespace data { class Session; }

namespace ui {

namespace Internal { class ListRows; }

// One row as the grid shows it. The list keeps the rows' values apart from
// the rest of them, packed together, so that a page read writes only the
// values and a row never shown is never touched; a row is the list's own
// (it cannot be copied), and refers to its values where the list keeps them.
struct ListRow
{
    ListRow() = default;
    ListRow(const ListRow &) = delete;
    ListRow &operator=(const ListRow &) = delete;
    ListRow(ListRow &&) = default;
    ListRow &operator=(ListRow &&) = default;

    // The view's values (none for a row being inserted in place).
    const data::ViewRow &values() const { return *m_values; }

    QVariantList shown;         // per column, the value before its picture
    QStringList texts;          // per column, as shown
    RowColours colours;
    QList<RowColours> cells;    // per column, the cell's own colours (none when no column has any)
    bool isNew = false;         // a row being inserted in place
    bool filled = false;        // fillRow() has run (it runs when the row is first shown)

private:
    friend class Internal::ListRows;
    static const data::ViewRow kNoValues;
    const data::ViewRow *m_values = &kNoValues;
};

class RecordListView : public QObject
{
    Q_OBJECT
public:
    RecordListView(data::Session &session, const ListDeclaration &declaration, QObject *parent = nullptr);
    ~RecordListView() override;

    data::Session &session() const;
    const ListDeclaration &declaration() const;
    data::View &view() const;
    const data::FilterScope &scope() const;
    QTableView *table() const;          // the grid (made on first use; owned by its parent widget)
    QAbstractItemModel *model() const;

    // Opens the view and reads the first page (of the sort order chosen).
    data::Result open();

    // ---- order ----
    int order() const;                   // 0-based index into declaration().orders
    void setOrder(int index);            // calls switchOrder()
    // Header sorting: the columns clicked, in order (indices of declaration().columns,
    // negative for descending as -(index + 1)). An empty list restores the tab's order.
    void setHeaderOrder(const QList<int> &columns);
    QList<int> headerOrder() const;

    // ---- filters ----
    // The query (query-by-example); the fixed filter of the declaration always applies.
    void setQuery(const data::FilterExpression &query);
    data::FilterExpression query() const;
    // A "contains" locator's filter (set by the locator).
    void setLocatorFilter(const data::FilterExpression &filter);
    // Everything that filters the rows now: the fixed filter, the query, the locator's.
    data::FilterExpression filter() const;

    // ---- rows and position ----
    int rowCount() const;                // rows held now (not the whole view)
    bool isEmpty() const;
    // A row held now, filled (fillRow) on first use.
    const ListRow *row(int index) const;
    int currentIndex() const;            // -1 when none
    const ListRow *current() const;
    void setCurrentIndex(int index);
    bool atStart() const;
    bool atEnd() const;
    // The row count of the filtered view, counted by the database at the last refill
    // (declaration().countRows), else -1. A count that failed leaves the one before.
    qint64 totalRows() const;
    // A declared total at the last refill (ListDeclaration::total): qint64 or
    // core::Decimal; invalid when unknown or while totals are off. Totals that
    // could not be read leave those before.
    QVariant total(const QString &name) const;
    // Totals are computed at each refill while enabled (the default); a TOTAL
    // bar on demand turns them on with its box.
    void setTotalsEnabled(bool enabled);
    bool totalsEnabled() const;

    // Reads the rows again and stays on the current row (or the next one).
    void refresh();
    // Reads the rows again positioned on the row in the record buffers (after a form).
    void refreshToBuffers();
    void first();
    void last();
    void pageDown();
    void pageUp();
    void nextRecord();
    void previousRecord();
    // Positions at the first row whose locator column is at or after `text`
    // (a "contains" locator filters instead). False when nothing was found.
    bool locate(const QString &text);
    // The value of the current order's locator column for a locator text (a
    // date or number read through the column's picture).
    QVariant locatorValue(const QString &text) const;
    // The order column the locator works on: 0 (the first), the order's
    // `locatorField` among them, -1 when there is none.
    int locatorColumn() const;

    // Reads the page after the last row held (before the first); the rows added.
    int fetchAfter();
    int fetchBefore();

    // Loads the current row into the session's record buffers, read again by
    // its key so that every field (memos too) is there. False when there is
    // none, or when it could not be read: then `read` (when given) holds why
    // (RecordNotFound: another station deleted it since the list read it).
    bool loadCurrent(data::Result *read = nullptr);

    // A column's value on a row (a field, a computed expression or a computed function).
    QVariant columnValue(int column, const data::ViewRow &row) const;

    // ---- edit in place ----
    // Starts a new row above the current one and edits its first editable column.
    void insertInPlace();
    // An edited cell (the text as typed); kept until the row is committed. The
    // text the cell shows, set again into it, changes nothing.
    bool setCellText(int row, int column, const QString &text);
    // Writes the edited row (insert or change through the relation manager). On a
    // failure the platform's message is shown and the edit is kept; false.
    bool commitEdit();
    void cancelEdit();
    bool isEditing() const;
    // A list opened to view (or without in-place editing) edits nothing.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // Primes the record buffer of a row inserted in place (after it was cleared).
    void setRecordPrimer(std::function<void()> primer);

    // ---- overridable operations ----
    virtual void refreshFromView();
    // Reads the rows at the first row at or after `positionValues` (values of
    // the current order's leading columns); empty values: from the first row.
    virtual void reloadRows(const QVariantList &positionValues);
    virtual void refreshOrder();
    virtual void fillRow(ListRow &row);
    virtual void switchOrder(int index);
    virtual void onNewSelection();

    // Values of the current order's columns for a row, and for the record buffers.
    QVariantList orderValues(const data::ViewRow &row) const;
    QVariantList bufferOrderValues() const;

    struct Private;

signals:
    void rowsReloaded();
    void currentChanged();
    void orderChanged(int index);
    // The totals were computed anew (or dropped).
    void totalsChanged();

private:
    // reloadRows() at `positionValues`, or at `positionRow`'s values of the
    // order columns (a row held, its values bound as read); neither: the first page.
    void reloadAround(const QVariantList *positionValues, const data::ViewRow *positionRow);
    // Holds `before` and `page` in place of the rows held and tells the grid
    // how: as rows changed (as many as held), as rows added at the end or
    // taken from it (the selection let go first, as a reset lets it go), or
    // as a reset (no rows, or a row typed into).
    enum class RowsTold { Changed, Resized, Reset };
    RowsTold replaceRows(std::vector<data::ViewRow> before, std::vector<data::ViewRow> page);
    // Makes the row `now` current after replaceRows, told as after a reset.
    void placeCurrent(int now, RowsTold told, int wasCurrent);
    void reorder();
    void scheduleTrim(bool dropFront);
    void trimRows();
    void computeTotals();
    friend class RecordListModel;
    std::unique_ptr<Private> d;
};

} // namespace ui
