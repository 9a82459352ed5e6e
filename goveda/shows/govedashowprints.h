#pragma once
// The prints of the show work: the list of a show's orders for the chosen
// regional organisation (IspisNalogaSmotre, common/shows/showprints.h) and
// the working version of an owner's commission record (IspisRadnogKZ), by
// birth date or by the short identifier within each breed.

#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <memory>

class QWidget;
namespace data { class Session; }
namespace report { class ViewReport; }

namespace goveda {

// The age at the visit as years of 365 days and the rest in months of 31 days.
struct YearsAndMonths
{
    int years = 0;
    int months = 0;
};
YearsAndMonths ageAtVisit(qint32 birth, qint32 visit);

// The working record of the order in the SMOTRAN buffer, "PO DATUMU RODJENJA" or "PO ID4".
std::unique_ptr<report::ViewReport> workingRecord(data::Session &session, const QString &order, const QString &query);
ui::ResponseCode printWorkingRecord(data::Session &session, const QString &query, QWidget *parent);
// The show's orders (the SMOTRAO buffer) of the regional organisation in the Sluzbe buffer.
std::unique_ptr<report::ViewReport> showOrdersReport(data::Session &session);
ui::ResponseCode printShowOrders(data::Session &session, QWidget *parent);

} // namespace goveda
