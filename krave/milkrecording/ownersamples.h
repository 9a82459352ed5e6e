#pragma once
// The delivered samples by owner: per owner, the samples paired in a period
// and the number of days they were taken on (control days), in a work table;
// its print in one of four orders; and one owner's control report with the
// laboratory's results, the milk's total and mean per owner.

#include "platform/data/error.h"

#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace krave {

// Fills the work table (its run-time name set) from the samples of the period, both days included.
data::Result fillDeliveredSamples(data::Session &session, qint32 from, qint32 to);
// "PO VLASNIKU", "PO MESTU", "PO SIFRI KVIRN", "PO BROJU UZORAKA".
const QStringList &deliveredSampleOrders();
std::unique_ptr<report::ViewReport> deliveredSamplesPrint(data::Session &session, const QString &order, qint32 from,
                                                          qint32 to, const QString &query);
std::unique_ptr<report::ViewReport> controlReport(data::Session &session, const QString &owner, qint32 from, qint32 to);

} // namespace krave
