/*
 * Builds the declaration that tells the common take-over which tables, fields and keys to work on.
 * All of them are looked up by name in the program's dictionary, and each field or key is sought
 * in a table found earlier, so the order of the assignments matters.
 */
#include "families/cattle/registry/takeoverfills.h"

#include "families/cattle/registry/labelledfields.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

using Internal::fieldOf;
using Internal::keyOf;
using Internal::tableOf;

common::TakeOverDeclaration takeOverDeclaration(const data::Dictionary &dictionary, const common::AnimalProfile &animals)
{
    common::TakeOverDeclaration d;
    // Only the address is kept, so the caller's profile must outlive the declaration.
    d.animals = &animals;
    d.transferAnimals = tableOf(dictionary, "YYGRLA");
    d.transferCode = fieldOf(d.transferAnimals, "KOD");
    d.owners = tableOf(dictionary, "VLASNICI");
    d.ownersKey = keyOf(d.owners, "Po_ShVlasnika");
    d.ownerCode = fieldOf(d.owners, "SH_VLASNIKA");
    d.ownerPlace = fieldOf(d.owners, "SH_MESTA");
    d.places = tableOf(dictionary, "MESTA");
    d.placesKey = keyOf(d.places, "PO_SIFRI");
    d.placeCode = fieldOf(d.places, "SH_MESTA");
    d.placeOffice = fieldOf(d.places, "SH_SLUZBE");
    // The sending side culls what it hands over with "Prekid kontrole"; a sold animal lives again too.
    d.revivingWays = {u"Prekid kontrole"_s};
    // Matched as a beginning because the culling form's options go on after the word: "Prodaja za
    // priplod" and "Prodaja škart grla" both start with it.
    d.revivingWayBeginnings = {u"Prodaja"_s};
    // An animal kept on "Ne" still gets the rows it lacks: it counts as taken
    // over; only one overwritten on "Da" counts as already present.
    d.keptCountsAsTakenOver = true;
    d.keptCountsAsPresent = false;

    // Sized before the references below are taken; resizing later could leave `events` and
    // `inseminations` dangling.
    d.tables.resize(TakenOverCattleTables);
    common::TakeOverTable &events = d.tables[TakenOverEvents];
    const data::TableDef *p = events.table = tableOf(dictionary, "Promene");
    events.transfer = tableOf(dictionary, "YYPROMENE");
    events.transferCode = fieldOf(events.transfer, "KOD");
    events.animal = fieldOf(p, "IDG");
    events.rule = common::TakeOverRule::ReplaceImported;
    events.rowId = fieldOf(p, "RECID");
    events.owner = fieldOf(p, "SH_VLASNIKA");
    events.place = fieldOf(p, "SH_MESTA");
    events.followsOwnerMove = true;
    events.registerBook = fieldOf(p, "KNJIGA");
    events.registerNumber = fieldOf(p, "REGBR");
    events.registerYear = fieldOf(p, "GODREG");
    events.formerRegister = fieldOf(p, "REGISTAR2");
    // REGBR and KNJIGA are named twice on purpose: above as parts of the register reference, here
    // as fields to empty.
    events.cleared = {fieldOf(p, "REGBR"), fieldOf(p, "KNJIGA"), fieldOf(p, "PREKNJIGA")};

    common::TakeOverTable &inseminations = d.tables[TakenOverInseminations];
    const data::TableDef *o = inseminations.table = tableOf(dictionary, "Osemen");
    inseminations.transfer = tableOf(dictionary, "YYOSEM");
    inseminations.transferCode = fieldOf(inseminations.transfer, "KOD");
    inseminations.animal = fieldOf(o, "IDG");
    // No rule is set for this table, so TakeOverTable's default stays.
    inseminations.key = keyOf(o, "Po_IDG");
    return d;
}

} // namespace cattle
