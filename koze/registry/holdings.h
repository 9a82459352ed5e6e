#pragma once
// "SPISAK HID BROJEVA", IspisSpiskaHidova's print: every holding with its
// owner and the owner's place, in one of its five orders, under a list's query.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data {
class Session;
}
namespace report {
class ViewReport;
}

namespace koze {

QStringList holdingsPrintOrders();
std::unique_ptr<report::ViewReport> holdingsPrint(data::Session &session, const QString &order, const QString &query);

} // namespace koze
