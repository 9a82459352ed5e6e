/*
 * Fills the procedure registry with the owners' lists, forms, small windows and processes, then
 * has the prints added. Each entry ties a name to a function that opens the window or runs the
 * process when called; registering opens nothing. The names are the link between procedures, as
 * when the finance owner list calls OdrediPeriod by name. Entries that work on a record the caller
 * has already read, such as the deletion of an owner, run on the caller's session and find it in
 * the buffer.
 */
#include "ownerprocedures.h"

#include "owneranimals.h"
#include "kraveownerform.h"
#include "ownerlists.h"
#include "ownerprints.h"
#include "ownerwindows.h"

#include "families/cattle/registry/animalnotes.h"
#include "families/cattle/owners/ownerform.h"
#include "krave/registry/updategrla.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/RNAP.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

// Usable for any window that is constructed from the call alone and has an execute() giving the
// response. The window is made on the heap, and no pointer to it is kept here after execute()
// returns.
template<class Window>
ui::ResponseCode openOwnerWindow(const ui::ProcedureCall &call)
{
    return (new Window(call))->execute();
}

// An entry counts as reading only, unless it says otherwise. A procedure that changes the database
// must pass DataUse::Writes, as the deletion and the change of owner do. The forms do not come
// through here, because FormWindow::procedure delivers their entry complete.
void addOwnerProcedure(ui::ProcedureRegistry &r, const char *name, ui::ProcedureKind kind, ui::SessionUse use,
                       ui::ProcedureEntry entry, ui::DataUse data = ui::DataUse::Reads)
{
    r.add(QString::fromLatin1(name), kind, use, std::move(entry), data);
}

} // namespace

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    addOwnerProcedure(r, "BrowseVLASNICI", K::ListWindow, S::OwnSession, &openOwnerWindow<BrowseVLASNICI>);
    r.add(ui::FormWindow::procedure<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI")));
    r.add(ui::FormWindow::procedure<UpdateVLASNICI_M>(QStringLiteral("UpdateVLASNICI_M")));
    addOwnerProcedure(r, "BrowseVLASNICIByVLA:Po_ShMesta", K::ListWindow, S::CallersSession, &openOwnerWindow<OwnersByPlace>);
    // Both owner pickers share one declaration and differ only in its flag. It is built inside the
    // callback, so each opening gets a fresh one.
    addOwnerProcedure(r, "IzborVlasnika1", K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, ownerPickerDeclaration(false));
    });
    addOwnerProcedure(r, "IzborVlasnika2", K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, ownerPickerDeclaration(true));
    });
    addOwnerProcedure(r, "SelectMESTA", K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, placePickerDeclaration());
    });
    // The period of the ledger cards comes first: without one no list opens.
    addOwnerProcedure(r, "IzborVlasnika", K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        // Any answer but Completed, a failure as well as a cancel, is returned as Cancelled.
        if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("OdrediPeriod"), ui::RequestCode::None, call,
                                                      call.caller)
            != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        return openOwnerWindow<FinanceOwners>(call);
    });
    addOwnerProcedure(r, "BrowseGRLAByGRL:Po_Vlasniku", K::ListWindow, S::CallersSession, &openOwnerWindow<OwnerAnimals>);
    // The animal form of the owner's lists is the registry's animal form.
    r.add(ui::FormWindow::procedure<UpdateGRLA>(QStringLiteral("UpdateGRLA_M")));
    addOwnerProcedure(r, "VidiGrlaVlasnika", K::ListWindow, S::CallersSession, &openOwnerWindow<OwnerLivingAnimals>);
    addOwnerProcedure(r, "NapomenaZaGrlo", K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The animal is taken from the caller's GRLA buffer when the list opens, not at
        // registration, so the caller must have read it by then.
        return ui::ListWindow::run(call, cattle::animalNotesList<RNAP>(call.session->record<GRLA>().IDG.trimmed(),
                                                                              QStringLiteral("@s12")));
    });
    r.add(ui::FormWindow::procedure<UpdateRNAP>(QStringLiteral("UpdateRNAP")));
    addOwnerProcedure(r, "UnosNapomene", K::PlainWindow, S::CallersSession, &openOwnerWindow<RemarkDialog>);
    // deleteOwner already has the form of an entry, so it is registered directly, with no window
    // around it.
    addOwnerProcedure(r, "BrisanjeVlasnika", K::Process, S::CallersSession, &deleteOwner, ui::DataUse::Writes);
    addOwnerProcedure(r, "NapomeneVlasnici", K::ListWindow, S::CallersSession, &openOwnerWindow<OwnerNotes>);
    r.add(ui::FormWindow::procedure<UpdateVLANAPOM>(QStringLiteral("UpdateVLANAPOM")));
    addOwnerProcedure(r, "PromenaVlasnika", K::PlainWindow, S::OwnSession, &openOwnerWindow<ChangeOfOwnerWindow>,
                      ui::DataUse::Writes);
    addOwnerProcedure(r, "PodesavanjeVlasnika", K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, ownerSettingsDeclaration());
    });
    r.add(ui::FormWindow::procedure<UpdatePodesVla>(QStringLiteral("UpdatePodesVla")));
    addOwnerProcedure(r, "BrowseNeaktivnihO", K::ListWindow, S::OwnSession, &openOwnerWindow<InactiveBreeders>);
    registerOwnerPrints(r);
}

} // namespace krave
