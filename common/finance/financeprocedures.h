#pragma once
// The finance procedures a program registers over its traits alone (see
// invoicewindows.h and balanceswindows.h for what the traits name): the
// invoices of all owners with their lines and prints, the balances with their
// print, letters and the opening balance, the ledger card and the owners'
// list that opens it, the financial orders with their lines and print, and
// the payment slip orders with their slips and prints.
//
//     common::registerFinanceWindows<OvceFinance, BalancesList>(registry);
//
// The period asked before the balances, the card's owner list and the
// invoice list is the profile's `periodDialog`.

#include "balanceswindows.h"
#include "invoicerangeprint.h"
#include "invoiceforms.h"
#include "invoicewindows.h"
#include "ledgercard.h"
#include "ledgercardowners.h"
#include "ledgercardrequest.h"
#include "letterwindows.h"
#include "postingprints.h"
#include "postingwindows.h"
#include "slipprint.h"
#include "slipwindows.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace common {

namespace Internal {

template<class R>
ui::ResponseCode printSlips(const ui::ProcedureCall &call, SlipPrintKind kind, bool withQuery)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = withQuery ? call.handed.query : QString();
    const QString owner =
        kind == SlipPrintKind::OneInvoice ? call.session->record<typename R::STUPLAT>().SH_VLASNIKA.trimmed() : QString();
    SlipPrint slips(*call.session, R::profile(), R::organisation(), kind, call.session->record<typename R::NUPLAT>().BROJ, owner);
    if (common::refuseSlipPrint(slips.refusal(), call.caller))
        return ui::ResponseCode::Cancelled;
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(slips.print().controller(), request, call.caller);
}

// The list of every invoice of the period asked first, under the query the list handed over.
template<class R>
ui::ResponseCode printInvoiceList(const ui::ProcedureCall &call)
{
    const QString query = call.handed.query;
    if (!call.session
        || ui::ProcedureRegistry::program().call(R::profile().periodDialog, ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    InvoiceListPrint list(*call.session, R::profile(), R::organisation().name, QString(), period.from, period.to);
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(list.print().controller(), request, call.caller);
}

// The opening balance at the period's start; a failed step is told with its tag.
template<class R>
ui::ResponseCode runOpeningBalance(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const AccountsFailure failed = AccountsEngine(*call.session, R::profile()).openingBalance(ui::AppState::instance().period().from);
    if (failed.result)
        return ui::ResponseCode::Completed;
    ui::MessageBox::show(openingBalanceFailureText(failed),
                         QStringLiteral("KREIRAJ FINANSIJSKO POCETNO STANJE"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"),
                         1, true, call.caller);
    return ui::ResponseCode::Cancelled;
}

} // namespace Internal

// The services' list (`BrowseUsluge`, the picker of their table) with its
// form `Form` (`UpdateUsluge`), and their print `IspisUsluga`, reserved: it
// says it is not defined.
template<class R, class Form = ServiceForm<R>>
void registerServiceWindows(ui::ProcedureRegistry &r)
{
    using Usluge = typename R::Usluge;
    ui::registerPicker(Usluge::def(), QStringLiteral("BrowseUsluge"));
    r.add(QStringLiteral("BrowseUsluge"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, servicesDeclaration<R>()); });
    r.add(ui::FormWindow::procedure<Form>(QStringLiteral("UpdateUsluge")));
    r.add(QStringLiteral("IspisUsluga"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(QStringLiteral("IspisUsluga")); });
}

// The invoices of every owner (`BrowseSveFakture`) with their form, their
// lines and the lines' form, and the prints of one invoice, of a range
// (`SetFakture`, `IspisFaktura`) and of an invoice with its slip
// (`FakturaUplatnica`): what a program that keeps invoices alone registers.
// The traits name `Fakture`, `StavkeF`, `Usluge`, `VLASNICI`, `profile()` and
// `organisation()`.
template<class R>
void registerInvoiceWindows(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using Fakture = typename R::Fakture;
    r.add(QStringLiteral("BrowseSveFakture"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, allInvoicesDeclaration<R>()); });
    r.add(ui::FormWindow::procedure<InvoiceForm<R, true>>(QStringLiteral("UpdateSveFakture")));
    r.add(QStringLiteral("BrowseStavkeFBySTA:Po_Broju"), K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new InvoiceLines<R>(call))->execute(); });
    r.add(ui::FormWindow::procedure<InvoiceLineForm<R>>(QStringLiteral("UpdateStavkeF")));
    r.add(QStringLiteral("IspisFakture"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const qint32 number = call.session->record<Fakture>().BROJ;
        if (refuseInvoiceWithoutLines(*call.session, R::profile(), number, call.caller))
            return ui::ResponseCode::Cancelled;
        InvoicePrint invoice(*call.session, R::profile(), R::organisation(), number);
        return reportui::runReport(invoice.print().controller(), invoice.print().request(), call.caller);
    });
    r.add(QStringLiteral("SetFakture"), K::PlainWindow, S::CallersSession, &askInvoiceRangeOf<R>);
    r.add(QStringLiteral("IspisFaktura"), K::Report, S::CallersSession, &printInvoiceRange<R>);
    // The proforma invoice of the highlighted invoice with its slip.
    r.add(QStringLiteral("FakturaUplatnica"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        ProformaPrint proforma(*call.session, R::profile(), R::organisation(), call.session->record<Fakture>().BROJ);
        if (refuseSlipPrint(proforma.refusal(), call.caller))
            return ui::ResponseCode::Cancelled;
        return reportui::runReport(proforma.print().controller(), proforma.print().request(), call.caller);
    });
}

