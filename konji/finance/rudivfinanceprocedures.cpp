#include "rudivfinanceprocedures.h"

#include "rudivfinance.h"

#include "common/finance/financeprocedures.h"
#include "common/finance/invoicewindows.h"
#include "common/frame/perioddialogs.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include "rudiv_dict/tables/Usluge.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// The finance windows' period dialog "ODREDI PERIOD ZA PREGLED": the period
// with a calendar beside each date and the report date, today at every
// opening, which the balance letters are dated with. It is the shared dialog
// of that name alone: Rudiv has none of the others of its family, and its own
// period dialog (OdDoDatuma) asks no report date.
void registerFinancePeriodDialog(ui::ProcedureRegistry &r)
{
    ui::ProcedureRegistry family;
    // The same lookups as Rudiv's own period dialogs: none, the period has no breed.
    common::registerPeriodDialogs(family, [](const std::shared_ptr<data::Session> &) { return common::PeriodLookups{}; },
                                  QString());
    if (const ui::ProcedureInfo *period = family.find(u"OdrediPeriod"_s))
        r.add(*period);
}

// The services' form: a service saved with a VAT rate while the organisation
// has no VAT number (EPPDV, empty on a new installation) is told, since its
// invoices would charge the VAT and say in their foot that the organisation is
// not in the VAT system. The service is saved as typed.
class RudivServiceForm : public common::ServiceForm<RudivFinance>
{
public:
    using ServiceForm::ServiceForm;

protected:
    bool save() override
    {
        if (!ServiceForm::save())
            return false;
        const double rate = record<Usluge>().STOPA;
        if (rate > 0 && financeOrganisation().vatNumber.isEmpty())
            ui::MessageBox::show(u"Usluga je upisana sa stopom PDV-a %1 %, a u postavkama programa nije upisan PDV broj "
                                 u"firme (EPPDV): fakture sa ovom uslugom obračunavaju PDV, a u podnožju pišu da firma "
                                 u"nije u sistemu PDV-a.\nAko je firma u sistemu PDV-a, upišite PDV broj u red „EPPDV“ "
                                 u"u File / „Postavke programa“ i pokrenite program ponovo; ako nije, upišite stopu 0."_s
                                     .arg(QString::number(rate)),
                                 QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        return true;
    }
};

} // namespace

void registerFinanceProcedures(ui::ProcedureRegistry &r)
{
    common::registerFinanceWindows<RudivFinance>(r);
    // The services' print is reserved, not written: it says so.
    common::registerServiceWindows<RudivFinance, RudivServiceForm>(r);
    // The menu's name of the ledger cards' owners ("BrowseFstanja" is the balances' name, letter case aside).
    r.add(u"IzborVlasnika"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
          &ui::ListWindow::run<common::LedgerCardOwners<RudivFinance>>);
    registerFinancePeriodDialog(r);
}

} // namespace rudiv
