#pragma once
// The services catalogue, the invoices of one owner and of all owners, and
// the lines of one invoice, which write their sums into it when they close:
// the shared finance lists on Krave's tables.

#include "kravefinance.h"

#include "common/finance/invoicewindows.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace krave {

// The buttons (and pop-up entries) named in `names` stand in that order, the
// others after them as declared.
inline void orderInvoiceButtons(ui::ListDeclaration &d, const QStringList &names)
{
    std::stable_sort(d.actions.begin(), d.actions.end(), [&names](const ui::ListAction &a, const ui::ListAction &b) {
        const auto rank = [&names](const ui::ListAction &x) {
            const qsizetype i = names.indexOf(x.name);
            return i < 0 ? names.size() : i;
        };
        return rank(a) < rank(b);
    });
}

inline ui::ListDeclaration servicesDeclaration()
{
    return common::servicesDeclaration<KraveFinance>();
}

// "&FAKTURA", "FAKTURA I &UPLATNICA", "&STAVKE FAKTURE", "&ISPIS FAKTURA", the posting, "&SPISAK FAKTURA".
inline ui::ListDeclaration allInvoicesDeclaration()
{
    ui::ListDeclaration d = common::allInvoicesDeclaration<KraveFinance>();
    orderInvoiceButtons(d, {QStringLiteral("printInvoice"), QStringLiteral("proformaSlip"), QStringLiteral("lines"),
                            QStringLiteral("printInvoices"), QStringLiteral("posting"), QStringLiteral("list")});
    return d;
}

// An owner's invoices (`BrowseFakture`): "ISPIS &FAKTURE", "STAVKE FAKTURE",
// "SPISAK FAKTURA", "FAKTURA I &UPLATNICA", the posting; the invoice's print
// is a button only, the other four are in the pop-up menu too.
class OwnerInvoices : public common::OwnerInvoices<KraveFinance>
{
    Q_OBJECT
public:
    using Invoices = common::OwnerInvoices<KraveFinance>;
    using Invoices::Invoices;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        Invoices::declare(d);
        orderInvoiceButtons(d, {QStringLiteral("printInvoice"), QStringLiteral("lines"), QStringLiteral("list"),
                                QStringLiteral("proformaSlip"), QStringLiteral("posting")});
        for (ui::ListAction &a : d.actions)
            if (a.name == QStringLiteral("printInvoice"))
                a.inMenu = false;
    }
};

class InvoiceLines : public common::InvoiceLines<KraveFinance>
{
    Q_OBJECT
public:
    using Lines = common::InvoiceLines<KraveFinance>;
    using Lines::Lines;
};

} // namespace krave
