#pragma once
// What the cattle programs' shells read and add at start over their record
// types (a template each, as the programs' tables are their own types): the
// pen "." and whether the organisation lets others look into its sheets.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QString>

namespace ui { class AppState; }

namespace cattle {

// Adds the pen "." (an animal kept in no pen) to `Pens` (BOKSOVI) when it is
// missing; without it the pens' lists show no "no pen" row. A refused row is
// added again at the next start.
template<class Pens>
void addNoPenRow(data::Session &session, ui::AppState &)
{
    data::TableAccess &table = session.access<Pens>();
    if (!table.open())
        return;
    Pens &row = session.record<Pens>();
    row.SIFRABOKSA = QStringLiteral(".");
    if (!table.fetch(Pens::Key::PO_SIFRI)) {
        table.clearBuffer();
        row.SIFRABOKSA = QStringLiteral(".");
        (void)table.insert();
    }
    table.close();
}

// Whether the organisation numbered `registrationNumber` lets the regional
// and main organisation look into its record sheets: its row in the central
// list of organisations (`Organisations`, OOOSIFRE) found and `allows` it.
template<class Organisations>
bool viewAllowed(data::Session &session, const QString &registrationNumber, bool (*allows)(const Organisations &))
{
    if (registrationNumber.trimmed().isEmpty())
        return false;
    data::TableAccess &table = session.access<Organisations>();
    if (!table.open())
        return false;
    Organisations &row = session.record<Organisations>();
    row.IDOOO = registrationNumber.trimmed();
    const bool allowed = table.fetch(Organisations::Key::PO_ID) && allows(row);
    table.close();
    return allowed;
}

} // namespace cattle
