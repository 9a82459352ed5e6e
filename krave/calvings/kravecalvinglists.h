#pragma once
// The calvings of a period: of every owner (SvaTelenja, with the register's
// calving form UpdateSvaTelenja) and of the owner the owners' list leaves in
// the VLASNICI buffer (TelenjaPoVlasnicima, read only), as Krave's profile
// of the register engine's calvings lists. Both ask the period first, count
// their rows in the database and print through CalvingListPrint.

#include "calvingview.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

namespace krave {

using CalvingPeriod = cattle::CalvingListPeriod;

// The rows, columns, order and query of a list of calvings of a period (the
// list window adds the period dialog and the print).
ui::ListDeclaration calvingListDeclaration(CalvingScope scope, const CalvingPeriod &period);

// The calvings' table and columns the lists' plain count reads.
cattle::CalvingCountColumns countColumns();

// The rows of a list of calvings, counted by the database each time the list
// refills (see cattle::CalvingCountRows).
class CalvingRows : public cattle::CalvingCountRows
{
public:
    CalvingRows(data::Session &session, const ui::ListDeclaration &declaration, CalvingScope scope, CalvingPeriod period)
        : cattle::CalvingCountRows(session, declaration, calvingListKind(scope), std::move(period), countColumns())
    {
    }
};

// The list window; the list of every owner adds a calving of the current
// row's cow.
class CalvingPeriodList : public cattle::CalvingPeriodWindow
{
    Q_OBJECT
public:
    CalvingPeriodList(const ui::ProcedureCall &call, CalvingScope scope);

protected:
    int startup() override;
    void primeRecord() override;
};

} // namespace krave
