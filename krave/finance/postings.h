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

// Krave's orders sort also by a click on a column's heading.
inline ui::ListDeclaration ordersDeclaration()
{
    ui::ListDeclaration d = common::ordersDeclaration<KraveFinance>();
    d.headerSorting = true;
    return d;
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
