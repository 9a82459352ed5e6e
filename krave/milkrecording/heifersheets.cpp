// The heifer work sheets "RADNI LIST br.": of the owner chosen in the
// owners' list, in a chosen order (RadniListVlasnik), and of every active
// owner of the place chosen in the places' list (RadniListVlasnikM).

#include "heifersheets.h"
#include "milkrecording_p.h"
#include "kravemilkrecordingprofile.h"

#include "families/cattle/milkrecording/worksheetprint.h"
#include "krave/owners/ownerwindows.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

// The choices of the order dialog. heiferSheets compares the chosen text with these words, so a
// new or changed entry needs its branch there too; "PO ID4" has none because it is the default.
const QStringList &heiferSheetOrders()
{
    static const QStringList orders{u"PO ID4"_s, u"PO ID"_s, u"PO DATUMU RODJENJA"_s, u"PO TETOVIRU"_s};
    return orders;
}

// A request with a place prints the sheets of that place, one without a place those of the single
// owner. The place alone decides, so for one owner it must be left empty.
std::unique_ptr<report::ViewReport> heiferSheets(data::Session &session, const HeiferSheetRequest &request)
{
    const bool perPlace = !request.place.isEmpty();
    // Compared in capitals and without outer blanks, so " po id " is taken as "PO ID". The request
    // for a place carries no order and falls to the default.
    const QString order = request.order.trimmed().toUpper();
    // The callback holds `order` by reference, so it may be used only while this function runs.
    return cattle::workSheetPrint<GRLA, VLASNICI, MESTA>(
        session, milkRecordingProfile(),
        {.name = perPlace ? u"RadniListVlasnikM"_s : u"RadniListVlasnik"_s,
         .firm = request.firm,
         .remark = request.remark,
         .animalHeading = u"PODATCI O JUNICI"_s},
        {.place = request.place, .owner = request.owner, .ownerHeifersOnly = true}, [&order](data::View &view) {
            // The whole text is compared, not its beginning, so "PO ID4" does not match here and
            // reaches the last branch, by CS4. Animals with the same CS4 or the same tattoo follow
            // by date of birth.
            if (order == u"PO ID"_s)
                view.orderBy({{0, GRLA::F::IDG}});
            else if (order == u"PO DATUMU RODJENJA"_s)
                view.orderBy({{0, GRLA::F::DATUM}});
            else if (order == u"PO TETOVIRU"_s)
                view.orderBy({{0, GRLA::F::TETOVIR_GR}, {0, GRLA::F::DATUM}});
            else
                view.orderBy({{0, GRLA::F::CS4}, {0, GRLA::F::DATUM}});
        });
}

namespace Internal {

namespace {

// Collects the request first: place, or owner and order, then the remark. Cancelling the order or
// the remark ends the call before any sheet is made.
ui::ResponseCode printHeiferSheets(const ui::ProcedureCall &call, bool perPlace)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    HeiferSheetRequest request;
    request.firm = recordingFirm();
    if (perPlace) {
        request.place = s.record<MESTA>().SH_MESTA;
    } else {
        request.owner = s.record<VLASNICI>().SH_VLASNIKA;
        const std::optional<QString> order = reportui::chooseOrder(heiferSheetOrders(), call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        request.order = *order;
    }
    // The remark is entered in a procedure of its own, which returns only a code. The text is
    // fetched with workSheetRemark afterwards, so this call must come first and be completed.
    if (ui::ProcedureRegistry::program().call(u"UnosNapomene"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    request.remark = workSheetRemark();
    // The local pointer keeps the print alive while runReport uses its controller and request.
    std::unique_ptr<report::ViewReport> print = heiferSheets(s, request);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// One function serves both procedures, and the flag chooses between place and owner. The two names
// are also those heiferSheets gives to the print, so rename them in both places.
void registerHeiferSheets(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"RadniListVlasnik"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printHeiferSheets(call, false); }});
    registry.add({u"RadniListVlasnikM"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printHeiferSheets(call, true); }});
}

} // namespace Internal

} // namespace krave
