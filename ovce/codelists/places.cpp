#include "places.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/Trezor.h"

#include "common/codelists/codelistprofile.h"
#include "common/codelists/placelists.h"
#include "common/codelists/placesprint.h"

#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace ovce::Internal {

namespace {

void registerPlaceList(ui::ProcedureRegistry &registry)
{
    using F = MESTA::F;
    common::CodeListProfile<MESTA> places;
    places.listName = u"BrowseMesta"_s;
    places.title = u"MESTA"_s;
    places.formName = u"UpdateMesta"_s;
    places.orders = {{u"&1) Šifra"_s, MESTA::Key::PO_SIFRI}, {u"&2) Naziv"_s, MESTA::Key::PO_NAZIVU}};
    ui::CodeList<MESTA> c = common::codeList(places);
    c.list.headerSorting = true;
    const int district = c.list.join(Trezor::def(), data::View::Join::LeftOuter, {{F::SHTREZORA, Trezor::F::SHTREZORA}});
    const int office = c.list.join(Sluzbe::def(), data::View::Join::LeftOuter, {{F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    c.field(F::SH_MESTA).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@s5"_s);
    c.field(F::NAZIV).titled(u"NAZIV"_s).prompted(u"Naziv mesta"_s).picture(u"@s25"_s);
    c.field(F::PTT).titled(u"PTT"_s).prompted(u"PTT"_s).picture(u"@s5"_s);
    c.field(F::OPSTINA).titled(u"OPSTINA"_s).prompted(u"Opština"_s).picture(u"@s25"_s);
    // Code 0 is an office and a district like any other: it is looked up too.
    c.field(F::SH_SLUZBE).formOnly().prompted(u"R.O.O."_s).picture(u"@n02"_s).with([](ui::FormField &f) {
        f.lookup(common::detail::blankLookedUp(f)).show(ui::fieldOf(Sluzbe::F::NAZIV1));
    });
    c.field(F::SHTREZORA).formOnly().prompted(u"Okrug"_s).picture(u"@n03"_s).with([](ui::FormField &f) {
        f.lookup(common::detail::blankLookedUp(f)).show(ui::fieldOf(Trezor::F::NAZIV));
    });
    c.joined(office, Sluzbe::F::NAZIV1).titled(u"STRUČNA SLUŽBA"_s).picture(u"@s30"_s);
    c.joined(district, Trezor::F::NAZIV).titled(u"TREZOR"_s).picture(u"@s30"_s);
    ui::ListAction &print = c.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        common::callOnCurrent(list, u"IspisMesta"_s, true);
    });
    print.name = u"print"_s;
    print.needsRows = true;
    c.add(registry);
}

// The order first ("Select the Order"; a cancel prints nothing), then the output.
ui::ResponseCode printPlaces(const ui::ProcedureCall &call)
{
    const std::optional<QString> order = reportui::chooseOrder(common::placesColumns<MESTA>().orderNames(), call.caller);
    if (!order || !call.session)
        return ui::ResponseCode::Cancelled;
    common::PlacesPrint<MESTA, Sluzbe> places(*call.session, *order);
    return reportui::runReport(places.print.controller(), places.print.request(), call.caller);
}

} // namespace

void registerPlaces(ui::ProcedureRegistry &registry)
{
    registerPlaceList(registry);
    registry.add(u"IspisMesta"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printPlaces);
    registry.add(u"SelectMESTA"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::placePicker<MESTA>()); });
}

} // namespace ovce::Internal
