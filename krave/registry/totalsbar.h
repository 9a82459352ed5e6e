#pragma once
// The TOTAL box of the animal lists and the totals beside it: counted by the
// database over the rows the list's view holds, only while the box is checked,
// and again whenever the list reloads its rows.

#include <QtCore/QObject>
#include <QtCore/QList>

#include <functional>

class QCheckBox;
class QHBoxLayout;
class QLabel;

namespace ui {
class ListWindow;
}

namespace krave {

struct AnimalTotals;

class TotalsBar : public QObject
{
public:
    // The counters shown, in the order of `captions`.
    using Pick = std::function<QList<qint64>(const AnimalTotals &)>;

    // `picture` formats each value; empty shows the bare number.
    TotalsBar(ui::ListWindow *list, const QList<const char *> &captions, Pick pick, const QString &picture = {});

    QCheckBox *box() const { return m_box; }
    // The captions and values, hidden while the box is not checked.
    QHBoxLayout *values() const { return m_values; }
    // The totals as shown; empty while the box is not checked.
    QList<qint64> shown() const { return m_totals; }

    void refresh();

private:
    ui::ListWindow *m_list;
    Pick m_pick;
    QString m_picture;
    QCheckBox *m_box;
    QHBoxLayout *m_values;
    QList<QLabel *> m_labels;
    QList<qint64> m_totals;
};

} // namespace krave