template<class R, class BalancesWindow = BalancesList<R>>
void registerFinanceWindows(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using VLASNICI = typename R::VLASNICI;
    // Invoices, their lines and prints.
    registerInvoiceWindows<R>(r);
    r.add(QStringLiteral("IspisSpiskaFaktura"), K::Report, S::CallersSession, &Internal::printInvoiceList<R>);
    // Balances, their letters and the opening balance.
    r.add(QStringLiteral("BrowseFStanja"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<BalancesWindow>);
    r.add(QStringLiteral("IspisFStanja"), K::Report, S::CallersSession, &printBalances<R>);
    r.add(QStringLiteral("ObjasniPismo1"), K::PlainWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return showLetterMarkerHelp(call, R::profile().letterMarkerSpellings); });
    r.add(QStringLiteral("IspisPisma"), K::Report, S::CallersSession, &printLetterQueue);
    r.add(QStringLiteral("SetKreirajPS"), K::PlainWindow, S::OwnSession, &createOpeningBalance<R>);
    r.add(QStringLiteral("KreirajPocetnoStanje"), K::Process, S::CallersSession, &Internal::runOpeningBalance<R>);
    // The ledger card and the owners' list that opens it.
    r.add(QStringLiteral("BrowseFKartica"), K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The owner and period a caller handed over, else the caller's owner and the program's period as it changes.
        if (const LedgerCardRequest *handed = call.handed.valueAs<LedgerCardRequest>())
            return (new LedgerCard<R>(call, handed->owner, ui::Period{.from = handed->from, .to = handed->to}))->execute();
        return (new LedgerCard<R>(call, call.session->record<VLASNICI>().SH_VLASNIKA.trimmed()))->execute();
    });
    r.add(ui::FormWindow::procedure<LedgerCardForm<R>>(QStringLiteral("UpdateFKartica")));
    r.add(QStringLiteral("IspisFKarice"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const LedgerCardRequest printed = ledgerCardPrinted(call, call.session->record<VLASNICI>().SH_VLASNIKA);
        LedgerCardPrint card(*call.session, R::profile(), R::organisation(), printed.owner, printed.from, printed.to);
        return reportui::runReport(card.print().controller(), card.print().request(), call.caller);
    });
    r.add(QStringLiteral("IzborFinKartice"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<LedgerCardOwners<R>>);
    // Financial orders and their lines.
    r.add(QStringLiteral("FinansNalozi"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, ordersDeclaration<R>()); });
    r.add(ui::FormWindow::procedure<OrderForm<R>>(QStringLiteral("UpdateFNalog")));
    r.add(QStringLiteral("BrowseFPromene"), K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new OrderLines<R>(call))->execute(); });
    r.add(ui::FormWindow::procedure<OrderLineForm<R>>(QStringLiteral("UpdateFPromene")));
    r.add(QStringLiteral("IspisFPromena"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        OrderLinesPrint lines(*call.session, R::profile(), R::organisation(), call.session->record<typename R::FNalog>().NALOG);
        return reportui::runReport(lines.print().controller(), lines.print().request(), call.caller);
    });
    // Payment slip orders, their slips and prints.
    r.add(QStringLiteral("BrowseNUPLAT"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, slipOrdersDeclaration<R>()); });
    r.add(ui::FormWindow::procedure<SlipOrderForm<R>>(QStringLiteral("UpdateNUPLAT")));
    r.add(QStringLiteral("BrowseSTUPLAT"), K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new SlipsList<R>(call))->execute(); });
    r.add(QStringLiteral("UpdateSTUPLAT"), K::Form, S::CallersSession, &SlipForm<R>::run);
    r.add(QStringLiteral("IspisUplatnica"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return Internal::printSlips<R>(call, SlipPrintKind::PrePrinted, true); });
    r.add(QStringLiteral("IspisUplatA4"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return Internal::printSlips<R>(call, SlipPrintKind::PlainA4, true); });
    r.add(QStringLiteral("IspisFaktUpl"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return Internal::printSlips<R>(call, SlipPrintKind::Invoices, true); });
    r.add(QStringLiteral("Ispis1FaktUpl"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return Internal::printSlips<R>(call, SlipPrintKind::OneInvoice, false); });
    r.add(QStringLiteral("IspisSpisakUpl"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return Internal::printSlips<R>(call, SlipPrintKind::List, false); });
}

} // namespace common
