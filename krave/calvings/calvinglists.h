#pragma once
// The calvings of a period: of every owner (SvaTelenja, with the register's
// calving form UpdateSvaTelenja) and of the owner the owners' list leaves in
// the VLASNICI buffer (TelenjaPoVlasnicima, read only). Both ask the period
// first, count their rows in the database and print through CalvingListPrint.

#include "calvingview.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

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

// The rows, columns, order and query of a list of calvings of a period (the
// list window adds the period dialog and the print).
ui::ListDeclaration calvingListDeclaration(CalvingScope scope, const CalvingPeriod &period);

// The rows of a list of calvings, counted by the database each time the list
// refills. Without a query the count is one COUNT(*) over the calvings on
// the period's key; a query may name any joined table, so it is counted over
// the list's whole view.
class CalvingRows : public ui::RecordListView
{
    Q_OBJECT
public:
    CalvingRows(data::Session &session, const ui::ListDeclaration &declaration, CalvingScope scope,
                CalvingPeriod period);

    qint64 count() const { return m_count; }

signals:
    void counted();

protected:
    void refreshFromView() override;

private:
    CalvingScope m_scope;
    CalvingPeriod m_period;
    qint64 m_count = 0;
};

class CalvingPeriodList : public ui::ListWindow
{
    Q_OBJECT
public:
    CalvingPeriodList(const ui::ProcedureCall &call, CalvingScope scope);

protected:
    void declare(ui::ListDeclaration &d) override;
    ui::RecordListView *createList(data::Session &session, const ui::ListDeclaration &declaration) override;
    int startup() override;
    void primeRecord() override;

private:
    void showCount();
    CalvingPeriod period();
    CalvingScope m_scope;
    qint32 m_from = 0;
    qint32 m_to = 0;
    QString m_owner;
    QString m_ownerName;
    QLabel *m_count = nullptr;
};

} // namespace krave
