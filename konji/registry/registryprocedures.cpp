/*
 * Ties the names by which windows are started to the code that runs them. Each entry gives a name,
 * a kind of window and the session it works on; a call then builds the window or list declaration
 * afresh and returns its response code. Entries on the caller's session can depend on records the
 * caller has filled, so changing that choice can change which horse or owner a window works on.
 */
#include "registryprocedures.h"

#include "chipchange.h"
#include "grades.h"
#include "horseform.h"
#include "horselist.h"
#include "horsepickers.h"
#include "photos.h"

#include "rudiv_dict/tables/KONJI.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

template<HorseList::Kind kind>
ui::ResponseCode runHorseList(const ui::ProcedureCall &call)
{
    return (new HorseList(call, kind))->execute();
}

template<UpdateKONJI::Variant variant>
ui::ResponseCode runHorseForm(const ui::ProcedureCall &call)
{
    return (new UpdateKONJI(call, variant))->execute();
}

// One instantiation for each picker gives the registry a plain function for each name. The session
// is dereferenced to build the declaration, so the call must carry one.
template<HorsePicker picker>
ui::ResponseCode runHorsePicker(const ui::ProcedureCall &call)
{
    return ui::ListWindow::run(call, horsePickerDeclaration(picker, *call.session));
}

} // namespace

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"BrowseKonji"_s, K::ListWindow, S::OwnSession, &runHorseList<HorseList::Kind::Register>);
    // On the caller's session: the owner is the one in its VLASNICI buffer.
    registry.add(u"KonjiVlasnika"_s, K::ListWindow, S::CallersSession, &runHorseList<HorseList::Kind::Owner>);
    registry.add(u"UpdateKONJI"_s, K::Form, S::CallersSession, &runHorseForm<UpdateKONJI::Variant::Register>);
    // The pickers of the matings', foalings' and requests' forms, on their sessions.
    registry.add(u"IzaberiKobilu"_s, K::ListWindow, S::CallersSession, &runHorsePicker<HorsePicker::Mare>);
    registry.add(u"IzaberiPastuva"_s, K::ListWindow, S::CallersSession, &runHorsePicker<HorsePicker::Stallion>);
    registry.add(u"IzborKonjaV"_s, K::ListWindow, S::CallersSession, &runHorsePicker<HorsePicker::HerdBookRequest>);
    registry.add(u"IzborKonjaVdnk"_s, K::ListWindow, S::CallersSession, &runHorsePicker<HorsePicker::DnaRequest>);
    // The grades and measures of the horse in the KONJI buffer.
    registry.add(u"BrowseOcene"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The chip is read when the list is opened, not at registration, so the caller must have
        // its horse in the record first. A session of the list's own would not hold that horse.
        return ui::ListWindow::run(call, gradesDeclaration(call.session->record<KONJI>().MIKROCIP));
    });
    registry.add(ui::FormWindow::procedure<UpdateOCENE>(u"UpdateOCENE"_s));
    registry.add(u"BrowseMere"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, measuresDeclaration(call.session->record<KONJI>().MIKROCIP));
    });
    registry.add(ui::FormWindow::procedure<UpdateMERE>(u"UpdateMERE"_s));
    // The horses' photos.
    registry.add(u"BrowseFoto"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        // Nothing is taken from the caller's records here, so the list can run on its own session.
        return ui::ListWindow::run(call, photosDeclaration());
    });
    registry.add(ui::FormWindow::procedure<UpdateFOTO>(u"UpdateFOTO"_s));
    // The microchip change and its log.
    registry.add(u"RemarkiranjeIzbor"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, remarkingListDeclaration());
    });
    // Started from the list above by its change button, for the horse highlighted there.
    registry.add(u"PromeniMikrocip"_s, K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new PromeniMikrocip(call))->execute();
    });
    registry.add(u"SpisakRemarkGrla"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, remarkedListDeclaration());
    });
    // Registered directly, as it already takes the call; the list of re-marked horses hands it a
    // query through that call.
    registry.add(u"IspisRemarkiranihGrla"_s, K::Report, S::CallersSession, &runRemarkedPrint);
    registry.add(u"UpdateKONJIv"_s, K::Form, S::CallersSession, &runHorseForm<UpdateKONJI::Variant::Owner>);
}

} // namespace rudiv
