#pragma once
// The procedures of the reproduction prints, registered by a program with its
// print profile: the insemination lists (IspisOsemenjavanja, IspisSvihOsemen,
// IspisOsemenGazd), the holding's inseminations (OsemenGazdinstvo), the cards
// (BlankoKartonO, BlankoKartonOV, KartonOsemen, KartonOsemenV, KartonOsemenT,
// KartonOsemenTV) with their chooser IzaberiKartonO, and the treatment prints
// (IspisLecenja, BlankoKartonLek). A program registers those it does not
// have elsewhere.

#include "reproductionprints.h"

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

#include <functional>

class QWidget;
namespace ui { class ProcedureRegistry; }

namespace cattle::reproduction {

struct PrintProcedures
{
    PrintProfile profile{};
    QStringList names{};   // the procedures to register
    // Whether the prints started by name take the query a list handed over
    // with the call; without, a print has no query.
    bool takesHandedQuery = false;
};

void registerPrintProcedures(ui::ProcedureRegistry &registry, const PrintProcedures &procedures);

// One print on the printer (with preview) or as a PDF file, as the user
// chooses; `preview`: straight to the preview.
ui::ResponseCode runPrint(data::Session &session, const PrintProfile &profile, Print print,
                          const PrintOptions &options, QWidget *parent, bool preview = false);

// OsemenGazdinstvo: the inseminations of the owner in the owners' buffer in
// the period asked for first, the cow and the bull side by side; "&ISPIS"
// prints them in the order chosen, narrowed by the list's query.
ui::ListDeclaration holdingInseminationsList(data::Session &session, const PrintProfile &profile);

} // namespace cattle::reproduction
