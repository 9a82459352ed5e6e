/*
 * Supplies the sheep's words, sheet procedure names and switches to the pedigree order code shared
 * by the flock species.
 */
#include "sheeppedigree.h"

using namespace Qt::StringLiterals;

namespace ovce {

const flock::extracts::FlockPedigreeWords &SheepPedigree::words()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The designated initialisers have to follow the order of the struct's fields.
    static const flock::extracts::FlockPedigreeWords w{
        .ordersTitle = u"IZRADA PEDIGREA - OVCE"_s,
        .male = u"M"_s,
        .maleCategory = u"ovan"_s,
        .femaleCategory = u"ovca"_s,
        .youngCategory = u"šilježe"_s,
        .letterAnimals = u"грла оваца,"_s,
        .maleSheet = u"MListOvna"_s,
        .maleSheetOther = u"MListOvnaBG"_s,
        .femaleSheet = u"MListOvca"_s,
        .femaleSheetOther = u"MListOvcaBG"_s,
        .sheetDispatcher = {},
        .takenOverCause = u"Prodaja na drzanje"_s,
        .goneFromRegister = {},
        .warnsAtEveryReload = true,
        .youngestFirst = true,
        .itemsDeleted = {},
        .pregnancyMarked = {},
        .headerSorting = true,
        .pickerKeyColumn = true,
        .pickerFiltersByText = true,
        .tattooFills = false,
    };
    return w;
}

} // namespace ovce
