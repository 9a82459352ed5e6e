#pragma once
// What the parts of the record list share: its private state, the grid's
// model and the page sizes. The list is kept in four files: the list itself
// (order, filters, totals, values), the model, paging and editing in place.

#include "recordlistview.h"

#include "platform/core/picture.h"
#include "platform/data/view.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QTableView>

#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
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

// The blocks of the rows' deque (a few rows each), kept when the rows in them
// are let go and given to the rows read next, so that a list paging on,
// which adds a page at one end and lets as many rows go at the other, makes
// and frees no block a page. Only blocks of the one size the deque makes for
// its rows are kept, and no more than a list holds many times over.
class RowBlocks
{
public:
    RowBlocks() = default;
    ~RowBlocks()
    {
        for (void *block : m_free)
            ::operator delete(block);
    }
    RowBlocks(const RowBlocks &) = delete;
    RowBlocks &operator=(const RowBlocks &) = delete;

    void *take(std::size_t bytes)
    {
        if (bytes == m_bytes && !m_free.empty()) {
            void *block = m_free.back();
            m_free.pop_back();
            return block;
        }
        return ::operator new(bytes);
    }
    void give(void *block, std::size_t bytes)
    {
        if (m_bytes == 0)
            m_bytes = bytes;
        if (bytes == m_bytes && m_free.size() < kKept)
            m_free.push_back(block);
        else
            ::operator delete(block);
    }

private:
    static constexpr std::size_t kKept = 1024;
    std::size_t m_bytes = 0;
    std::vector<void *> m_free;
};

// The rows' deque's allocator: its blocks of rows from the list's
// RowBlocks, the rest (its map of blocks) as std::allocator makes them.
template <class T>
struct RowAllocator
{
    using value_type = T;
    RowBlocks *blocks = nullptr;
    explicit RowAllocator(RowBlocks *b) : blocks(b) {}
    template <class U>
    RowAllocator(const RowAllocator<U> &other) : blocks(other.blocks)
    {
    }
    T *allocate(std::size_t n)
    {
        if constexpr (std::is_same_v<T, ListRow>)
            return static_cast<T *>(blocks->take(n * sizeof(T)));
        else
            return std::allocator<T>().allocate(n);
    }
    void deallocate(T *p, std::size_t n)
    {
        if constexpr (std::is_same_v<T, ListRow>)
            blocks->give(p, n * sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const RowAllocator<U> &other) const
    {
        return blocks == other.blocks;
    }
};

using Rows = std::deque<ListRow, RowAllocator<ListRow>>;

// The grid's delegate that shows a row's own selected colours.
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

private:
    RecordListView *m_list;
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

    // Before the rows, which give their blocks back to it.
    Internal::RowBlocks rowBlocks;
    Internal::Rows rows{Internal::RowAllocator<ListRow>(&rowBlocks)};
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
