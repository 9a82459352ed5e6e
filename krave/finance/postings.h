#pragma once
// Financial orders and their posting lines: the list of orders with its form
// (which also posts the payments of a range of invoices), the lines of an
// order with their form and totals, and the print of an order's lines.

#include "kravefinance.h"

#include "common/finance/postingwindows.h"

namespace data {
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

inline ui::ListDeclaration ordersDeclaration()
{
    return common::ordersDeclaration<KraveFinance>();
}

class UpdateFNalog : public common::OrderForm<KraveFinance>
{
    Q_OBJECT
public:
    using OrderForm::OrderForm;
};

class OrderLines : public common::OrderLines<KraveFinance>
{
    Q_OBJECT
public:
    using Lines = common::OrderLines<KraveFinance>;
    using Lines::Lines;
};

class UpdateFPromene : public common::OrderLineForm<KraveFinance>
{
    Q_OBJECT
public:
    using OrderLineForm::OrderLineForm;
};

using common::headChargeText;

bool printOrderLines(data::Session &session, const QString &order, report::PageSink &output);

} // namespace krave
