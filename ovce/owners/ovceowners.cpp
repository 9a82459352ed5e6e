/*
 * Builds Ovce's owner profile and owner setup once each, on first use, and hands out references to
 * them. The setup starts from the profile, which is therefore complete before Ovce's own names and
 * words are laid over the shared values.
 */
#include "ovceowners.h"

#include "ovce_dict/tables/Ovce.h"

namespace ovce {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = common::flockOwnerProfile<VLASNICI, Ovce>(QStringLiteral("Ovce"));
    return profile;
}

const common::FlockOwnerSetup &OwnerTables::setup()
{
    // The lambda runs once and lets the fields be set one by one while the stored setup stays
    // const.
    static const common::FlockOwnerSetup setup = [] {
        common::FlockOwnerSetup s =
            common::flockOwnerSetup(ownerProfile(), {"sheep", "VIDI OVCE", "KOORDINACIJA OVCE"});
        s.application = QStringLiteral("PrijavaGOO");
        s.farmFile = QStringLiteral("regfarmO");
        s.farmCopy = QStringLiteral("c:\\tolvenk\\regfarmo.tbl");
        s.species = QStringLiteral("OVCE");
        // Whole words in any case: "U.OOO" leaves "U.OOOMESTO" alone.
        s.contractRule = {};
        s.formWords = {.animalKind = QStringLiteral("OVCE"), .species = QStringLiteral("OVACA")};
        s.checkWords = common::sheepCheckWords();
        return s;
    }();
    return setup;
}

} // namespace ovce
