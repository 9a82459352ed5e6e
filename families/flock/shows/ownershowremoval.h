#pragma once
// One show year taken out of the class slots of every animal of one owner
// (culled ones too): in each animal the first slot after the first holding
// the year is emptied (year, class and number) and the latest show number
// falls back to the number of the slot before it; an animal whose first slot
// holds the year keeps all its slots. The owner is compared as the register's
// key compares it (without regard to case or trailing blanks), or as typed
// with `OwnerMatch::AsTyped`; only the slot columns and the latest number are
// written, all in one transaction, so a failure leaves every animal as it
// was. Year 0 is refused.
//
//   const flock::shows::ShowYearRemoval r = flock::shows::removeOwnersShowYear(session, columns, u"0001"_s, 2024);

#include "registryshows.h"

#include "platform/data/error.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>

#include <functional>

namespace data {
class Session;
}
namespace ui {
class ProcedureRegistry;
}

namespace flock::shows {

struct ShowYearRemoval
{
    data::Result result;   // the refusal or the failure: nothing written
    int read = 0;          // the owner's animals
    int changed = 0;       // those with a slot emptied
};

// The refusal of year 0.
QString showYearMissingText();
// What the window tells of a removal that failed (nothing written), the
// engine's words after.
QString showRemovalFailedText(const data::Result &failed);

// How the owner's code finds the owner's animals.
enum class OwnerMatch { AnyCase, AsTyped };

// `visited` hears the count of the owner's animals gone through after each one.
ShowYearRemoval removeOwnersShowYear(data::Session &session, const FlockShowColumns &columns, const QString &owner,
                                     int year, OwnerMatch match = OwnerMatch::AnyCase,
                                     const std::function<void(int)> &visited = nullptr);

// `name`'s window "OBRISI SMOTRU VLASNIKA": the owner's code and the year, the
// question, the removal counting the animals in "BRISANJE SMOTRE..."; a
// missing year or a failure is told and the window stays open with what was
// typed. `animals` is told of the change; `match` finds the owner's animals;
// the question carries `questionIcon`.
void registerOwnersShowRemoval(ui::ProcedureRegistry &registry, const QString &name, const FlockShowColumns &columns,
                               const data::TableDef *animals, OwnerMatch match = OwnerMatch::AnyCase,
                               ui::MessageIcon questionIcon = ui::MessageIcon::Exclamation);

} // namespace flock::shows
