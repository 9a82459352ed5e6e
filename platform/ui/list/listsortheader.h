#pragma once
// Header sorting of a list: a click on a column header sorts the list by that
// column within the current tab, a second click on it sorts descending and a
// third takes it away; with Shift or Ctrl held the column is added behind the
// ones chosen before. When no header column remains, the tab's own order is
// back. The locator follows the first header column.

#include <QtCore/QList>
#include <QtCore/QObject>

namespace ui {

class RecordListView;

class ListSortHeader : public QObject
{
    Q_OBJECT
public:
    explicit ListSortHeader(RecordListView &list, QObject *parent = nullptr);

    // A click on the header of `column` (an index of the list's columns).
    void columnClicked(int column, Qt::KeyboardModifiers modifiers);
    // Takes every header column away: the tab's order is back.
    void clear();
    QList<int> columns() const;

protected:
    // Gives the list the order chosen through the headers (columns as
    // RecordListView::setHeaderOrder takes them) and shows it on the header.
    virtual void applyHeaderOrder(const QList<int> &columns);

private:
    RecordListView &m_list;
};

} // namespace ui
