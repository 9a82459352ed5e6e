#pragma once
// The form of one row of the bull check (UpdateXXB) and the icon button both
// cattle programs open the central bull picker with. A template over the
// program's record types: the check's row (XXB's layout), its bulls
// (BIKOVI) and the central list (GBIKOVI), and the program's function that
// gives the session's work table of the check; the program names the
// instance as its form (`using UpdateXXB = BullCheckForm<...>`).

#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtWidgets/QPushButton>

namespace cattle {

// The icon button that opens the central bull picker ("BIKOVI GOO").
QPushButton *centralBullPickButton();

// A row of the bull check: the number as entered, the right one (picked from
// the central list with the icon button) and the register's bull beside them.
template<class Check, class Bulls, class Central, const data::TableDef &(*checkTable)()>
class BullCheckForm : public ui::FormWindow
{
public:
    explicit BullCheckForm(const ui::ProcedureCall &call) : ui::FormWindow(call), m_check(checkTable()) {}

    // The central picker; the bull chosen there is the row's right number and key.
    void pickCentral()
    {
        if (isViewMode())
            return;
        takeScreen();
        callProcedure(QStringLiteral("BrowseBikoviGOO"), ui::RequestCode::Select);
        const Central &g = record<Central>();
        if (!g.HB.trimmed().isEmpty()) {
            Check &row = *static_cast<Check *>(session()->buffer(m_check));
            row.TREBA = g.HB.trimmed();
            row.KLJUC = g.KLJUC;
        }
        refresh();
    }
    QPushButton *pickButton() const { return m_pick; }

protected:
    void declare() override
    {
        setTable(m_check, QStringLiteral("Form XXB"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("UNETO:"), Check::Field::UNETO, QStringLiteral("@s15"));
        m_pick = centralBullPickButton();
        connect(m_pick, &QPushButton::clicked, this, &BullCheckForm::pickCentral);
        entry(QStringLiteral("TREBA:"), Check::Field::TREBA, QStringLiteral("@s15")).beside(m_pick);
        display(QStringLiteral("IME BIKA:"), ui::fieldOf<Bulls>(Bulls::F::IME_BIKA), QStringLiteral("@s30"));
        display(QStringLiteral("RASA:"), ui::fieldOf<Bulls>(Bulls::F::RASA), QStringLiteral("@s25"));
        display(QStringLiteral("ID:"), ui::fieldOf<Bulls>(Bulls::F::ID), QStringLiteral("@s20"));
    }

private:
    const data::TableDef &m_check;
    QPushButton *m_pick = nullptr;
};

} // namespace cattle
