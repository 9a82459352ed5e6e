// The main organisation's registry of goats: its list "BrowseOvceGOO" (menu
// and the goat forms' picker) with the view of one goat "VidiOvcuGOO", over
// the goat register's profile, and "PreuzmiKljuceve", the registry keys of the
// goats that have none (common/registry/registrykeys.h).

#include "ereportprocedures.h"

#include "families/flock/ereports/flockregistrykeys.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/registryanimals.h"
#include "common/registry/registrykeys.h"
#include "koze/registry/goatprofile.h"
#include "koze_dict/tables/OVCEGOO.h"
#include "koze_dict/tables/Ovce.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze::ereports {

namespace {

const flock::FlockProfile &registryProfile()
{
    static const flock::FlockProfile profile = [] {
        flock::FlockProfile p = goatProfile();
        p.registryList = u"BrowseOvceGOO"_s;
        p.registryView = u"VidiOvcuGOO"_s;
        p.words.registryTitle = u"KOZE- MATIČNI PODACI GOO"_s;
        p.words.registryFormTitle = u"Form OVCEGOO"_s;
        // The ID number's and the tattoo's entries find the goat, as the key's does.
        p.registryFields.textsPositioned = true;
        return p;
    }();
    return profile;
}

} // namespace

const common::RegistryKeysDeclaration &registryKeys()
{
    return flock::ereports::flockRegistryKeys<Ovce, OVCEGOO, flock::ereports::KeysWindow::StaysOpen>();
}

void registerRegistryGoats(ui::ProcedureRegistry &registry)
{
    flock::registerRegistryAnimals(registry, registryProfile());
    registry.add(common::registryKeysProcedure(u"PreuzmiKljuceve"_s, registryKeys()));
}

} // namespace koze::ereports
