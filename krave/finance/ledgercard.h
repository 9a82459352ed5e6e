#pragma once
// An owner's ledger card: his posting lines of the period with their debit
// and credit sums and the balance, lines typed onto the card under the order
// "ZZ", and the card's print.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"

namespace data {
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

ui::ListDeclaration ledgerCardDeclaration(const QString &owner, qint32 from, qint32 to);

class UpdateFKartica : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    bool save() override;
};

// Prints `owner`'s card of the period; false when it failed.
bool printLedgerCard(data::Session &session, const QString &owner, qint32 from, qint32 to, report::PageSink &output);
ui::ResponseCode ispisFKarice(const ui::ProcedureCall &call);

} // namespace krave
