#pragma once
// The services catalogue, the invoices of one owner and of all owners, and
// the lines of one invoice, which write their sums into it when they close.

#include "platform/ui/list/listwindow.h"

namespace krave {

ui::ListDeclaration servicesDeclaration();
ui::ListDeclaration ownerInvoicesDeclaration(const QString &owner);
ui::ListDeclaration allInvoicesDeclaration();

class InvoiceLines : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override;
    void shutdown() override;
};

} // namespace krave
