#include "kozeowners.h"

#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/Ovce.h"

using namespace Qt::StringLiterals;

namespace koze {

const common::OwnerProfile &ownerProfile()
{
    static const common::OwnerProfile profile = [] {
        common::OwnerProfile p = flock::flockOwnerProfile<VLASNICI, Ovce>(QStringLiteral("Koze"));
        p.invoices = common::ownerRowsOf<FAKTURE>();
        p.postings = common::ownerRowsOf<FPROMENE>();
        return p;
    }();
    return profile;
}

const flock::FlockOwnerSetup &OwnerTables::setup()
{
    static const flock::FlockOwnerSetup setup = [] {
        flock::FlockOwnerSetup s = flock::flockOwnerSetup(
            ownerProfile(), {"goats", "VIDI KOZE", "KOORDINACIJA KOZE"},
            {{.name = "worksheet", .text = "&RADNI LIST", .procedure = "IspisRLKoze2", .menuOrder = 13}});
        s.application = u"PrijavaVlasnikaGOO"_s;
        // Krave's farm file has the same name: the copy asks before it replaces one the cows' program wrote.
        s.farmFile = u"regfarmK"_s;
        s.farmCopy = u"c:\\tolvenk\\regfarmk.tbl"_s;
        s.farmAsksOverOthers = true;
        s.species = u"KOZE"_s;
        s.holdingNumberSecond = true;
        s.dataSheetMailLast = true;
        s.dataSheetRuled = true;
        // Every occurrence, letter case kept; the longer markers ("U.OOOMESTO") before "U.OOO".
        s.contractRule = {.wholeWords = false, .caseSensitivity = Qt::CaseSensitive};
        // The subsidy's kind of animals, the land request's, and the goats' check note;
        // the subsidy request and the note in Cyrillic, as the goats' forms are.
        s.formWords = {.animalKind = u"KOZE"_s, .species = u"KOZA"_s, .cyrillic = true};
        s.checkWords = {u"koo_koze"_s, u"o izvršenoj proveri brojnog stanja koza na poljoprivrednom gazdinstvu"_s,
                        {u"Koze"_s, u"Jarčevi"_s, u"Šilježad od 12 meseci do jarenja"_s, u"Šilježad od 6 do 12 meseci"_s,
                         u"Jarad"_s, u"Ukupno"_s},
                        /* secondPhone */ false, /* cyrillic */ true};
        // The holdings in registration are the pedigree part's.
        s.holdingsInRegistration = false;
        // The holding takes the owner's office's ID in the registry: an owner without one is refused.
        s.holdingNeedsOffice = true;
        // "R. br." of the inactive breeders' print is the owner's code.
        s.inactiveNumberedByCode = true;
        // Its list's typed name moves to the owner, the list keeps every owner of the period.
        s.inactiveLocator = ui::LocatorKind::Incremental;
        // The holding's ID as its number; every tab's print and the contract wait for a row, in the menu too.
        s.centralIdZeroPadded = false;
        // The contract's prompts without the colon.
        s.contractPromptsColon = false;
        s.everyOwnerButtonInMenu = true;
        return s;
    }();
    return setup;
}

} // namespace koze
