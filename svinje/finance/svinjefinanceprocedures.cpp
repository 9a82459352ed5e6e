#include "svinjefinanceprocedures.h"

#include "svinjefinance.h"

#include "common/finance/financeprocedures.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QPalette>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace svinje {

namespace {

using namespace Qt::StringLiterals;

// The service's form: its price is the price with VAT, as the grey note
// beside it says (the items take their net price from it and the rate).
class ServiceForm : public common::ServiceForm<SvinjeFinance>
{
public:
    using common::ServiceForm<SvinjeFinance>::ServiceForm;

protected:
    void declare() override
    {
        common::ServiceForm<SvinjeFinance>::declare();
        auto *note = new QLabel(u"Cena sa PDVom"_s);
        note->setObjectName(u"priceNote"_s);
        QPalette grey = note->palette();
        grey.setColor(QPalette::WindowText, Qt::gray);
        note->setPalette(grey);
        addControl(note).inRowOf(*field(Usluge::Field::CENA));
    }
};

// Every owner's invoices. The invoice's VAT field holds its net total, shown
// under "Iznos" beside "Iznos sa PDVom": the query's two amounts stand for
// the columns of their names, compared as the numbers they are (an amount
// made a text, 360 against 360.00, would match no invoice).
ui::ListDeclaration invoicesDeclaration()
{
    ui::ListDeclaration d = common::allInvoicesDeclaration<SvinjeFinance>();
    for (ui::QueryField &q : d.queryFields) {
        if (q.title == u"IZNOS"_s)
            q.field = u"FAK:IznosPDV"_s;
        else if (q.title == u"IZNOS SA PDVom"_s)
            q.field = u"FAK:Iznos"_s;
    }
    // The invoice with its slip stands beside the invoice; the pop-up menu
    // starts with the items, the invoice with its slip last.
    const auto at = [&d](const QString &name) {
        return std::find_if(d.actions.begin(), d.actions.end(), [&](const ui::ListAction &a) { return a.name == name; });
    };
    if (const auto slip = at(u"proformaSlip"_s), lines = at(u"lines"_s); slip != d.actions.end() && lines != d.actions.end())
        std::iter_swap(slip, lines);
    const std::pair<const char *, int> menu[] = {{"lines", 1}, {"printInvoice", 2}, {"printInvoices", 3}, {"proformaSlip", 4}};
    for (const auto &[name, order] : menu)
        if (const auto a = at(QString::fromLatin1(name)); a != d.actions.end())
            a->menuOrder = order;
    return d;
}

} // namespace

void registerFinanceProcedures(ui::ProcedureRegistry &registry)
{
    common::registerServiceWindows<SvinjeFinance, ServiceForm>(registry);
    common::registerInvoiceWindows<SvinjeFinance>(registry);
    registry.remove(u"BrowseSveFakture"_s);
    registry.add(u"BrowseSveFakture"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, invoicesDeclaration()); });
}

} // namespace svinje
