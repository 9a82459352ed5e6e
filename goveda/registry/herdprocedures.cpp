#include "herdprocedures.h"

#include "govedaanimalprofile.h"
#include "herdchanges.h"
#include "herdwindows.h"

#include "goveda_dict/tables/AVlasnici.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/PEDN.h"
#include "goveda_dict/tables/PEDS.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/registry/holdingwindows.h"
#include "common/registry/ownerchangewindow.h"
#include "common/registry/registrywindows.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

ui::ResponseCode listOf(const ui::ProcedureCall &call, ui::ListDeclaration d)
{
    return ui::ListWindow::run(call, std::move(d));
}

const common::TakeOverWindowDeclaration &takeOverWindow()
{
    static const common::TakeOverWindowDeclaration window = [] {
        common::TakeOverWindowDeclaration d;
        d.takeOver = &cattleTakeOver();
        d.ownersNameField = VLASNICI::Field::IME;
        d.holdings = &HIDOVI::def();
        d.holdingOwner = HIDOVI::Field::SH_VLASNIKA;
        d.holdingId = HIDOVI::Field::HID;
        d.missingText = u"Nisu uneti podaci o novom vlasniku i HIDu!"_s;
        d.holdingPrompt = u"HID"_s;
        d.okTip = u"Accept operation"_s;
        d.cancelTip = u"Cancel Operation"_s;
        return d;
    }();
    return window;
}

} // namespace

void registerHerdChangeProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"PromenaCS"_s, K::PlainWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        common::AnimalIdChangeWindow::Look look;
        look.idLength = 14;
        look.progressTitle = u"PROMENA IDa U TOKU..."_s;
        look.okTip = u"Accept operation"_s;
        look.cancelTip = u"Cancel Operation"_s;
        return (new common::AnimalIdChangeWindow(call, animalProfile(), look))->execute();
    });
    r.add(u"BrowseRemark"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return listOf(call, retaggedListDeclaration()); });
    r.add(u"IspisRemarkiranih"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runHerdListPrint(*call.session, HerdListPrint::Kind::Retagged, QString(), call.caller);
    });
    r.add(u"PromenaVlasnika"_s, K::PlainWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        common::OwnerChangeWindow::Look look{.newOwners = &AVlasnici::def(), .ownersKey = VLASNICI::Key::Po_ShVlasnika,
                                             .eventsDefault = 2,
                                             .okTip = u"Accept operation"_s,
                                             .cancelTip = u"Cancel Operation"_s};
        return (new common::OwnerChangeWindow(call, herdMoveProfile(), look))->execute();
    });
    // The owner pickers: IzborVlasnika1 over VLASNICI, IzborVlasnika2 over its alias AVlasnici.
    r.add(u"IzborVlasnika1"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return listOf(call, ownerPickerDeclaration(false)); });
    r.add(u"IzborVlasnika2"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return listOf(call, ownerPickerDeclaration(true)); });
    r.add(u"UvozGrlaizOOO"_s, K::PlainWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return common::runTakeOverWindow(call, takeOverWindow()); });
    r.add(u"BrowseHIDovi"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ListDeclaration d = ownerHoldingsListDeclaration();
        std::shared_ptr<data::Session> s = call.session;
        d.value(u"VLASNIK"_s, [s] { return s ? s->record<VLASNICI>().SH_VLASNIKA : QString(); });
        return listOf(call, std::move(d));
    });
    // The holding's form offers its write into the owner's animals for a change.
    r.add(common::holdingFormProcedure<HIDOVI, VLASNICI>(
        animalProfile(), {.asQuestion = true}));
    r.add(u"BrowseHIDbrojeva"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return listOf(call, holdingsListDeclaration()); });
    r.add(u"IspisSpiskaHidova"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runHerdListPrint(*call.session, HerdListPrint::Kind::Holdings, QString(), call.caller);
    });
    // The fill of the missing holding identifiers, by the menu's name and by
    // the name the extracts' maintenance knows it under.
    for (const QString &name : {u"UpisHIDBrojeva"_s, u"UpisHIDova"_s})
        r.add(name, K::Process, S::OwnSession,
              [](const ui::ProcedureCall &call) { return common::runHoldingFill(call, animalProfile(), holdingTables()); });
    r.add(u"SvePromene"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return listOf(call, eventsListDeclaration()); });
    r.add(u"VratiIzlucenaGrla"_s, K::PlainWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        // A cleared date brings back the animals culled without one; nothing is told after a run.
        return (new common::ReturnCulledWindow(call, animalProfile(),
                                               {.clearedDayReturnsUndated = true}))
            ->execute();
    });
    // The items of the pedigree order in the caller's PEDN buffer.
    r.add(u"IspisPromenaVlasnika"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const ui::AppState &state = ui::AppState::instance();
        cattle::OwnerChangeRequestPrint print(*call.session, PEDS::def(), PEDS::Field::BROJ, PEDS::Field::RB,
                                              pedigreeOrderHead(call.session->record<PEDN>()),
                                              state.setting(u"NAZIVFIRME"_s), state.setting(u"MESTO"_s));
        return reportui::runReport(print.controller(), print.request(), call.caller);
    });
    r.add(u"ProveriIncest"_s, K::Process, S::OwnSession, &checkKinship);
    r.add(u"UpisVecinskogGena"_s, K::Process, S::OwnSession, &fillMajorityBreeds);
}

} // namespace goveda
