#pragma once
// The TOTAL bar under a list: a "TOTAL" box and captioned values beside it.
// Bound to the list's declared totals (ListDeclaration::showTotals), it shows
// every total with a caption, and every bare one without, as the database computed it at the last refill;
// on demand they are computed only while the box is checked. A list whose
// figures come from elsewhere gives a function that computes them instead.

#include "listdeclaration.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

#include <functional>

class QCheckBox;
class QEvent;
class QWidget;
class QHBoxLayout;
class QLabel;

namespace ui {

class RecordListView;

class TotalsBar : public QObject
{
    Q_OBJECT
public:
    // The captioned (and the bare) totals of `list`'s declaration.
    TotalsBar(RecordListView &list, const ListTotalsBar &settings, QObject *parent = nullptr);
    // Values computed by `compute` when the list reloads its rows, while the
    // box is checked; an empty caption shows its value alone.
    TotalsBar(RecordListView &list, const QStringList &captions, std::function<QVariantList()> compute,
              const ListTotalsBar &settings, QObject *parent = nullptr);

    QCheckBox *box() const { return m_box; }
    // The totals that stand under their columns, each at its column's place
    // and width as the grid's header has it now; null when none does.
    QWidget *underColumns() const { return m_underColumns; }
    // The captions and the values, hidden while the box is not checked.
    QHBoxLayout *values() const { return m_values; }
    // The values as shown (qint64 or core::Decimal); empty while nothing is counted.
    QVariantList shown() const { return m_shown; }

    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(const QStringList &captions);
    void placeUnderColumns();

    RecordListView &m_list;
    ListTotalsBar m_settings;
    std::function<QVariantList()> m_compute;
    QStringList m_names;
    QStringList m_pictures;   // each total's own, empty: the bar's
    QCheckBox *m_box = nullptr;
    QHBoxLayout *m_values = nullptr;
    QList<QLabel *> m_labels;   // the captions and the values
    QList<QLabel *> m_valueLabels;
    QList<int> m_columns;   // each value's column under which it stands, -1: in the bar
    QWidget *m_underColumns = nullptr;
    QVariantList m_shown;
};

} // namespace ui
