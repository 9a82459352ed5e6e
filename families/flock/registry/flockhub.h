#pragma once
// What the register list and the owner's flock do alike around their rows:
// the buttons of the program's profile (each shown for males, females, the
// milk breed's females or all, disabled on an empty list, with the list's
// query or the report-text row where they take one), the highlighted
// animal's identifier above the list and the report-text spin box of a
// male's reports below it, and a list whose icon columns show only their
// icon.

#include "flockprofile.h"
#include "flockrows.h"

#include "platform/ui/list/recordlistview.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

class QLineEdit;
class QSpinBox;

namespace ui {
class ListWindow;
}

namespace flock {

// The rows of a hub: an icon column shows its icon alone.
class FlockListView : public ui::RecordListView
{
public:
    using RecordListView::RecordListView;

protected:
    void fillRow(ui::ListRow &row) override;
};

class FlockHub : public QObject
{
    Q_OBJECT
public:
    FlockHub(ui::ListWindow &window, const FlockProfile &profile);

    // In the window's declare(): the buttons in their order, the menu's order by procedure.
    void declareButtons(ui::ListDeclaration &d, const QList<FlockButton> &buttons, const QStringList &menu);
    // After the list window's startup: the entry above the list, the spin box below.
    void build();

    QLineEdit *identifier() const { return m_acs; }
    QSpinBox *reportText() const { return m_rbi; }
    // A field of the highlighted row (invalid without one).
    QVariant current(int table, int field) const;
    bool male() const;
    bool shown(FlockButton::For shownFor) const;

private:
    void highlighted();

    ui::ListWindow &m_window;
    const FlockProfile &m_profile;
    QLineEdit *m_acs = nullptr;
    QSpinBox *m_rbi = nullptr;
};

} // namespace flock
