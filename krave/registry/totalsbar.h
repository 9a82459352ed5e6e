#pragma once
// The animal list's TOTAL box over the platform's TOTAL bar: the counters of
// the animal view (animalTotals), counted by the database only while the box
// is checked, and again whenever the list reloads its rows. A list that
// declares its totals shows them with ListDeclaration::showTotals instead.

#include <QtCore/QList>
#include <QtCore/QObject>

#include <functional>

class QCheckBox;
class QHBoxLayout;

namespace ui {
class ListWindow;
class TotalsBar;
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

    QCheckBox *box() const;
    // The captions and values, hidden while the box is not checked.
    QHBoxLayout *values() const;
    // The totals as shown; empty while the box is not checked.
    QList<qint64> shown() const;

    void refresh();

private:
    ui::TotalsBar *m_bar;
};

} // namespace krave
