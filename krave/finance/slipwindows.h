#pragma once
// Payment slip orders and their slips: the orders' list and form (which
// makes the slip rows when saved), the slips of an order with their totals,
// prints and the posting of the charges, and the slip form.

#include "common/finance/slips.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace data {
class Session;
}

namespace krave {

struct NUPLAT;

// The message refusing any change to the slips of a locked order.
inline constexpr char kLockedOrder[] = "Nalog je zaključan, zabranjene su bilo kakve promene!";

ui::ListDeclaration slipOrdersDeclaration();

// The order's fields as the slip engine takes them.
common::SlipOrder slipOrderOf(const NUPLAT &order);
// The organisation's lines of the slips' recipient.
common::SlipRecipient slipRecipient();
// Posts the order's charges; the message to tell when it failed (empty when it went well).
QString postSlipCharges(data::Session &session, const NUPLAT &order);

class UpdateNUPLAT : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    bool save() override;

private:
    void lockChanged();
    bool m_opened = false;
};

// `BrowseSTUPLAT`: the slips of the order in the NUPLAT buffer.
class SlipsList : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override;
    void afterOpen() override;
    void primeRecord() override;

private:
    bool locked() const;
    void printWithQuery(const QString &procedure, const data::FilterExpression &query);
    bool m_deleteAllShown = false;
};

class UpdateSTUPLAT : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void beforeSave() override;
};

// The slip form's entry: refused, with kLockedOrder, while the order is locked.
ui::ResponseCode updateSTUPLAT(const ui::ProcedureCall &call);

} // namespace krave
