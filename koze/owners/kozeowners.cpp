#include "kozeowners.h"

#include "koze_dict/tables/Ovce.h"

using namespace Qt::StringLiterals;

namespace koze {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = [] {
        using V = VLASNICI::Field;
        using O = Ovce::Field;
        common::OwnerProfile p;
        p.program = u"Koze"_s;
        p.owners = &VLASNICI::def();
        p.code = V::SH_VLASNIKA;
        p.name = V::IME;
        p.place = V::SH_MESTA;
        p.inactive = V::NEAKTIVAN;
        p.lastControl = V::POSLEDNJAKONTROLA;
        p.speciesFlag = V::OVCEKOZE;
        p.speciesFlags = {V::OVCEKOZE};
        p.overdueDays = 0;
        p.centralId = V::IDPO_O;
        p.animals = &Ovce::def();
        p.animalId = O::ACS;
        p.animalOwner = O::SH_VLASNIKA;
        // A goat is in the herd while it has no culling date.
        p.cullingMethod = O::UZROK;
        p.cullingDate = O::DATUMIZL;
        p.cullingReason = u"Prekid kontrole"_s;
        return p;
    }();
    return profile;
}

QString ownerExportHeader()
{
    return u"IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON"_s;
}

const common::FlockOwnerSetup &OwnerTables::setup()
{
    static const common::FlockOwnerSetup setup = [] {
        common::FlockOwnerSetup s;
        s.profile = &ownerProfile();
        s.buttons = {
            {"milking", "KONTROLA MUŽE", "IspisRLKoze", true, false, true, 12},
            {"worksheet", "&RADNI LIST", "IspisRLKoze2", true, false, true, 13},
            {"registration", "PRIJAVA", "IzborPrijave", true, false, true, 3},
            {"export", "EKSPORT >>> .txt", "ExportVlasnici", true, true, true, 6},
            {"ownerData", "PODACI O VLASNIKU", "IspisPodatakaV", true, false, true, 5},
            {"subsidy", "PODSTICAJ", "IspisPodsticaj", true, false, true, 4},
            {"goats", "VIDI KOZE", "OvceVlasnika", true, false, false},
            {"landRequest", "ZAHTEV ZEM.", "IspisZahtevZem", true, false, true, 8},
            {"coordination", "KOORDINACIJA KOZE", "Ispis_koo_ovce", true, false, true, 9},
            {"holdings", "&HIDovi", "BrowseHIDovi", true, false, true, 11},
        };
        s.application = u"PrijavaVlasnikaGOO"_s;
        // Krave's farm file has the same name: the copy asks before it replaces one the cows' program wrote.
        s.farmFile = u"regfarmK"_s;
        s.farmCopy = u"c:\\tolvenk\\regfarmk.tbl"_s;
        s.farmAsksOverOthers = true;
        s.species = u"KOZE"_s;
        // Every occurrence, letter case kept; the longer markers ("U.OOOMESTO") before "U.OOO".
        s.contractRule = {.wholeWords = false, .caseSensitivity = Qt::CaseSensitive};
        s.exportHeader = ownerExportHeader();
        // The holdings in registration are the pedigree part's.
        s.holdingsInRegistration = false;
        // The holding takes the owner's office's ID in the registry: an owner without one is refused.
        s.holdingNeedsOffice = true;
        return s;
    }();
    return setup;
}

} // namespace koze
