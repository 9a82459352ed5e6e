// Ovce's owner changes: the sheep list one sheep is chosen from
// (PromenaVlasnika1), its move to a new owner (MenjajVlasnika) and the move
// of a whole flock (PromenaVlasnika), each over common/registry's owner
// change window and the flock register's owner change.

#include "ownerchange.h"

#include "retagging.h"
#include "sheepprofile.h"

#include "common/owners/ownerprofile.h"
#include "common/registry/flock/flockownerchange.h"
#include "common/registry/flock/flockprofile.h"
#include "common/registry/ownerchangewindow.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The owners as the owner change window reads them.
const common::OwnerProfile &owners()
{
    static const common::OwnerProfile profile = [] {
        common::OwnerProfile p;
        p.program = u"Ovce"_s;
        p.owners = &VLASNICI::def();
        p.code = VLASNICI::Field::SH_VLASNIKA;
        p.name = VLASNICI::Field::IME;
        p.animals = &Ovce::def();
        p.animalId = Ovce::Field::ACS;
        p.animalOwner = Ovce::Field::SH_VLASNIKA;
        return p;
    }();
    return profile;
}

common::OwnerChangeWindow::Look look(const QString &title, const QString &currentPrompt, const QString &newPrompt)
{
    common::OwnerChangeWindow::Look l;
    l.newOwners = &AVLASNICI::def();
    l.ownersKey = VLASNICI::Key::PO_SHVLASNIKA;
    l.title = title;
    l.currentPrompt = currentPrompt;
    l.newPrompt = newPrompt;
    l.notes = false;
    l.eventsQuestion.clear();
    l.doneText.clear();
    return l;
}

ui::ResponseCode changeOneSheep(const ui::ProcedureCall &call)
{
    common::OwnerChangeWindow::Look l = look(u"PROMENA VLASNIKA"_s, u"STARI VLASNIK:"_s, u"NOVI VLASNIK:"_s);
    const Ovce &sheep = call.session->record<Ovce>();
    l.current = core::clipped(sheep.SH_VLASNIKA);
    const QString id = sheep.ACS;
    l.move = [id](data::Session &session, const QString &, const QString &to, bool, int *moved) {
        return common::flock::moveAnimalToOwner(session, sheepProfile(), id, to, moved);
    };
    return (new common::OwnerChangeWindow(call, owners(), l))->execute();
}

ui::ResponseCode changeFlock(const ui::ProcedureCall &call)
{
    common::OwnerChangeWindow::Look l =
        look(u"PROMENA VLASNIKA OVCE (CELO STADO)"_s, u"PRVI VLASNIK:"_s, u"DRUGI VLASNIK:"_s);
    l.move = [](data::Session &session, const QString &from, const QString &to, bool, int *moved) {
        return common::flock::moveFlockToOwner(session, sheepProfile(), from, to, moved);
    };
    return (new common::OwnerChangeWindow(call, owners(), l))->execute();
}

} // namespace

void registerOwnerChangeProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"PromenaVlasnika1"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, sheepChoiceList({u"PROMENA VLASNIKA OVCE - IZABERI OVCU"_s, u"ACS"_s,
                                                                       u"&2) ACS"_s, ui::LocatorKind::Incremental,
                                                                       ui::LocatorKind::Step,
                                                                       {{u"PROMENA VLASNIKA"_s, u"MenjajVlasnika"_s}}}));
                 });
    registry.add(u"MenjajVlasnika"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, &changeOneSheep);
    registry.add(u"PromenaVlasnika"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession, &changeFlock);
}

} // namespace ovce
