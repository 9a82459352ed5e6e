/*
 * Ties the names of the finance windows, forms and reports to the code that runs them, so that a
 * caller needs the name and not the class. An entry made directly with add also states its kind
 * and its session. Lists that start from no particular record, such as all invoices, the orders,
 * the balances and the slip orders, open a session of their own. Lists that hang on a record, and
 * the reports added here by name, work on the caller's session and so see the records it has
 * current.
 */
#include "kravefinanceprocedures.h"

#include "invoicelists.h"
#include "invoiceprints.h"
#include "kraveinvoicewindows.h"
#include "balances.h"
#include "kraveledgercard.h"
#include "postings.h"
#include "slipprints.h"
#include "kraveslipwindows.h"

#include "families/cattle/finance/financeprints.h"

#include "common/finance/invoicerangeprint.h"
#include "common/finance/keysonly.h"

#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave {

// The names are plain strings that the compiler cannot check against their callers, so a rename
// has to be made at both ends.
void registerFinanceProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The picker is tied to the table by name alone: this string and the name of the next entry
    // must stay equal.
    ui::registerPicker(Usluge::def(), u"BrowseUsluge"_s);
    r.add(u"BrowseUsluge"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, servicesDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateUsluge>(u"UpdateUsluge"_s));
    // The owner's list runs as a window object, since OwnerInvoices sets its button order and
    // pop-up entries in its own declare().
    r.add(u"BrowseFakture"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new OwnerInvoices(call))->execute(); });
    r.add(ui::FormWindow::procedure<UpdateFakture>(u"UpdateFakture"_s));
    r.add(u"BrowseSveFakture"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, allInvoicesDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateSveFakture>(u"UpdateSveFakture"_s));
    // The whole string, colon included, is the registered name.
    r.add(u"BrowseStavkeFBySTA:Po_Broju"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new InvoiceLines(call))->execute(); });
    r.add(ui::FormWindow::procedure<UpdateStavkeF>(u"UpdateStavkeF"_s));
    // The cattle:: qualifier matters: krave::printInvoice takes a session, a number and a page
    // sink, not a procedure call.
    r.add(u"IspisFakture"_s, K::Report, S::CallersSession, &cattle::printInvoice<KraveFinance>);
    r.add(u"IspisFaktura"_s, K::Report, S::CallersSession, &common::printInvoiceRange<KraveFinance>);
    r.add(u"SetFakture"_s, K::PlainWindow, S::CallersSession, &common::askInvoiceRange);
    r.add(u"SpisakVFaktura"_s, K::Report, S::CallersSession, &cattle::printOwnersInvoices<KraveFinance>);
    r.add(u"IspisSpiskaFaktura"_s, K::Report, S::CallersSession, &cattle::printInvoicesList<KraveFinance>);
    r.add(u"BrowseFKartica"_s, K::ListWindow, S::CallersSession, &common::openLedgerCard<KraveFinance>);
    r.add(ui::FormWindow::procedure<UpdateFKartica>(u"UpdateFKartica"_s));
    r.add(u"IspisFKarice"_s, K::Report, S::CallersSession, &cattle::printOwnersLedgerCard<KraveFinance>);
    // Financial orders and their lines.
    r.add(u"FinansNalozi"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return common::DeclaredFinanceList<KraveFinance>::run(call, ordersDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateFNalog>(u"UpdateFNalog"_s));
    // OrderLines is a window class, so run can be instantiated on it directly, while a list made
    // from a declaration needs a lambda to build that declaration at each call.
    r.add(u"BrowseFPromene"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<OrderLines>);
    r.add(ui::FormWindow::procedure<UpdateFPromene>(u"UpdateFPromene"_s));
    r.add(u"IspisFPromena"_s, K::Report, S::CallersSession, &cattle::printOrdersLines<KraveFinance>);
    // Balances of a period and the opening balance.
    r.add(u"BrowseFStanja"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BalancesList>);
    // The balances use KraveBalances as their record set instead of KraveFinance, as does the
    // opening balance below.
    r.add(u"IspisFStanja"_s, K::Report, S::CallersSession, &common::printBalances<KraveBalances>);
    // The last argument declares that this window writes data, which its kind alone would not
    // tell; the lists and reports here are added without it.
    r.add(u"SetKreirajPS"_s, K::PlainWindow, S::OwnSession, &common::createOpeningBalance<KraveBalances>, ui::DataUse::Writes);
    // Payment slip orders, their slips and prints.
    r.add(u"BrowseNUPLAT"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) {
        return common::DeclaredFinanceList<KraveFinance>::run(call, slipOrdersDeclaration());
    });
    r.add(ui::FormWindow::procedure<UpdateNUPLAT>(u"UpdateNUPLAT"_s));
    r.add(u"BrowseSTUPLAT"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<SlipsList>);
    // Added by hand and not through FormWindow::procedure, because the call has to go through
    // SlipForm's own run, where a locked order is refused.
    r.add(u"UpdateSTUPLAT"_s, K::Form, S::CallersSession, &updateSTUPLAT);
    // These prints come from the shared cattle code under names set there, so they do not appear
    // in this list.
    cattle::addSlipPrints<KraveFinance>(r);
    r.add(u"IspisUplatniceRL"_s, K::Report, S::CallersSession, &ispisUplatniceRL);
    // The catalogue has no print of its own.
    r.add(u"IspisUsluga"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisUsluga"_s); });
}

} // namespace krave
