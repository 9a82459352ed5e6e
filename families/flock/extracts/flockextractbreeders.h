#pragma once
// IspisSpiskaZaIzvod ("SPISAK UZ IZVODE" of the breeders list), written once over a flock
// program's record types: per owner of the list's work table (named and filled by the list on
// the session it shares with the print), his animals on the extracts with a herd-book number and
// with an "RB" number, summed below; only active owners with at least 10 on the extracts unless
// the list's query, handed over with the session, says which.
//
//   static const flock::extracts::FlockExtractBreeders breeders{.species = u"KOZE"_s, ...};
//   flock::extracts::flockExtractBreedersPrint<QSpisak, VLASNICI>(session, breeders, query);

#include "common/frame/ruminantsettings.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace flock::extracts {

// What a program's print declares of its own.
struct FlockExtractBreeders
{
    // What the first column shows: the owner's code, or the owners counted as printed.
    enum class Number { OwnerCode, Running };

    QString species;      // beside the firm, top right
    Number number = Number::OwnerCode;
    QString countPicture; // the counts' and their totals' picture
    // Joins the owners (join 1), their places and offices to the work table and orders it.
    std::function<void(data::View &)> join;
};

template<class Work, class Owners>
std::unique_ptr<report::ViewReport> flockExtractBreedersPrint(data::Session &session, const FlockExtractBreeders &p,
                                                              const QString &query)
{
    using namespace Qt::StringLiterals;
    using report::Item;
    const bool running = p.number == FlockExtractBreeders::Number::Running;
    const QString &count = p.countPicture;
    const ui::AppState &state = ui::AppState::instance();
    const QString firm = core::clipped(state.setting(QString::fromLatin1(common::ruminantSettings::kOrganisationName)));
    const report::ColumnReport columns{
        .name = u"IspisSpiskaZaIzvod"_s,
        .headerHeight = 40,
        .header = {Item::text(0, 0, firm.left(40)), Item::field(0, 5, u"NAZIVROO"_s, u"@s40"_s),
                   Item::text(180, 0, p.species),
                   report::titleText(30, 12, u"Broj kvalitetnih priplodnih grla na izvodima iz GME"_s),
                   Item::box(0, 21, 198, 17), Item::text(60, 22, u"Odgajivač"_s), Item::line(12, 27, 120, 27),
                   Item::text(126, 22, u"Broj grla sa"_s), Item::text(158, 22, u"Broj grla sa"_s)},
        .titleY = 29,
        .columns = {{u"R. br."_s, running ? u"RB"_s : u"QSP:SH_VLASNIKA"_s, u"@n5"_s, 3, 9},
                    {u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 13},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 60},
                    {u"HB brojem"_s, u"SAHB"_s, count, 126, 14},
                    {u"RB brojem"_s, u"SARB"_s, count, 158, 14},
                    {u"Ukupno"_s, u"QSP:UKIZVOD"_s, count, 184, 14}},
        .footer = report::shortDateTimeFooter(state.today(), core::Clock::current().now().time(), 180, u"@pPage <<#p"_s)};
    report::ReportDefinition def = columns.definition();
    // The closing block sums the owners printed, each sum under its column,
    // set to the right as the counts are.
    const auto sum = [&count](double x, const QString &field) {
        return Item::total(x, 1, report::TotalKind::Sum, field, count).width(14).align(report::Align::Right);
    };
    def.addBand(report::Band::reportFooter(30))
        .add(Item::text(13, 1, u"Ukupno:"_s))
        .add(sum(126, u"SAHB"_s))
        .add(sum(158, u"SARB"_s))
        .add(sum(184, u"QSP:UKIZVOD"_s))
        .add(Item::text(13, 12, u"Osnovna odgajivačka organizacija"_s))
        .add(Item::text(90, 12, u"M.P."_s))
        .add(Item::line(13, 24, 80, 24));
    auto print = std::make_unique<report::ViewReport>(session, Work::def(), def);
    p.join(print->view());
    if (query.trimmed().isEmpty()) {
        using C = data::Condition;
        print->setBaseFilter(C::compare(0, Work::F::UKIZVOD.index, C::Op::GreaterOrEqual, 10)
                             && C::compare(1, Owners::F::NEAKTIVAN.index, C::Op::Equal, 0));
    }
    print->request().pendingFilter = query;
    print->onRecord([running, number = std::make_shared<int>(0)](report::ReportEngine &e, const report::Row &row) {
        if (running)
            e.setValue(u"RB"_s, ++*number);
        e.setValue(u"SAHB"_s, row.value(u"QSP:KSAHB"_s).toInt() + row.value(u"QSP:JSAHB"_s).toInt()
                                  + row.value(u"QSP:SSAHB"_s).toInt());
        e.setValue(u"SARB"_s, row.value(u"QSP:SARB"_s).toInt());
    });
    return print;
}

// Registers IspisSpiskaZaIzvod over the program's print, on the caller's session.
inline void registerFlockExtractBreeders(
    ui::ProcedureRegistry &registry,
    std::function<std::unique_ptr<report::ViewReport>(data::Session &, const QString &query)> print)
{
    using namespace Qt::StringLiterals;
    registry.add(u"IspisSpiskaZaIzvod"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [print = std::move(print)](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     auto report = print(*call.session, call.handed.query);
                     return reportui::runReport(report->controller(), report->request(), call.caller);
                 });
}

} // namespace flock::extracts
