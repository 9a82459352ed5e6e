/*
 * Turns clicks on a list's column headers into an ordered set of sort columns, gives it to the
 * list and shows its first entry as the header's sort indicator. The order is kept by the list and
 * read back at every click, so there is no second copy here to fall out of step.
 */
#include "listsortheader.h"

#include "recordlistview.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

namespace ui {

ListSortHeader::ListSortHeader(RecordListView &list, QObject *parent) : QObject(parent), m_list(list)
{
    QHeaderView *header = list.table()->horizontalHeader();
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { columnClicked(column, QApplication::keyboardModifiers()); });
    // Another tab gives the tab's order back.
    connect(&list, &RecordListView::orderChanged, this, [header] { header->setSortIndicatorShown(false); });
}

QList<int> ListSortHeader::columns() const { return m_list.headerOrder(); }

void ListSortHeader::columnClicked(int column, Qt::KeyboardModifiers modifiers)
{
    const auto &columns = m_list.declaration().columns;
    if (column < 0 || column >= columns.size() || columns[column].field < 0)
        return;
    QList<int> order = m_list.headerOrder();
    // Ascending is held as the column's index and descending as -index - 1, so that column 0 has
    // both forms; column 2 is 2 or -3. indexOf() gives -1 for a form not there, so the larger
    // result is the column's place, or -1.
    const qsizetype at = std::max(order.indexOf(column), order.indexOf(-column - 1));
    const bool adding = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (at >= 0) {
        // Ascending -> descending -> gone.
        if (order[at] >= 0)
            order[at] = -column - 1;
        else
            order.removeAt(at);
        if (!adding) {
            // After a removal `at` is the next column or past the end, hence the test. 0 can stand
            // for none, as an entry kept here has just become descending, -1 or less.
            const int kept = at < order.size() && (order[at] == column || order[at] == -column - 1) ? order[at] : 0;
            order = kept ? QList<int>{kept} : QList<int>{};
        }
    } else if (adding) {
        order << column;
    } else {
        order = {column};
    }
    applyHeaderOrder(order);
}

void ListSortHeader::clear()
{
    applyHeaderOrder({});
}

void ListSortHeader::applyHeaderOrder(const QList<int> &columns)
{
    m_list.setHeaderOrder(columns);
    QHeaderView *header = m_list.table()->horizontalHeader();
    if (columns.isEmpty()) {
        header->setSortIndicatorShown(false);
        return;
    }
    const int first = columns.first();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(first < 0 ? -first - 1 : first, first < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace ui
