// The prints of the laboratory exchange: the samples (IspisSvihKont,
// IspisBezRezult); the failed lines of an import ("UZORCI Kvirn", Ispis_nk)
// are the engine's (common/laboratory/failurewindows.h).

#include "laboratory_p.h"

#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

using report::Item;
using U = UPARENO::Field;

// Reads the setting anew on each call, so a header carries the name as it stands when the print is
// built.
QString labFirm()
{
    return ui::AppState::instance().setting(u"NAZIVFIRME"_s);
}

// `firmWidth`: the characters of the organisation's name the header shows (0: all).
report::ColumnReport sampleColumns(const QString &name, const QString &title, int firmWidth = 0)
{
    // The 0 in each pair is the sample table itself, the view's first one. Numbers (RB) are
    // compared only within one owner and one date, so number 3 of one date never mixes with number
    // 3 of another.
    const QList<data::View::OrderColumn> byRb = {{0, U::SH_VLASNIKA}, {0, U::DATUM}, {0, U::RB}};
    const QString firm = firmWidth > 0 ? labFirm().left(firmWidth) : labFirm();
    // The column VLA:IME comes from VLASNICI, so a view made from this definition must join that
    // table, as both builders below do. The order names are what the order dialog offers and what
    // the builders look up again, so a renamed order has to stay the same in both uses.
    return {.name = name,
            .header = {Item::text(0, 0, firm), report::titleText(80, 8, title)},
            .columns = {{u"DATUM"_s, u"DATUM"_s, u"@D5"_s, 0},
                        {u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 18},
                        {u"ID"_s, u"IDG"_s, u"@s13"_s, 70},
                        {u"BARCODE"_s, u"BCODE"_s, u"@s13"_s, 98},
                        {u"MLEKO (Lit.)"_s, u"MLEKO"_s, u"@n6.2b"_s, 126},
                        {u"MM %"_s, u"MM"_s, u"@n5.2b"_s, 150},
                        {u"PROT. %"_s, u"PROTEINI"_s, u"@n5.2b"_s, 170}},
            .footer = report::pageNumberFooter(u"Strana"_s, 14),
            .orders = {{.name = u"PO_RB"_s, .columns = byRb},
                       {.name = u"PO_IDG"_s, .columns = {{0, U::IDG}, {0, U::DATUM}}},
                       {.name = u"PO_BCODE"_s, .columns = {{0, U::BCODE}}},
                       {.name = u"PO_VLASNIKU"_s,
                        .columns = {{0, U::SH_VLASNIKA}, {0, U::DATUM}, {0, U::CS4}, {0, U::BCODE}}}}};
}

} // namespace

// Two prints share this builder. With `withoutResults` the period decides and `query` is not
// looked at; without it the query decides and `from` and `to` are not looked at, so a caller may
// pass 0 for both.
std::unique_ptr<report::ViewReport> samplesPrint(data::Session &session, const QString &order, bool withoutResults,
                                                 qint32 from, qint32 to, const QString &query)
{
    const report::ColumnReport columns =
        withoutResults ? sampleColumns(u"IspisBezRezult"_s, u"SPISAK UZORAKA BEZ REZULTATA"_s)
                       : sampleColumns(u"IspisSvihKont"_s, u"SPISAK UZORAKA"_s);
    auto print = std::make_unique<report::ViewReport>(session, UPARENO::def(), columns.definition());
    // The outer join keeps a sample whose owner has no row in VLASNICI; an inner join would drop
    // it from the print.
    print->view().join(VLASNICI::def(), data::View::Join::LeftOuter, {{U::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    if (withoutResults) {
        using C = data::Condition;
        // Only a fat of 0 marks a sample as being without results. One with MM 0 and PROTEINI 3.25
        // is still listed, because the protein is not looked at.
        print->setBaseFilter(C::compare(0, U::MM, C::Op::Equal, 0) && C::between(0, U::DATUM, from, to));
    } else {
        // The query stays text in the terms of the list's query fields (UPA: and VLA:), which is
        // another reason the join above is needed.
        print->request().pendingFilter = query;
    }
    columns.applyOrder(print->view(), order);
    return print;
}

// Owner and period are the fixed base filter, and the list's query is handed over apart from it,
// so the query can narrow the print but not widen it to another owner.
std::unique_ptr<report::ViewReport> ownerSamplesPrint(data::Session &session, const QString &name,
                                                      const QString &owner, qint32 from, qint32 to,
                                                      const QString &query, const QString &order)
{
    const report::ColumnReport columns = sampleColumns(name, u"SPISAK UZORAKA"_s, 50);
    auto print = std::make_unique<report::ViewReport>(session, UPARENO::def(), columns.definition());
    print->view().join(VLASNICI::def(), data::View::Join::LeftOuter, {{U::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    using C = data::Condition;
    print->setBaseFilter(C::compare(0, U::SH_VLASNIKA, C::Op::Equal, owner) && C::between(0, U::DATUM, from, to));
    print->request().pendingFilter = query;
    // The chosen order decides only among samples alike in the key's columns.
    QList<data::View::OrderColumn> by = {{0, U::SH_VLASNIKA}, {0, U::DATUM}, {0, U::CS4}, {0, U::BCODE}};
    // An order name that matches none adds nothing, and the key alone sorts. PO_IDG gives owner,
    // date, CS4, BCODE, IDG, date; the repeated date changes nothing, since rows that get that far
    // already agree in it.
    for (const report::ReportOrder &o : columns.orders)
        if (o.name.compare(order, Qt::CaseInsensitive) == 0)
            by += o.columns;
    print->view().orderBy(by);
    return print;
}

namespace {

const QStringList &sampleOrders()
{
    // Built once, on the first call. The empty name and title do no harm, because only the order
    // names are kept.
    static const QStringList names = sampleColumns(QString(), QString()).orderNames();
    return names;
}

// The samples in the order chosen first; `withoutResults` asks the period
// and takes the samples of it whose fat is not booked yet.
ui::ResponseCode printSamples(const ui::ProcedureCall &call, bool withoutResults, const QString &query)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder(sampleOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    // The period procedure must complete before the period is read below, otherwise the print
    // would use the one set earlier. The print of all samples skips the question.
    if (withoutResults
        && ui::ProcedureRegistry::program().call(u"OdrediPeriod"_s, ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const ui::Period p = ui::AppState::instance().period();
    // The print owns the controller and the request handed to the run, so it has to live until the
    // run returns.
    const std::unique_ptr<report::ViewReport> print = samplesPrint(*call.session, *order, withoutResults, p.from, p.to, query);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

ui::ResponseCode printAllSamples(const ui::ProcedureCall &call, const QString &query)
{
    return printSamples(call, false, query);
}

// Asks for the order only; the period comes from the caller, so OdrediPeriod is not called here.
ui::ResponseCode printOwnerSamples(const ui::ProcedureCall &call, const QString &name, const QString &owner, qint32 from,
                                   qint32 to, const QString &query)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder(sampleOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    const std::unique_ptr<report::ViewReport> print = ownerSamplesPrint(*call.session, name, owner, from, to, query, *order);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

void registerPrints(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // Started by name, both prints carry an empty query. They work on the caller's session and end
    // as cancelled when there is none.
    registry.add({u"IspisSvihKont"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printSamples(call, false, QString()); }});
    registry.add({u"IspisBezRezult"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printSamples(call, true, QString()); }});
}

} // namespace krave::Internal
