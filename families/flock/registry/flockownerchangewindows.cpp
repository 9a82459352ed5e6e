/*
 * Puts the two owner moves behind one shared window: each procedure fills a Look with captions and
 * a `move` function, and the window hands that function the codes to work on. The choice list
 * leads to the single-animal change by procedure name, and the chosen animal passes between them
 * in the session's buffer. The registered procedures hold references to the declaration, which
 * therefore has to outlive the registry.
 */
#include "flockownerchangewindows.h"

#include "flockchoice.h"
#include "flockownerchange.h"
#include "flockprofile.h"

#include "common/registry/ownerchangewindow.h"

#include "platform/core/clippedtext.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

// The part both windows share. The caller still has to set `move`, and for a single animal
// `current` as well. The two texts are cleared so that no question or closing message of the
// window's own remains.
OwnerChangeWindow::Look look(const FlockOwnerChanges &c, const QString &title, const QString &currentPrompt,
                             const QString &newPrompt)
{
    OwnerChangeWindow::Look l;
    l.newOwners = c.newOwners;
    l.ownersKey = c.flock->related.ownerKey;
    l.title = title;
    l.currentPrompt = currentPrompt;
    l.newPrompt = newPrompt;
    l.notes = false;
    l.eventsQuestion.clear();
    l.doneText.clear();
    return l;
}

ui::ResponseCode changeOneAnimal(const ui::ProcedureCall &call, const FlockOwnerChanges &c)
{
    OwnerChangeWindow::Look l = look(c, u"PROMENA VLASNIKA"_s, u"STARI VLASNIK:"_s, u"NOVI VLASNIK:"_s);
    const FlockProfile &flock = *c.flock;
    // The animal is whatever row the caller's session holds, so this procedure needs a session and
    // a filled buffer.
    const void *animal = call.session->buffer(*flock.animals);
    l.current = core::clipped(data::fieldValue(*flock.animals, animal, flock.owner).toString());
    const QString id = data::fieldValue(*flock.animals, animal, flock.identifier).toString();
    // The identifier is captured by value, so a later change of the buffer cannot redirect the
    // move. The old owner's code is ignored here, because moveAnimalToOwner() reads it again from
    // the register.
    l.move = [id, &flock](data::Session &session, const QString &, const QString &to, bool, int *moved) {
        return moveAnimalToOwner(session, flock, id, to, moved);
    };
    return (new OwnerChangeWindow(call, *c.owners, l))->execute();
}

ui::ResponseCode changeFlock(const ui::ProcedureCall &call, const FlockOwnerChanges &c)
{
    OwnerChangeWindow::Look l = look(c, c.flockTitle, u"PRVI VLASNIK:"_s, u"DRUGI VLASNIK:"_s);
    // Binds to the profile itself; here both codes are passed on, as no buffer says which flock is
    // meant.
    l.move = [&flock = *c.flock](data::Session &session, const QString &from, const QString &to, bool, int *moved) {
        return moveFlockToOwner(session, flock, from, to, moved);
    };
    return (new OwnerChangeWindow(call, *c.owners, l))->execute();
}

} // namespace

OwnerProfile flockOwnerProfile(const FlockProfile &flock, const QString &program)
{
    OwnerProfile p;
    p.program = program;
    p.owners = flock.owners;
    p.code = flock.related.ownerCode;
    p.name = flock.related.ownerName;
    p.animals = flock.animals;
    p.animalId = flock.identifier;
    p.animalOwner = flock.owner;
    return p;
}

void registerFlockOwnerChanges(ui::ProcedureRegistry &registry, const FlockOwnerChanges &changes)
{
    // The action's name has to equal the one registered next, since the list finds its procedure
    // by that string.
    registry.add(u"PromenaVlasnika1"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [&changes](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, flockChoiceList(*changes.flock,
                                                                      {changes.choiceTitle, u"ACS"_s, u"&2) ACS"_s,
                                                                       changes.choiceLocator, changes.choiceIdLocator,
                                                                       {{u"PROMENA VLASNIKA"_s, u"MenjajVlasnika"_s}}}));
                 });
    // Must run on the caller's session: a session of its own would not hold the animal chosen in
    // the list.
    registry.add(u"MenjajVlasnika"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [&changes](const ui::ProcedureCall &call) { return changeOneAnimal(call, changes); });
    registry.add(u"PromenaVlasnika"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [&changes](const ui::ProcedureCall &call) { return changeFlock(call, changes); });
}

} // namespace flock
