#pragma once
// The small flocks' period dialogs OdDoDatuma and OdDoDatumaRasa ("ODREDI
// PERIOD", "OD DATUMA", "DO DATUMA", "RASA:"; Cancel keeps what was typed when
// the program says so; the breed looked up in the program's breeds by their
// key PO_RASI and picked in BrowseRase) and the copies dialog IzborBrojaKopija
// ("ODREDI BROJ KOPIJA", up to 255), over the program's breeds table:
//
//     flock::registerFlockPeriodDialogs<Rase>(registry, {.cancelKeepsTyped = true});

#include "common/frame/periodlookups.h"

namespace ui {
class ProcedureRegistry;
}

namespace flock {

// Where the programs' dialogs differ.
struct FlockPeriodDialogChoices
{
    // Cancel keeps the dates typed in the dialog (perioddialogs.h).
    bool cancelKeepsTyped = false;
    // The breeds' table is closed after each lookup of a typed breed.
    bool closeBreedsAfterLookup = false;
    // "&OK" and "&Cancel" carry their tool tips ("Accept operation", "Cancel Operation").
    bool buttonTips = false;
};

void registerFlockPeriodDialogs(ui::ProcedureRegistry &registry, common::SessionLookups onSession,
                                const FlockPeriodDialogChoices &choices);

template<class Breeds>
void registerFlockPeriodDialogs(ui::ProcedureRegistry &registry, const FlockPeriodDialogChoices &choices)
{
    const bool close = choices.closeBreedsAfterLookup;
    registerFlockPeriodDialogs(
        registry,
        [close](const std::shared_ptr<data::Session> &session) {
            return common::breedLookupsOn<Breeds>(session, Breeds::Key::PO_RASI, close);
        },
        choices);
}

} // namespace flock
