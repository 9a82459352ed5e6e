#pragma once
// The calvings of a period: of every owner (SvaTelenja, with the register's
// calving form UpdateSvaTelenja) and of the owner the owners' list leaves in
// the VLASNICI buffer (TelenjaPoVlasnicima, read only). Both ask the period
// first, count their rows in the database and print through CalvingListPrint.

#include "calvingview.h"

#include "platform/ui/list/listwindow.h"

#include <functional>

class QLabel;

namespace krave {

// What a list of calvings of a period reads when it fills: the period's
// ends and, for one owner's list, the owner.
struct CalvingPeriod
{
    std::function<qint32()> from;
    std::function<qint32()> to;
    std::function<QString()> owner;
};

// The rows, columns, order, count and query of a list of calvings of a
// period (the list window adds the period dialog and the print).
ui::ListDeclaration calvingListDeclaration(CalvingScope scope, const CalvingPeriod &period);

class CalvingPeriodList : public ui::ListWindow
{
    Q_OBJECT
public:
    CalvingPeriodList(const ui::ProcedureCall &call, CalvingScope scope);

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;
    void primeRecord() override;

private:
    void showCount();
    CalvingScope m_scope;
    qint32 m_from = 0;
    qint32 m_to = 0;
    QString m_owner;
    QString m_ownerName;
    QLabel *m_count = nullptr;
};

} // namespace krave
