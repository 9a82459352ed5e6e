// Paging: the rows held around what is shown, read a page at a time by key
// at either end, and the moves of the current row.

#include "recordlistview_p.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <cstdlib>
#include <utility>
#include <vector>

namespace ui {

using Internal::kMaxRows;
using Internal::kPage;

namespace {

// Whether `row` holds `anchor`'s values in the order columns: at once when
// it is the anchor's own read (a copy of the row the view's page holds),
// else compared column by column, the first that differs ending the
// comparison.
bool hasOrderValues(const data::View &view, const QList<QPair<int, int>> &columns, const data::ViewRow &row,
                    const data::ViewRow &anchor)
{
    if (row.values.isSameRead(anchor.values))
        return true;
    for (const auto &[table, field] : columns) {
        if (view.value(row, table, field) != view.value(anchor, table, field))
            return false;
    }
    return true;
}

// The rows a trim lets go free a page or two of the database's blocks at
// once, and many small blocks of the grid's with them. The GNU C library
// keeps blocks let go unsorted, and small ones on lists of their own, until
// a larger block is asked for: that would be the next page read's first
// request, while the user waits for the page. A block of that size asked
// for and let go here, after the trim, sorts and merges them beforehand.
void settleFreedBlocks()
{
    void *volatile block = std::malloc(4000);
    std::free(block);
}

// Reads a page next to `anchor` (after it, or before it), keyed on the
// anchor's order values, bound as its page holds them; when the view's page
// already ends at the anchor, it continues from there without the keyed
// read (`*fromAnchor` is then true: the page holds only rows past the
// anchor's own values). `*from` is where the new rows begin in the view's
// page: a page read on from the anchor itself starts with it. Read on
// forward from the view's page, the rows read go to `*taken` when given
// (see View::next).
data::Result readBeside(data::View &view, const QList<QPair<int, int>> &columns, const data::ViewRow &anchor,
                        bool forward, int *from, bool *fromAnchor, data::TakenRows *taken = nullptr)
{
    *from = 0;
    *fromAnchor = false;
    const auto isAnchor = [&](const data::ViewRow &row) { return hasOrderValues(view, columns, row, anchor); };
    const auto &page = view.page();
    if (!page.empty() && isAnchor(forward ? page.back() : page.front())) {
        *fromAnchor = true;
        return forward ? (taken ? view.next(kPage, taken) : view.next(kPage)) : view.previous(kPage);
    }
    const int keyColumns = int(columns.size());
    if (forward) {
        // The anchor and the page after it in one read.
        data::Result r = view.locate(anchor, keyColumns, kPage + 1);
        if (!r)
            return r;
        if (view.page().empty())
            return data::Result(data::Error(data::RecordNotFound, QStringLiteral("No more rows.")));
        if (!isAnchor(view.page().front()))
            return view.locate(anchor, keyColumns, kPage);   // the anchor is gone: its successor starts the page
        if (view.page().size() == 1)
            return data::Result(data::Error(data::RecordNotFound, QStringLiteral("No more rows.")));
        *from = 1;
        return r;
    }
    data::Result r = view.locate(anchor, keyColumns, 1);
    if (!r)
        return r;
    if (view.page().empty())
        return view.last(kPage);
    return view.previous(kPage);
}

// The rows before the first row held, in the order they are shown, read
// by key; none when the list already starts at the view's first row
// (`atStart` is then set).
std::vector<data::ViewRow> readBefore(RecordListView::Private &d, const data::ViewRow &anchor)
{
    std::vector<data::ViewRow> rows;
    int from = 0;
    bool fromAnchor = false;
    data::Result r = readBeside(*d.view, d.orderColumns, anchor, false, &from, &fromAnchor);
    if (!d.readWorked(r))
        return rows;   // told; the rows before are read again when asked for
    if (!r || d.view->page().empty()) {
        d.atStart = true;
        return rows;
    }
    const auto &page = d.view->page();
    if (fromAnchor) {
        // Read on from the anchor's own row: every row lies before it.
        rows = page;
    } else {
        // A page read with last() (the anchor was gone) may reach the anchor's successors.
        for (const auto &row : page) {
            if (hasOrderValues(*d.view, d.orderColumns, row, anchor))
                break;
            rows.push_back(row);
        }
    }
    if (rows.empty())
        d.atStart = true;
    else
        d.atStart = d.view->atStart();
    return rows;
}

// The rows before the view's page, which starts at the row they are read
// before (a locate's page): read on from that row itself, as readBefore()
// reads on from an anchor the page starts at, without the anchor's values
// made and compared with the row they were made from. The page's own rows
// go to `*page` (they are not copied) when rows before them were read.
std::vector<data::ViewRow> readBeforePage(RecordListView::Private &d, std::vector<data::ViewRow> *page)
{
    std::vector<data::ViewRow> rows;
    data::Result r = d.view->previous(kPage, page);
    if (!d.readWorked(r))
        return rows;   // told; the rows before are read again when asked for
    if (!r || d.view->page().empty()) {
        d.atStart = true;
        return rows;
    }
    rows = d.view->page();
    d.atStart = d.view->atStart();
    return rows;
}

} // namespace

int RecordListView::rowCount() const { return int(d->rows.size()); }
bool RecordListView::isEmpty() const { return d->rows.empty(); }

// Rows are filled (texts, colours) when first shown or asked for: a page
// read costs the query, and only the rows on screen are formatted.
const ListRow *RecordListView::row(int index) const
{
    if (index < 0 || index >= int(d->rows.size()))
        return nullptr;
    ListRow &r = d->rows[size_t(index)];
    if (!r.filled) {
        r.filled = true;
        const_cast<RecordListView *>(this)->fillRow(r);
    }
    return &r;
}

int RecordListView::currentIndex() const
{
    if (!d->table || !d->table->selectionModel())
        return -1;
    const QModelIndex i = d->table->selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}

const ListRow *RecordListView::current() const { return row(currentIndex()); }

void RecordListView::setCurrentIndex(int index)
{
    QTableView *t = table();
    if (index < 0 || index >= rowCount())
        return;
    const QModelIndex i = d->model->index(index, qMax(0, t->currentIndex().column()));
    t->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    t->scrollTo(i);
}

bool RecordListView::atStart() const { return d->atStart; }
bool RecordListView::atEnd() const { return d->atEnd; }
qint64 RecordListView::totalRows() const { return d->total; }

QVariantList RecordListView::orderValues(const data::ViewRow &row) const
{
    QVariantList values;
    for (const auto &c : d->orderColumns)
        values << d->view->value(row, c.first, c.second);
    return values;
}

QVariantList RecordListView::bufferOrderValues() const
{
    QVariantList values;
    for (const auto &c : d->orderColumns)
        values << d->session->access(d->tableDef(c.first)).sqlValue(c.second);
    return values;
}


namespace {

// The rows held become `before` and then `page`, in the order they are
// shown. The rows already held are refilled in place, so that a list read
// again at the same size makes and lets go of no row; the rows added are
// made empty and only take their values. A row held that was never shown
// nor typed into holds nothing but its values (its texts, values shown and
// colours are made by fillRow, which marks it filled), so only those are
// replaced.
void holdRows(Internal::ListRows &rows, std::vector<data::ViewRow> before, std::vector<data::ViewRow> page)
{
    rows.resize(before.size() + page.size());
    size_t at = 0;
    for (data::ViewRow &values : before)
        rows.refill(at++, std::move(values));
    for (data::ViewRow &values : page)
        rows.refill(at++, std::move(values));
}

} // namespace

RecordListView::RowsTold RecordListView::replaceRows(std::vector<data::ViewRow> before, std::vector<data::ViewRow> page)
{
    const int held = int(d->rows.size());
    const int count = int(before.size() + page.size());
    const int columns = d->model->columnCount();
    if (count == 0 || d->editRow >= 0 || columns == 0) {
        d->model->beginReset();
        holdRows(d->rows, std::move(before), std::move(page));
        d->model->endReset();
        return RowsTold::Reset;
    }
    if (count == held) {
        holdRows(d->rows, std::move(before), std::move(page));
        emit d->model->dataChanged(d->model->index(0, 0), d->model->index(count - 1, columns - 1));
        return RowsTold::Changed;
    }
    if (d->table)
        d->table->selectionModel()->reset();
    if (count > held)
        d->model->beginInsert(held, count - 1);
    else
        d->model->beginRemove(count, held - 1);
    holdRows(d->rows, std::move(before), std::move(page));
    if (count > held)
        d->model->endInsert();
    else
        d->model->endRemove();
    const int kept = qMin(held, count);
    if (kept > 0)
        emit d->model->dataChanged(d->model->index(0, 0), d->model->index(kept - 1, columns - 1));
    return RowsTold::Resized;
}

// Makes the row `now` current after the rows were replaced, and tells it as
// a reset would have it told, in the first column, even where the row stays
// at its place.
void RecordListView::placeCurrent(int now, RowsTold told, int wasCurrent)
{
    QTableView *t = table();
    if (told == RowsTold::Changed) {
        const QModelIndex i = d->model->index(now, 0);
        t->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        t->scrollTo(i);
        if (now == wasCurrent) {
            onNewSelection();
            emit currentChanged();
        }
        return;
    }
    // Just after the rows were replaced the grid's scroll bar still has the
    // range of the rows held before, and scrolling to the row can reach its
    // stale end, where the grid asks for the rows after the ones just read. A
    // grid not shown asks for none so (its layout asks, once it is shown,
    // where the rows held do not fill it).
    d->placingUnshown = !t->isVisible();
    setCurrentIndex(now);
    d->placingUnshown = false;
}

void RecordListView::reloadRows(const QVariantList &positionValues)
{
    reloadAround(positionValues.isEmpty() ? nullptr : &positionValues, nullptr);
}

void RecordListView::reloadAround(const QVariantList *positionValues, const data::ViewRow *positionRow)
{
    if (positionRow && d->orderColumns.isEmpty())
        positionRow = nullptr;   // no order columns: no position either
    const bool positioned = positionValues || positionRow;
    int currentRow = 0;
    data::Result r;
    if (!positioned) {
        r = d->view->first(kPage);
        d->atStart = true;
        d->atEnd = d->view->atEnd();
    } else {
        r = positionRow ? d->view->locate(*positionRow, int(d->orderColumns.size()), kPage)
                        : d->view->locate(*positionValues, kPage);
        d->atStart = false;
        d->atEnd = d->view->atEnd();
        if (r && d->view->page().empty()) {
            // Past the last row: the last page, on its last row.
            r = d->view->last(kPage);
            d->atEnd = true;
            d->atStart = d->view->atStart();
            currentRow = int(d->view->page().size()) - 1;
        }
    }
    const bool read = d->readWorked(r);
    if (!read) {
        // Nothing is shown that was not read; the next read starts afresh.
        d->atStart = true;
        d->atEnd = true;
    }
    // The page before the row is read before the grid hears of the rows:
    // it takes them all at once.
    std::vector<data::ViewRow> page;
    std::vector<data::ViewRow> before;
    if (positioned && !d->atStart && !d->view->page().empty()) {
        before = readBeforePage(*d, &page);
        if (currentRow >= 0)
            currentRow += int(before.size());
    }
    // The view's page unless the rows before it were read (it then handed
    // its page over): none were, or the read failed and it kept its page.
    if (read && page.empty())
        page = d->view->page();
    else if (!read)
        page.clear();   // the view's page is the one read before the failure
    // The grid is told of the rows read as rows changed, added at the end or
    // taken from it, not as a reset, so that it keeps its sections, the layout
    // of its header's titles and the layout of its rows: a reset only where
    // no rows were read or a row is typed into (its editor stays with the row).
    // As many rows as the grid holds (a tab changed, a locate, a refresh of a
    // page): the grid keeps its selection, and the row made current is told
    // as a reset would have it told, even where it stays at its place. Another
    // number of rows: the selection and the current row are let go first,
    // without a word, as a reset lets them go.
    const int wasCurrent = currentIndex();
    const RowsTold told = replaceRows(std::move(before), std::move(page));
    if (!d->rows.empty())
        placeCurrent(qBound(0, currentRow, rowCount() - 1), told, wasCurrent);
    emit rowsReloaded();
}

int RecordListView::fetchAfter()
{
    if (d->atEnd || d->rows.empty())
        return 0;
    // The rows held stay as they are while the rows after them are read.
    const data::ViewRow &anchor = d->rows.values(d->rows.size() - 1);
    int from = 0;
    bool fromAnchor = false;
    // Read on from the view's page, its rows are handed over, not copied.
    data::TakenRows &taken = d->taken;
    taken.clear();
    data::Result r = readBeside(*d->view, d->orderColumns, anchor, true, &from, &fromAnchor, &taken);
    if (!d->readWorked(r))
        return 0;   // told; the rows after are read again when asked for
    if (!r) {
        d->atEnd = true;
        return 0;
    }
    const auto &page = d->view->page();
    const int added = taken.empty() ? int(page.size()) - from : int(taken.size());
    const int first = rowCount();
    d->model->beginInsert(first, first + added - 1);
    if (taken.empty()) {
        for (auto it = page.begin() + from; it != page.end(); ++it)
            d->rows.append(*it);
    } else {
        d->rows.appendTaken(taken);
    }
    d->model->endInsert();
    d->atEnd = d->view->atEnd();
    scheduleTrim(true);
    return added;
}

int RecordListView::fetchBefore()
{
    if (d->atStart || d->rows.empty())
        return 0;
    const data::ViewRow anchor = d->rows.values(0);
    const std::vector<data::ViewRow> rows = readBefore(*d, anchor);
    if (rows.empty())
        return 0;
    d->model->beginInsert(0, int(rows.size()) - 1);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        d->rows.prepend(*it);
    d->model->endInsert();
    scheduleTrim(false);
    return int(rows.size());
}

// Keeps about kMaxRows: after reading forward the first rows go, after
// reading backward the last ones, once the grid has finished with the event;
// never the current row nor the rows between it and the rows just read. One
// trim at most is pending at a time; it trims away from the last rows read.
void RecordListView::scheduleTrim(bool dropFront)
{
    if (int(d->rows.size()) <= kMaxRows)
        return;
    d->trimFront = dropFront;
    if (d->trimPending)
        return;
    d->trimPending = true;
    if (!d->trimTimer) {
        d->trimTimer = new QTimer(this);
        d->trimTimer->setSingleShot(true);
        d->trimTimer->setInterval(0);
        connect(d->trimTimer, &QTimer::timeout, this, [this] { trimRows(); });
    }
    d->trimTimer->start();
}

void RecordListView::trimRows()
{
    d->trimPending = false;
    const bool dropFront = d->trimFront;
    int extra = int(d->rows.size()) - kMaxRows;
    if (extra <= 0 || d->editRow >= 0)
        return;
    // The current row and what lies between it and the rows read stay.
    const int current = currentIndex();
    if (dropFront) {
        if (current >= 0)
            extra = qMin(extra, current);
        if (extra <= 0)
            return;
        const int scroll = d->table ? d->table->verticalScrollBar()->value() : 0;
        d->model->beginRemove(0, extra - 1);
        d->rows.dropFront(size_t(extra));
        d->model->endRemove();
        d->atStart = false;
        if (d->table)
            d->table->verticalScrollBar()->setValue(qMax(0, scroll - extra));
    } else {
        const int keep = qMax(kMaxRows, current + 1);
        if (keep >= int(d->rows.size()))
            return;
        d->model->beginRemove(keep, int(d->rows.size()) - 1);
        d->rows.dropFrom(size_t(keep));
        d->model->endRemove();
        d->atEnd = false;
    }
    settleFreedBlocks();
}

void RecordListView::refresh()
{
    if (!d->opened)
        return;
    d->readFailureTold = false;   // asked again: a failure is told again
    const ListRow *row = d->held(currentIndex());
    const QVariantList stay = row && !row->isNew ? orderValues(row->values()) : QVariantList();
    refreshOrder();
    refreshFromView();
    reloadRows(stay);
}

void RecordListView::refreshToBuffers()
{
    if (!d->opened)
        return;
    d->readFailureTold = false;   // asked again: a failure is told again
    refreshOrder();
    refreshFromView();
    reloadRows(bufferOrderValues());
}

void RecordListView::first()
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    reloadRows({});
}

