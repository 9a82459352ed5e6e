#pragma once
// The finance prints both cattle programs start alike from their windows, a
// template over the program's finance records F (its record types, profile()
// and organisation(), see FinanceRecords in financefills.h): the ledger card
// of the owner in the caller's VLASNICI buffer over the program's period
// (`IspisFKarice`), the lines of the order in its FNalog buffer
// (`IspisFPromena`), the slips of the order in its NUPLAT buffer
// (`IspisUplatnica` and the other slip prints) and the proforma invoice with
// its slip of the invoice in its Fakture buffer (`FakturaUplatnica`), the
// invoice itself (`IspisFakture`), and the invoices of a period, of the owner
// in its VLASNICI buffer (`SpisakVFaktura`) or all of them under the list's
// query (`IspisSpiskaFaktura`). Each
// answers Cancelled without a session; addSlipPrints() registers the slips'.

#include "common/finance/invoiceprint.h"
#include "common/finance/ledgercard.h"
#include "common/finance/postingprints.h"
#include "common/finance/slipprint.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QString>

namespace cattle {

template<class F>
ui::ResponseCode printOwnersLedgerCard(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const common::LedgerCardRequest printed =
        common::ledgerCardPrinted(call, call.session->template record<typename F::VLASNICI>().SH_VLASNIKA);
    common::LedgerCardPrint card(*call.session, F::profile(), F::organisation(), printed.owner, printed.from, printed.to);
    return reportui::runReport(card.print().controller(), card.print().request(), call.caller);
}

template<class F>
ui::ResponseCode printOrdersLines(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    common::OrderLinesPrint lines(*call.session, F::profile(), F::organisation(),
                                  call.session->template record<typename F::FNalog>().NALOG);
    return reportui::runReport(lines.print().controller(), lines.print().request(), call.caller);
}

// The slips of `kind` (OneInvoice: of the owner in the caller's STUPLAT
// buffer alone), under the slips list's query when `withQuery` and the list
// handed one.
template<class F>
ui::ResponseCode printOrdersSlips(const ui::ProcedureCall &call, common::SlipPrintKind kind, bool withQuery)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = withQuery ? call.handed.query : QString();
    const QString owner = kind == common::SlipPrintKind::OneInvoice
                              ? call.session->template record<typename F::STUPLAT>().SH_VLASNIKA.trimmed()
                              : QString();
    common::SlipPrint slips(*call.session, F::profile(), F::organisation(), kind,
                            call.session->template record<typename F::NUPLAT>().BROJ, owner);
    if (common::refuseSlipPrint(slips.refusal(), call.caller))
        return ui::ResponseCode::Cancelled;
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(slips.print().controller(), request, call.caller);
}

template<class F>
ui::ResponseCode printInvoicesProforma(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    common::ProformaPrint proforma(*call.session, F::profile(), F::organisation(),
                                   call.session->template record<typename F::Fakture>().BROJ);
    if (common::refuseSlipPrint(proforma.refusal(), call.caller))
        return ui::ResponseCode::Cancelled;
    return reportui::runReport(proforma.print().controller(), proforma.print().request(), call.caller);
}

// `IspisFakture`: the invoice in the caller's Fakture buffer with its lines;
// one without a line is refused with the engine's message.
template<class F>
ui::ResponseCode printInvoice(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const qint32 number = call.session->template record<typename F::Fakture>().BROJ;
    if (common::refuseInvoiceWithoutLines(*call.session, F::profile(), number, call.caller))
        return ui::ResponseCode::Cancelled;
    common::InvoicePrint invoice(*call.session, F::profile(), F::organisation(), number);
    return reportui::runReport(invoice.print().controller(), invoice.print().request(), call.caller);
}

namespace Internal {

// The period asked first ("OdrediPeriod"); false when the user gave it up.
inline bool askInvoicePeriod(const ui::ProcedureCall &call)
{
    return ui::ProcedureRegistry::program().call(QStringLiteral("OdrediPeriod"), ui::RequestCode::None, call, call.caller)
           == ui::ResponseCode::Completed;
}

template<class F>
ui::ResponseCode printInvoiceList(const ui::ProcedureCall &call, const QString &owner, const QString &query)
{
    const ui::Period period = ui::AppState::instance().period();
    common::InvoiceListPrint list(*call.session, F::profile(), F::organisation().name, owner, period.from, period.to);
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(list.print().controller(), request, call.caller);
}

} // namespace Internal

// `SpisakVFaktura`: the invoices of the owner in the caller's VLASNICI buffer
// over the period asked first.
template<class F>
ui::ResponseCode printOwnersInvoices(const ui::ProcedureCall &call)
{
    if (!call.session || !Internal::askInvoicePeriod(call))
        return ui::ResponseCode::Cancelled;
    return Internal::printInvoiceList<F>(
        call, call.session->template record<typename F::VLASNICI>().SH_VLASNIKA.trimmed(), QString());
}

// `IspisSpiskaFaktura`: every invoice of the period asked first, under the
// query the all-invoices list handed over.
template<class F>
ui::ResponseCode printInvoicesList(const ui::ProcedureCall &call)
{
    const QString query = call.handed.query;
    if (!call.session || !Internal::askInvoicePeriod(call))
        return ui::ResponseCode::Cancelled;
    return Internal::printInvoiceList<F>(call, QString(), query);
}

// Registers the slip prints of an order's slips list (`IspisUplatnica` onto
// pre-printed forms, `IspisUplatA4` and `IspisFaktUpl` under the list's
// query, `Ispis1FaktUpl` of the current owner, `IspisSpisakUpl` the list of
// charges) and the invoices list's `FakturaUplatnica`.
template<class F>
void addSlipPrints(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using Kind = common::SlipPrintKind;
    r.add(QStringLiteral("IspisUplatnica"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printOrdersSlips<F>(call, Kind::PrePrinted, true); });
    r.add(QStringLiteral("IspisUplatA4"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printOrdersSlips<F>(call, Kind::PlainA4, true); });
    r.add(QStringLiteral("IspisFaktUpl"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printOrdersSlips<F>(call, Kind::Invoices, true); });
    r.add(QStringLiteral("Ispis1FaktUpl"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printOrdersSlips<F>(call, Kind::OneInvoice, false); });
    r.add(QStringLiteral("IspisSpisakUpl"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printOrdersSlips<F>(call, Kind::List, false); });
    r.add(QStringLiteral("FakturaUplatnica"), K::Report, S::CallersSession, &printInvoicesProforma<F>);
}

} // namespace cattle
