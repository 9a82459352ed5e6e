// PreuzmiKljuceve: the registry's keys of the horses and origin records that
// have none, matched by name (common/registry/registrykeys.h).

#include "keyfetch.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIGOO.h"
#include "rudiv_dict/tables/POREKLO.h"

#include "konji/frame/failuremessage.h"

#include "common/registry/registrykeys.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

// Built once, on the first call, and handed out by reference from then on, so the reference may be
// kept as long as the program runs.
const common::NameKeysDeclaration &horseNameKeys()
{
    static const common::NameKeysDeclaration declaration = [] {
        common::NameKeysDeclaration d;
        d.registry = &KONJIGOO::def();
        d.registryName = u"IME_GRLA"_s;
        d.registryKey = u"GRLO"_s;
        d.registrySire = u"OTAC"_s;
        d.registryDam = u"MAJKA"_s;
        // Both tables take the horse's own key and those of its sire and dam, under the same
        // column names. The marks run from A to D without a repeat, so each belongs to one table.
        d.tables = {{&KONJI::def(), u"IME_GRLA"_s, u"KLJUC"_s, u"OKLJUC"_s, u"MKLJUC"_s, u" #A "_s, u" #B "_s},
                    {&POREKLO::def(), u"IME_GRLA"_s, u"KLJUC"_s, u"OKLJUC"_s, u"MKLJUC"_s, u" #C "_s, u" #D "_s}};
        d.question = u"Preuzmi kljuceve grla iz baze GOO?"_s;
        d.caption = u"PREUZIMANJE KLJUCEVA"_s;
        d.buttons = u"DA|NE"_s;
        d.progressTitle = u"PREUZIMANJE U TOKU..."_s;
        d.sharedText = u"Ključevi nisu upisani grlima čije ime nosi više grla u GOO:\n%1"_s;
        // Captures nothing, so it can stay in the static declaration and be called long after this
        // function has returned.
        d.failedMessage = [](const data::Result &r, const QString &words) {
            return failureMessage(u"Ključevi grla nisu preuzeti iz baze GOO: nijedan ključ nije izmenjen."_s, r, words);
        };
        return d;
    }();
    return declaration;
}

void registerKeyFetch(ui::ProcedureRegistry &registry)
{
    registry.add(common::nameKeysProcedure(u"PreuzmiKljuceve"_s, horseNameKeys()));
}

} // namespace rudiv
