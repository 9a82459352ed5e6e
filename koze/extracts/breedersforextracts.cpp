#include "breedersforextracts.h"

#include "koze/dictionary/kozetables.h"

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

using namespace Qt::StringLiterals;

namespace koze::extracts {

std::unique_ptr<report::ViewReport> breedersForExtractsPrint(data::Session &session, const QString &query)
{
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    const QString firm = core::clipped(state.setting(QString::fromLatin1(common::ruminantSettings::kOrganisationName)));
    const report::ColumnReport columns{
        .name = u"IspisSpiskaZaIzvod"_s,
        .headerHeight = 40,
        .header = {Item::text(0, 0, firm.left(40)), Item::field(0, 5, u"NAZIVROO"_s, u"@s40"_s),
                   Item::text(180, 0, u"KOZE"_s),
                   report::titleText(30, 12, u"Broj kvalitetnih priplodnih grla na izvodima iz GME"_s),
                   Item::box(0, 21, 200, 17), Item::text(60, 22, u"Odgajivač"_s), Item::line(12, 27, 120, 27),
                   Item::text(120, 22, u"Broj grla sa"_s), Item::text(150, 22, u"Broj grla sa"_s)},
        .titleY = 29,
        .columns = {{u"R. br."_s, u"QSP:SH_VLASNIKA"_s, u"@n5"_s, 0, 10},
                    {u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 13},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 60},
                    {u"HB brojem"_s, u"SAHB"_s, u"@n-7"_s, 120, 14},
                    {u"RB brojem"_s, u"SARB"_s, u"@n-7"_s, 150, 14},
                    {u"Ukupno"_s, u"QSP:UKIZVOD"_s, u"@n-7"_s, 176, 14}},
        .footer = report::dateTimeFooter(state.today(), core::Clock::current().now().time())};
    report::ReportDefinition def = columns.definition();
    // The closing block sums the owners printed.
    def.addBand(report::Band::reportFooter(30))
        .add(Item::text(13, 1, u"Ukupno:"_s))
        .add(Item::total(120, 1, report::TotalKind::Sum, u"SAHB"_s, u"@n-7"_s).width(14))
        .add(Item::total(150, 1, report::TotalKind::Sum, u"SARB"_s, u"@n-7"_s).width(14))
        .add(Item::total(176, 1, report::TotalKind::Sum, u"QSP:UKIZVOD"_s, u"@n-7"_s).width(14))
        .add(Item::text(13, 12, u"Osnovna odgajivačka organizacija"_s))
        .add(Item::text(90, 12, u"M.P."_s))
        .add(Item::line(13, 24, 80, 24));
    auto print = std::make_unique<report::ViewReport>(session, QSpisak::def(), def);
    data::View &v = print->view();
    using J = data::View::Join;
    v.join(VLASNICI::def(), J::LeftOuter, {{QSpisak::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 2);
    v.orderByKey(QSpisak::Key::po_shvlasnika);
    // Active owners with at least 10 goats on the extracts, unless the list's query says which.
    if (query.trimmed().isEmpty()) {
        using C = data::Condition;
        print->setBaseFilter(C::compare(0, QSpisak::F::UKIZVOD.index, C::Op::GreaterOrEqual, 10)
                             && C::compare(1, VLASNICI::F::NEAKTIVAN.index, C::Op::Equal, 0));
    }
    print->request().pendingFilter = query;
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"SAHB"_s, row.value(u"QSP:KSAHB"_s).toInt() + row.value(u"QSP:JSAHB"_s).toInt()
                                  + row.value(u"QSP:SSAHB"_s).toInt());
        e.setValue(u"SARB"_s, row.value(u"QSP:SARB"_s).toInt());
    });
    return print;
}

void registerBreedersForExtracts(ui::ProcedureRegistry &registry)
{
    registry.add(u"IspisSpiskaZaIzvod"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     auto print = breedersForExtractsPrint(*call.session, call.handed.query);
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
}

} // namespace koze::extracts
