#pragma once
// What the parts of the record list share: its private state, the grid's
// model and the page sizes. The list is kept in four files: the list itself
// (order, filters, totals, values), the model, paging and editing in place.

#include "listrows.h"
#include "recordlistview.h"

#include "platform/core/picture.h"
#include "platform/data/view.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QTableView>

#include <memory>
#include <vector>

class QPalette;
class QStyledItemDelegate;
class QTimer;

namespace data {
class TableAccess;
struct TableDef;
}

namespace ui {

namespace Internal {

constexpr int kPage = 100;        // rows read at a time
constexpr int kMaxRows = 1000;    // rows held at most; the far end is let go

// A cell's colours: its column's where it has them, else its row's.
RowColours cellColours(const ListRow &row, int column);
// The grid's delegate that shows a row's (or a cell's) own selected colours.
QStyledItemDelegate *rowColourDelegate(RecordListView *list, QObject *parent);
// The selected text's colour, made readable on the selection's background.
void keepSelectedTextReadable(QPalette &palette);

// What the user is told when the rows could not be read: what happened and
// what to do in Serbian, then the engine's words.
data::PlatformMessage readFailureMessage(const data::Result &failure);

} // namespace Internal

// The grid's model: the rows held by the list, read further at either end.
class RecordListModel : public QAbstractTableModel
{
public:
    explicit RecordListModel(RecordListView *list) : QAbstractTableModel(list), m_list(list) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void beginInsert(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
    void endRemove() { endRemoveRows(); }
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }
    // The row a cell editor is open on (-1: none), shown as edited.
    void setEditorRow(int row);

private:
    // A row typed into, inserted or with a cell editor open, of a list edited in place.
    bool shownAsEdited(int row) const;

    RecordListView *m_list;
    int m_editorRow = -1;
};

struct RecordListView::Private
{
    data::Session *session = nullptr;
    ListDeclaration decl;
    data::FilterScope scope;
    std::unique_ptr<data::View> view;
    // The tab whose key orders `view` (-1: a header order), and the views
    // of the tabs left, by tab, kept open for their return.
    int viewTab = -1;
    std::vector<std::unique_ptr<data::View>> tabViews;
    QPointer<QTableView> table;
    RecordListModel *model = nullptr;

    Internal::ListRows rows;
    // The rows a read on hands over from the view (View::next) to the ring.
    data::TakenRows taken;
    bool atStart = true;
    bool atEnd = true;
    bool opened = false;
    bool trimPending = false;
    // The rows were read anew and their current row is being placed in a
    // grid not shown: the grid asks for no further rows meanwhile.
    bool placingUnshown = false;
    // The trim's zero timer, made at the first trim: it runs when the event
    // loop next turns, as a posted call would, without waking the loop (a
    // posted call wrote to the loop's wake-up descriptor at every page read).
    QTimer *trimTimer = nullptr;
    // Which end the pending trim takes rows from: away from the last rows read.
    bool trimFront = false;
    qint64 total = -1;

    int order = 0;
    QList<int> headerOrder;
    // The current order's columns (table, field), the primary key appended, as the view orders.
    QList<QPair<int, int>> orderColumns;

    data::FilterExpression fixedFilter;
    QList<data::FilterExpression> orderFilters;   // per sort order; empty when it has none
    data::FilterExpression query;
    data::FilterExpression locatorFilter;
    QHash<QString, QVariant> totals;
    bool totalsEnabled = true;

    QList<core::Picture> pictures;
    QList<data::FilterExpression> computed;   // per column; empty when not an expression

    bool readOnly = false;
    std::function<void()> primer;
    int editRow = -1;
    bool editNew = false;
    QMap<int, QString> pending;
    // A failed read was told and no read has worked since: the scrolling
    // that asks again and again tells it once.
    bool readFailureTold = false;

    const data::TableDef &tableDef(int t) const { return t == 0 ? *decl.primary : *decl.joins[size_t(t - 1)].table; }
    // The picture of the (last) column that shows a view table's field; invalid when none does.
    core::Picture pictureOf(int table, int field) const;
    data::TableAccess &primaryAccess() const;
    // The row held at `index` as read, not filled (its texts may be missing); nullptr when none.
    const ListRow *held(int index) const
    {
        return index >= 0 && index < int(rows.size()) ? &rows[size_t(index)] : nullptr;
    }
    const data::FilterExpression &orderFilter() const { return orderFilters[order]; }

    // A read's outcome: a failure is shown (once until a read works again),
    // a read that worked lets the next failure be told. An end of the rows
    // (RecordNotFound) is no failure. True when the read worked.
    bool readWorked(const data::Result &r);
};

} // namespace ui
