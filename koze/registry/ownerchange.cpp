// Koze's owner changes: the owner pickers (IzborVlasnika1 among the active
// owners of small ruminants, IzborVlasnika2 among all), the goat list one
// goat is chosen from (PromenaVlasnika1), its move to a new owner
// (MenjajVlasnika) and the move of a whole herd (PromenaVlasnika), over
// common/registry's owner change window and the flock register's owner change.

#include "ownerchange.h"

#include "goatprofile.h"
#include "retagging.h"

#include "common/owners/ownerengine.h"
#include "common/owners/ownerprofile.h"
#include "common/registry/flock/flockownerchange.h"
#include "common/registry/flock/flockprofile.h"
#include "common/registry/ownerchangewindow.h"
#include "koze_dict/tables/AVLASNICI.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

const common::OwnerProfile &owners()
{
    static const common::OwnerProfile profile = [] {
        common::OwnerProfile p;
        p.program = u"Koze"_s;
        p.owners = &VLASNICI::def();
        p.code = VLASNICI::Field::SH_VLASNIKA;
        p.name = VLASNICI::Field::IME;
        p.inactive = VLASNICI::Field::NEAKTIVAN;
        p.speciesFlag = VLASNICI::Field::OVCEKOZE;
        p.animals = &Ovce::def();
        p.animalId = Ovce::Field::ACS;
        p.animalOwner = Ovce::Field::SH_VLASNIKA;
        return p;
    }();
    return profile;
}

template <class Owners>
ui::ListDeclaration ownerPicker(ui::LocatorKind locator)
{
    using F = typename Owners::Field;
    ui::ListDeclaration d;
    d.table<Owners>();
    d.title = u"IZABERI VLASNIKA"_s;
    d.column(u"Sifra"_s, F::SH_VLASNIKA, u"@s4"_s).editable = false;
    d.column(u"Prezime i ime"_s, F::IME, u"@s25"_s).editable = false;
    d.order(u"&1) Ime"_s, Owners::Key::PO_IMENU, locator);
    d.order(u"&2) Sifra"_s, Owners::Key::PO_SHVLASNIKA, locator);
    return d;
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

ui::ResponseCode changeOneGoat(const ui::ProcedureCall &call)
{
    common::OwnerChangeWindow::Look l = look(u"PROMENA VLASNIKA"_s, u"STARI VLASNIK:"_s, u"NOVI VLASNIK:"_s);
    const Ovce &goat = call.session->record<Ovce>();
    l.current = core::clipped(goat.SH_VLASNIKA);
    const QString id = goat.ACS;
    l.move = [id](data::Session &session, const QString &, const QString &to, bool, int *moved) {
        return common::flock::moveAnimalToOwner(session, goatProfile(), id, to, moved);
    };
    return (new common::OwnerChangeWindow(call, owners(), l))->execute();
}

ui::ResponseCode changeHerd(const ui::ProcedureCall &call)
{
    common::OwnerChangeWindow::Look l =
        look(u"PROMENA VLASNIKA KOZE (CELO STADO)"_s, u"PRVI VLASNIK:"_s, u"DRUGI VLASNIK:"_s);
    l.move = [](data::Session &session, const QString &from, const QString &to, bool, int *moved) {
        return common::flock::moveFlockToOwner(session, goatProfile(), from, to, moved);
    };
    return (new common::OwnerChangeWindow(call, owners(), l))->execute();
}

} // namespace

void registerOwnerChangeProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborVlasnika1"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     ui::ListDeclaration d = ownerPicker<VLASNICI>(ui::LocatorKind::Contains);
                     d.filter = common::ownerListFilter(owners(), true);
                     return ui::ListWindow::run(call, std::move(d));
                 });
    registry.add(u"IzborVlasnika2"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, ownerPicker<AVLASNICI>(ui::LocatorKind::Incremental));
                 });
    registry.add(u"PromenaVlasnika1"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, goatChoiceList({u"PROMENA VLASNIKA KOZE - IZABERI KOZU"_s, u"ACS"_s,
                                                                      u"&2) ACS"_s, ui::LocatorKind::Incremental,
                                                                      ui::LocatorKind::Incremental,
                                                                      {{u"PROMENA VLASNIKA"_s, u"MenjajVlasnika"_s}}}));
                 });
    registry.add(u"MenjajVlasnika"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, &changeOneGoat);
    registry.add(u"PromenaVlasnika"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession, &changeHerd);
}

} // namespace koze
