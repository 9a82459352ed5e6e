#include "ovceowners.h"

#include "ownerexport.h"

#include "ovce_dict/tables/Ovce.h"

namespace ovce {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = common::flockOwnerProfile<VLASNICI, Ovce>(QStringLiteral("Ovce"));
    return profile;
}

const common::FlockOwnerSetup &OwnerTables::setup()
{
    static const common::FlockOwnerSetup setup = [] {
        common::FlockOwnerSetup s;
        s.profile = &ownerProfile();
        s.buttons = {
            {"milking", "KONTROLA MUŽE", "IspisRLKoze", true, false, true, 12},
            {"registration", "PRIJAVA", "IzborPrijave", true, false, true, 3},
            {"export", "EKSPORT >>> .txt", "ExportVlasnici", true, true, true, 6},
            {"ownerData", "PODACI O VLASNIKU", "IspisPodatakaV", true, false, true, 5},
            {"subsidy", "PODSTICAJ", "IspisPodsticaj", true, false, true, 4},
            {"sheep", "VIDI OVCE", "OvceVlasnika", true, false, false},
            {"landRequest", "ZAHTEV ZEM.", "IspisZahtevZem", true, false, true, 8},
            {"coordination", "KOORDINACIJA OVCE", "Ispis_koo_ovce", true, false, true, 9},
            {"holdings", "&HIDovi", "BrowseHIDovi", true, false, true, 11},
        };
        s.application = QStringLiteral("PrijavaGOO");
        s.farmFile = QStringLiteral("regfarmO");
        s.farmCopy = QStringLiteral("c:\\tolvenk\\regfarmo.tbl");
        s.species = QStringLiteral("OVCE");
        // Whole words in any case: "U.OOO" leaves "U.OOOMESTO" alone.
        s.contractRule = {};
        s.exportHeader = ownerExportHeader();
        s.formWords = {.animalKind = QStringLiteral("OVCE"), .species = QStringLiteral("OVACA")};
        s.checkWords = common::sheepCheckWords();
        return s;
    }();
    return setup;
}

} // namespace ovce
