#pragma once
// The services form, the invoice forms (the owner's and the one over all
// owners) and the invoice line form: the shared finance forms on Krave's
// tables. The invoice forms number a new invoice with the next free number
// when none is typed; the line form prices a line from its service and saves
// it together with its invoice's totals.

#include "kravefinance.h"

#include "common/finance/invoiceforms.h"
#include "common/finance/invoicewindows.h"

namespace krave {

class UpdateUsluge : public common::ServiceForm<KraveFinance>
{
    Q_OBJECT
public:
    using ServiceForm::ServiceForm;
};

// The owner's invoice form (`UpdateFakture`); `UpdateSveFakture` adds the owner field.
class UpdateFakture : public common::InvoiceForm<KraveFinance>
{
    Q_OBJECT
public:
    using InvoiceForm::InvoiceForm;

protected:
    // Its "&Help" stays on the form but out of sight.
    int startup() override
    {
        const int level = InvoiceForm::startup();
        if (level == 0 && helpButton())
            helpButton()->hide();
        return level;
    }
};

class UpdateSveFakture : public common::InvoiceForm<KraveFinance, true>
{
    Q_OBJECT
public:
    using InvoiceForm::InvoiceForm;
};

class UpdateStavkeF : public common::InvoiceLineForm<KraveFinance>
{
    Q_OBJECT
public:
    using InvoiceLineForm::InvoiceLineForm;
};

} // namespace krave
