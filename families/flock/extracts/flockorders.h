#pragma once
// The extract orders of a small-ruminant program, written once over the
// program's orders P: the order windows of families/flock/extracts/lineorderwindows.h
// with the flock's line actions (flocklineactions.h) and the organisation's
// registration number from the settings, and IzvodPoNalogu and DopunaPoNalogu,
// the animals of one owner line (flockownerlist.h). P names its records
// (IZVNAL, IZVSTAV, VLASNICI and its animals, Animals), its extract profile
// (profile()), the first births' procedure and button words, and, where the
// program has it, certifiedWithItsCopy (see lineorderwindows.h) and certifiedCopyText.

#include "families/flock/extracts/flocklineactions.h"
#include "families/flock/extracts/flockownerlist.h"
#include "families/flock/extracts/lineorderwindows.h"
#include "common/frame/ruminantsettings.h"

#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>

namespace flock::extracts {

template<class P>
struct FlockOrders : P
{
    // The organisation's number in the central registry (`IDOOO` of the central rows).
    static QString organisationId()
    {
        return ui::AppState::instance().setting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)).trimmed();
    }

    // The prints and exports of an order's lines (the certified copy's button
    // and the collected extract's need of rows in P's words where it names them).
    template<class Window>
    static void lineActions(Window &w, ui::ListDeclaration &d)
    {
        if constexpr (requires { P::certifiedCopyText; })
            declareFlockLineActions(w, d, QString::fromUtf16(P::certifiedCopyText), P::collectedWithRows);
        else
            declareFlockLineActions(w, d);
    }
};

namespace flockorders {

// The animals of an owner line, over the flock's shared layout.
template<class P>
struct OwnerAnimals
{
    using Animals = typename P::Animals;
    using OrderLines = typename P::IZVSTAV;
};

} // namespace flockorders

// IzvodiNalozi, UpdateIZVNAL, SpisakVlasnikaIzvod, IzvodPoNalogu and DopunaPoNalogu over P.
template<class P>
void registerFlockOrders(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerLineOrderWindows<FlockOrders<P>>(registry);
    registerFlockOwnerLists<flockorders::OwnerAnimals<P>>(registry);
}

} // namespace flock::extracts
