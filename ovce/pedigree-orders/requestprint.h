#pragma once
// The printed request to the main breeding organisation for the pedigree
// certificates of the order in the PEDO_N buffer (IspisPEDO): a letter head
// with the count and the breed, a framed block per item, the invoicing and
// delivery addressees with the notes, all in Cyrillic. The Novi Sad layout
// (IspisPEDONS) is the one written; any other main organisation reaches
// IspisPEDOBG, which is not written yet.

#include <QtCore/QString>

#include <memory>

namespace data {
class Session;
}

namespace report {
class ViewReport;
}

namespace ovce {

// The orders the items can be printed in, the first one the default.
QStringList requestPrintOrders();
// The procedure that prints an order of the main organisation `mainOrganisation`.
QString requestPrintProcedure(const QString &mainOrganisation);
// The request of the order in the session's PEDO_N buffer, its items in the
// chosen order (one of requestPrintOrders(), compared upper-cased).
std::unique_ptr<report::ViewReport> pedigreeRequest(data::Session &session, const QString &order);

} // namespace ovce
