/*
 * Fills the procedure registry with Goveda's finance windows, forms and reports. Almost every
 * entry ties a name to a shared common or cattle template, instantiated with GovedaFinance for
 * invoices, orders and slips or with GovedaBalances for balances. Windows and reports reach each
 * other through these names, so a name is part of the contract with its callers. The session use
 * given with an entry decides whether it works on the caller's session or on one of its own.
 */
#include "govedafinanceprocedures.h"

#include "balances.h"
#include "entryorders.h"
#include "govedafinance.h"

#include "goveda_dict/tables/FNalog.h"
#include "goveda_dict/tables/FPromene.h"
#include "goveda_dict/tables/NUPLAT.h"
#include "goveda_dict/tables/STUPLAT.h"
#include "goveda_dict/tables/Fakture.h"
#include "goveda_dict/tables/StavkeF.h"
#include "goveda_dict/tables/Usluge.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/finance/financefills.h"
#include "families/cattle/finance/financeprints.h"

#include "common/finance/invoicerangeprint.h"
#include "common/finance/invoiceforms.h"
#include "common/finance/invoicewindows.h"
#include "common/finance/ledgercard.h"
#include "common/finance/ledgercardrequest.h"
#include "common/finance/postingwindows.h"
#include "common/finance/slipwindows.h"
#include "platform/ui/appstate.h"
#include "platform/data/session.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Goveda's record types under the finance windows.
using GovedaFinance = cattle::FinanceRecords<Fakture, FPromene, FNalog, StavkeF, Usluge, VLASNICI, NUPLAT, STUPLAT,
                                                     &financeProfile, &financeOrganisation>;

} // namespace

// Entries come in three shapes: a function whose signature already fits is registered by its
// address, a lambda without captures adapts a list, and FormWindow::procedure builds the whole
// entry for a form. A new procedure should follow the shape of its neighbours and take its data
// from the call alone.
void registerFinanceProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The picker is registered under the same name as the list window added next, so the two names
    // must be changed together.
    ui::registerPicker(Usluge::def(), u"BrowseUsluge"_s);
    r.add(u"BrowseUsluge"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, common::servicesDeclaration<GovedaFinance>());
    });
    r.add(ui::FormWindow::procedure<common::ServiceForm<GovedaFinance>>(u"UpdateUsluge"_s));
    // This list is a class that takes the call in its constructor, while the services list is a
    // declaration handed to ListWindow::run.
    r.add(u"BrowseFakture"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new common::OwnerInvoices<GovedaFinance>(call))->execute(); });
    r.add(ui::FormWindow::procedure<common::InvoiceForm<GovedaFinance>>(u"UpdateFakture"_s));
    r.add(u"BrowseSveFakture"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, common::allInvoicesDeclaration<GovedaFinance>());
    });
    // The same form template serves both invoice lists; the second argument, true, selects the
    // variant for the list of all owners' invoices.
    r.add(ui::FormWindow::procedure<common::InvoiceForm<GovedaFinance, true>>(u"UpdateSveFakture"_s));
    // The part after the colon belongs to the registered name, so a caller has to give the whole
    // string.
    r.add(u"BrowseStavkeFBySTA:Po_Broju"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new common::InvoiceLines<GovedaFinance>(call))->execute(); });
    r.add(ui::FormWindow::procedure<common::InvoiceLineForm<GovedaFinance>>(u"UpdateStavkeF"_s));
    r.add(u"IspisFakture"_s, K::Report, S::CallersSession, &cattle::printInvoice<GovedaFinance>);
    r.add(u"SpisakVFaktura"_s, K::Report, S::CallersSession, &cattle::printOwnersInvoices<GovedaFinance>);
    r.add(u"SetFakture"_s, K::PlainWindow, S::CallersSession, &common::askInvoiceRange);
    // The range and period are not arguments here; the dialog registered as SetFakture is where
    // the user gives the range.
    r.add(u"IspisFaktura"_s, K::Report, S::CallersSession, &common::printInvoiceRange<GovedaFinance>);
    r.add(u"IspisSpiskaFaktura"_s, K::Report, S::CallersSession, &cattle::printInvoicesList<GovedaFinance>);
    // Inside this namespace BalancesList means goveda::BalancesList from balances.h, the class
    // with its own Q_OBJECT, and not the common template it derives from.
    r.add(u"BrowseFStanja"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BalancesList>);
    // fillBalanceTable names and fills the work table on one particular session, so the print
    // takes the caller's session; on a session of its own it would not have that table set up.
    r.add(u"IspisFStanja"_s, K::Report, S::CallersSession, &common::printBalances<GovedaBalances>);
    r.add(u"SetKreirajPS"_s, K::PlainWindow, S::OwnSession, &common::createOpeningBalance<GovedaBalances>);
    r.add(u"BrowseFKartica"_s, K::ListWindow, S::CallersSession, &common::openLedgerCard<GovedaFinance>);
    r.add(ui::FormWindow::procedure<common::LedgerCardForm<GovedaFinance>>(u"UpdateFKartica"_s));
    // The name is registered with the spelling "IspisFKarice", and callers must use it exactly so,
    // although the list is "BrowseFKartica".
    r.add(u"IspisFKarice"_s, K::Report, S::CallersSession, &cattle::printOwnersLedgerCard<GovedaFinance>);
    // Financial orders and their lines.
    r.add(u"FinansNalozi"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, common::ordersDeclaration<GovedaFinance>());
    });
    r.add(ui::FormWindow::procedure<common::OrderForm<GovedaFinance>>(u"UpdateFNalog"_s));
    r.add(u"BrowseFPromene"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new common::OrderLines<GovedaFinance>(call))->execute(); });
    r.add(ui::FormWindow::procedure<common::OrderLineForm<GovedaFinance>>(u"UpdateFPromene"_s));
    r.add(u"IspisFPromena"_s, K::Report, S::CallersSession, &cattle::printOrdersLines<GovedaFinance>);
    // Payment slip orders, their slips and prints.
    r.add(u"BrowseNUPLAT"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, common::slipOrdersDeclaration<GovedaFinance>());
    });
    r.add(ui::FormWindow::procedure<common::SlipOrderForm<GovedaFinance>>(u"UpdateNUPLAT"_s));
    r.add(u"BrowseSTUPLAT"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new common::SlipsList<GovedaFinance>(call))->execute(); });
    // Unlike the other forms, this one is registered through its static run function, so its kind
    // and session use are spelled out here.
    r.add(u"UpdateSTUPLAT"_s, K::Form, S::CallersSession, &common::SlipForm<GovedaFinance>::run);
    // The slips' prints and the proforma invoice of the highlighted invoice
    // with its slip (the invoices list's "FAKTURA I &UPLATNICA").
    cattle::addSlipPrints<GovedaFinance>(r);
    // Adds the entry orders' procedure to the same registry, which makes this function the single
    // call needed for the procedures above and that one.
    registerEntryOrders(r);
}

} // namespace goveda