void RecordListView::last()
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    const data::Result r = d->view->last(kPage);
    d->atEnd = true;
    d->atStart = d->readWorked(r) ? d->view->atStart() : true;
    const int wasCurrent = currentIndex();
    const RowsTold told = replaceRows({}, d->view->page());
    if (!d->rows.empty())
        placeCurrent(rowCount() - 1, told, wasCurrent);
    emit rowsReloaded();
}

void RecordListView::nextRecord()
{
    const int i = currentIndex();
    if (i + 1 >= rowCount())
        fetchAfter();
    if (i + 1 < rowCount())
        setCurrentIndex(i + 1);
}

void RecordListView::previousRecord()
{
    int i = currentIndex();
    if (i <= 0)
        i += fetchBefore();
    if (i > 0)
        setCurrentIndex(i - 1);
}

void RecordListView::pageDown()
{
    const QTableView *t = table();
    const int step = qMax(1, t->viewport()->height() / qMax(1, t->verticalHeader()->defaultSectionSize()) - 1);
    const int target = qMax(0, currentIndex()) + step;
    while (target >= rowCount() && fetchAfter() > 0) {
    }
    setCurrentIndex(qMin(target, rowCount() - 1));
}

void RecordListView::pageUp()
{
    const QTableView *t = table();
    const int step = qMax(1, t->viewport()->height() / qMax(1, t->verticalHeader()->defaultSectionSize()) - 1);
    int i = qMax(0, currentIndex());
    if (i - step < 0)
        i += fetchBefore();
    setCurrentIndex(qMax(0, i - step));
}

} // namespace ui
