#pragma once
// The sheep register "OVCE": every sheep of the organisation in two tabs
// (tattoo, identifier) with "contains" locators, coloured by the sheep's
// state, with the buttons of a ram or a ewe, the counters counted by the
// database while "TOTAL" is ticked, and the query over twenty-five fields.

#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QWidget>

class QLineEdit;
class QSpinBox;

namespace ovce {

// The tables of the sheep view by their index in it.
namespace SheepView {
enum Table : int { Sheep = 0, Owner = 1, Place = 2, Office = 3, Breed = 4 };
}

// How a sheep's row is drawn: the first rule that holds wins.
enum class SheepRowColour { Default, Culled, Yearling, OutOfShow, OutOfExtracts };
SheepRowColour sheepRowColour(int culled, int yearling, int outOfShow, int outOfExtracts);
// The text colour of a rule (invalid: the list's own).
QColor sheepRowRgb(SheepRowColour colour);

// The twenty-five fields of the register's query-by-example.
QList<ui::QueryField> sheepQueryFields();

class BrowseOvce : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowseOvce(const ui::ProcedureCall &call);
    ~BrowseOvce() override;

    // The counters as shown: "Ukupno", "Šilježadi", "Ovaca", "Ovnova".
    QList<qint64> shownCounters() const;
    QLineEdit *identifier() const { return m_acs; }
    QSpinBox *reportText() const { return m_rbi; }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    ui::RecordListView *createList(data::Session &session, const ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    QVariant current(int table, int field) const;
    bool ram() const;
    void highlighted();

    QLineEdit *m_acs = nullptr;
    QSpinBox *m_rbi = nullptr;
};

} // namespace ovce
