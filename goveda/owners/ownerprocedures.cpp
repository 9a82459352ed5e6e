/*
 * Enters the owner lists, forms, prints and letter procedures in the program's registry, so that
 * other parts can open them by name alone. An entry couples a name with a kind, a session use and
 * a function that receives the call. The owner prints share one path: runOwnerPrint takes a place
 * or owner code from the caller's record buffers, builds an OwnerPrint with the handed query and
 * runs it as a report. A few entries decide at call time what to open, from the caller's buffers
 * or a program setting.
 */
#include "ownerprocedures.h"

#include "govedaownerform.h"
#include "ownerlists.h"
#include "ownerprints.h"

#include "common/finance/letterwindows.h"
#include "families/cattle/owners/ownerletters.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PISMA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHTEVHB.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// Turns a list class into a plain function with the signature the registry stores, so a class
// whose constructor takes only the call needs no function of its own.
template<class Window>
ui::ResponseCode openOwnerList(const ui::ProcedureCall &call)
{
    return (new Window(call))->execute();
}

// The owner prints on the caller's owner (the data sheet) or place (the
// owners of a place: the place picked in the register, in its place buffer).
ui::ResponseCode runOwnerPrint(const ui::ProcedureCall &call, OwnerPrint::Kind kind)
{
    // The codes below are read from the caller's buffers, so a call without a session ends as
    // cancelled before anything is dereferenced.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Stays empty for the lists by name, by code and of inactive owners, which are narrowed by the
    // query alone.
    QString code;
    if (kind == OwnerPrint::Kind::OwnersOfPlace)
        code = call.session->record<MESTA>().SH_MESTA;
    else if (kind == OwnerPrint::Kind::OwnerData)
        code = call.session->record<VLASNICI>().SH_VLASNIKA;
    // A named object, because runReport receives its controller and request by reference and they
    // must last for the whole run.
    OwnerPrint print(*call.session, kind, call.handed.query, code);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    r.add(u"BrowseVLASNICI"_s, K::ListWindow, S::OwnSession, &openOwnerList<BrowseVLASNICI>);
    r.add(ui::FormWindow::procedure<UpdateVLASNICI>(u"UpdateVLASNICI"_s));
    r.add(ui::FormWindow::procedure<UpdateVLASNICI_M>(u"UpdateVLASNICI_M"_s));
    r.add(u"BrowseVLASNICIByVLA:Po_ShMesta"_s, K::ListWindow, S::CallersSession, &openOwnerList<OwnersByPlace>);
    // The organisation is read from the caller's request when the picker opens, not at
    // registration, so each request gets its own owners.
    r.add(u"SelectVlasniciROO"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, regionalOwnerPickerDeclaration(call.session->record<ZAHTEVHB>().SH_SLUZBE));
    });
    r.add(u"RListPoIzboru"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        // Just the first two characters count, in either case: "da, oba jezika" becomes "DA" and
        // opens RListDM, while "NE" or an empty setting opens RListM.
        const bool bilingual = ui::AppState::instance().setting(u"DVOJEZICNO"_s).left(2).toUpper() == u"DA"_s;
        // Passes on the caller and what was handed over, so the chosen work sheet sees the same
        // session and query as if called directly.
        return ui::ProcedureRegistry::program().call(bilingual ? u"RListDM"_s : u"RListM"_s, ui::RequestCode::None, call,
                                                     call.caller, call.handed);
    });
    r.add(u"NapomeneVlasnici"_s, K::ListWindow, S::CallersSession, &openOwnerList<OwnerNotes>);
    r.add(ui::FormWindow::procedure<UpdateVLANAPOM>(u"UpdateVLANAPOM"_s));
    r.add(u"BrowseNeaktivnihO"_s, K::ListWindow, S::OwnSession, &openOwnerList<InactiveOwners>);
    r.add(u"IspisNeaktivnihO"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runOwnerPrint(call, OwnerPrint::Kind::InactiveOwners); });
    r.add(u"IspisVlasnikaIme"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runOwnerPrint(call, OwnerPrint::Kind::OwnersByName); });
    r.add(u"IspisVlasnikaSifra"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runOwnerPrint(call, OwnerPrint::Kind::OwnersByCode); });
    r.add(u"IspisVlasnikaMesto"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runOwnerPrint(call, OwnerPrint::Kind::OwnersOfPlace); });
    r.add(u"IspisPodatakaV"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runOwnerPrint(call, OwnerPrint::Kind::OwnerData); });

    cattle::registerLetterTemplates<PISMA>(r);
    cattle::registerMarkerHelp(r, {.okTip = u"Accept operation"_s});
    r.add(u"IspisPisma"_s, K::Report, S::CallersSession, &common::printLetterQueue);
    r.add(u"IspisUgovora"_s, K::Report, S::CallersSession, &common::printLetterQueue);
}

} // namespace goveda
