#pragma once
// Financial orders and their posting lines: the list of orders with its form
// (which also posts the payments of a range of invoices), the lines of an
// order with their form and totals, and the print of an order's lines.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace data {
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

ui::ListDeclaration ordersDeclaration();

class UpdateFNalog : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void onRefresh() override;
    bool save() override;

private:
    void showInvoiceRange();
};

// `BrowseFPromene`: the lines of the order in the FNalog buffer; "OBRIŠI SVE" behind Ctrl+D.
class OrderLines : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
    void afterOpen() override;

private:
    bool m_deleteAllShown = false;
};

class UpdateFPromene : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void beforeSave() override;

private:
    void amountFromHeads();
    class QLineEdit *m_heads = nullptr;
    class QLineEdit *m_price = nullptr;
};

// The text of a line charged by heads: the order's text, " (", the count, "X", the price and ")".
QString headChargeText(const QString &orderText, int heads, double price);

bool printOrderLines(data::Session &session, const QString &order, report::PageSink &output);
ui::ResponseCode ispisFPromena(const ui::ProcedureCall &call);

} // namespace krave
