/*
 * Turns the column and key names of the shared layout into the index numbers a profile holds, so
 * that the forms and lists can work by role instead of by name. takeLayout() finds the tables by
 * label and hands over to takeLayoutFields(), which reads only the tables already set in the
 * profile. Most groups are small tables pairing the address of a role with a name, walked by one
 * loop. A table that is null gives -1 for its roles, which readers such as FlockHub::current()
 * test for.
 */
#include "flocklayout.h"

#include "flockprofile.h"

#include "platform/data/tabledef.h"

namespace flock {
using namespace ::common;

namespace {

int field(const data::TableDef *table, const char *name)
{
    return table ? table->fieldIndex(name) : -1;
}

int key(const data::TableDef *table, const char *name)
{
    return table ? table->keyIndex(name) : -1;
}

} // namespace

// The tables must be set before the call, and the roles listed here are overwritten by it. A
// program with a different column for one of them has to assign it afterwards.
void takeLayoutFields(FlockProfile &p)
{
    const data::TableDef *a = p.animals;
    p.identifier = field(a, "ACS");
    p.dam = field(a, "M_ID");
    p.sire = field(a, "O_ID");
    p.birth = field(a, "DATUM");
    p.owner = field(a, "SH_VLASNIKA");
    p.registerNumber = field(a, "BROJ_REGISTRA");
    p.holding = field(a, "HID");
    p.cullingDate = field(a, "DATUMIZL");
    // This layout names no column for the culling reason, so a value set before the call is lost.
    p.cullingReason = -1;
    p.identifierKey = key(a, "PO_ACS");
    p.byTattoo = key(a, "PO_TETOVIRU");
    // Two keys with close names: PO_TETOVIRU serves the search by tattoo alone, PO_VL_TET the one
    // by owner and tattoo.
    p.byOwnerTattoo = key(a, "PO_VL_TET");
    p.byOwnerIdentifier = key(a, "PO_VL_ACS");

    FlockFields &f = p.fields;
    // Each entry holds the address of a role in the profile, so a new role needs one line here and
    // no change to the loop. For example, "POL" is looked up among the animals' columns and its
    // index is stored in `sex`.
    const struct { int *role; const char *name; } animal[] = {
        {&f.tattoo, "TETOVIR"},          {&f.key, "KLJUC"},
        {&f.ownerHistory, "PROMENEVLASNIKA"},
        {&f.damKey, "MKLJUC"},           {&f.sireKey, "OKLJUC"},
        {&f.damTattoo, "TETOVIR_M"},     {&f.sireTattoo, "TETOVIR_O"},
        {&f.breeder, "ODGAJIVAC"},       {&f.breed, "RASA"},
        {&f.sex, "POL"},                 {&f.yearling, "SILJEZE"},
        {&f.registerYear, "GODREG"},     {&f.herdbookPart, "DEO"},
        {&f.herdbook, "HB"},             {&f.damHerdbook, "M_HB"},
        {&f.sireHerdbook, "O_HB"},       {&f.damHerdbookKept, "HBMAJKE"},
        {&f.sireHerdbookKept, "HBOCA"},  {&f.outOfShow, "IZBACISASMOTRE"},
        {&f.outOfExtracts, "IZBACISAIZVODA"}, {&f.outOfHerdbookList, "IZBACISAHBSPISKA"},
        {&f.specialRequest, "FLAG2"},    {&f.extractSupplement, "FLAG1"},
        {&f.licence, "LICENCA"},         {&f.licenceNumber, "BROJDOZVOLE"},
        {&f.licenceUntil, "DATUMVAZENJAD"}, {&f.pedigree, "BROJPEDIGREA"},
        {&f.grade, "KLASA"},             {&f.mass, "MASA"},
        {&f.production, "VUNA"},         {&f.lastBirth, "JAG_DATUM"},
        {&f.showNumber, "RBNASMOTRI"},   {&f.showDate, "DATUMSMOTRE"},
        {&f.marks, "OZNAKE"},            {&f.litter, "BROJJAGNJADI"},
        {&f.birthWeight, "TEZINAJAG"},   {&f.weight30, "TEZINA30"},
        {&f.weaningDay, "DATUMZALUCENJA"}, {&f.weaningWeight, "TEZINAZALUC"},
        {&f.pen, "OZNAKABOKSA"},
    };
    for (const auto &r : animal)
        *r.role = field(a, r.name);

    // A parent's details among its offspring's ancestors, and its own field each is taken from.
    p.details.clear();
    // The suffix and the parent's own column often differ: a detail ending in _PEDBR comes from
    // BROJPEDIGREA, one in _PLODNOST from PLODN. The suffix stays in the list even where the own
    // column is missing, with -1 beside it.
    const struct { const char *suffix, *own; } details[] = {
        {"_ID", "ACS"},           {"_HB", "HB"},       {"_DATUM", "DATUM"}, {"_PEDBR", "BROJPEDIGREA"},
        {"_KLASA", "KLASA"},      {"_MASA", "MASA"},   {"_PLODNOST", "PLODN"}, {"_VUNA", "VUNA"},
        {"_MLECNOST", "MLECNOST"}, {"_PROTEINI", "PROTEINI"}, {"_MMAST", "MMAST"},
    };
    for (const auto &d : details)
        p.details.append({QString::fromLatin1(d.suffix), field(a, d.own)});
    // Nine of the eleven suffixes above; _PROTEINI and _MMAST are left out of the block.
    p.blockSuffixes = {QStringLiteral("_ID"),    QStringLiteral("_HB"),       QStringLiteral("_DATUM"),
                       QStringLiteral("_PEDBR"), QStringLiteral("_KLASA"),    QStringLiteral("_MASA"),
                       QStringLiteral("_PLODNOST"), QStringLiteral("_VUNA"), QStringLiteral("_MLECNOST")};

    BirthFields &b = p.birthFields;
    const data::TableDef *r = p.births;
    // The births' table has its own names for several of the animals' columns: the weaning day is
    // DATUMZ here and DATUMZALUCENJA there, the dam IDM here and M_ID there. Indexes of one table
    // must not be used on the other.
    const struct { int *role; const char *name; } birth[] = {
        {&b.owner, "SH_VLASNIKA"},  {&b.tattoo, "TETOVIR"},     {&b.identifier, "ACS"},
        {&b.sex, "POL"},            {&b.registerYear, "GODREG"}, {&b.registerNumber, "BROJ_REGISTRA"},
        {&b.birth, "DATUM"},        {&b.weight, "TEZINA"},      {&b.damTattoo, "TETOVIR_M"},
        {&b.sireTattoo, "TETOVIR_O"}, {&b.breed, "RASA"},       {&b.weaningDay, "DATUMZ"},
        {&b.weaningWeight, "TEZINAZ"}, {&b.weight30, "TEZINA30"}, {&b.dam, "IDM"},
        {&b.sire, "IDO"},           {&b.type, "TIP"},
    };
    for (const auto &x : birth)
        *x.role = field(r, x.name);
    // The same key name has another role here: in the births' table PO_TETOVIRU is the key by
    // owner and tattoo, while among the animals it is the one by tattoo alone.
    b.byOwnerTattoo = key(r, "PO_TETOVIRU");
    b.byOwnerDay = key(r, "PO_DATUMR");

    // The owner's place code and the place's office code are taken on both sides, so that owner,
    // place and office can be joined.
    RelatedFields &o = p.related;
    o.ownerCode = field(p.owners, "SH_VLASNIKA");
    o.ownerName = field(p.owners, "IME");
    o.ownerPlace = field(p.owners, "SH_MESTA");
    o.ownerInactive = field(p.owners, "NEAKTIVAN");
    o.ownerKey = key(p.owners, "PO_SHVLASNIKA");
    o.placeCode = field(p.places, "SH_MESTA");
    o.placeOffice = field(p.places, "SH_SLUZBE");
    o.officeCode = field(p.offices, "SH_SLUZBE");
    o.breedName = field(p.breeds, "RASA");
    // Compared with the profile's milkBreed by FlockHub::shown(); where it is -1 the buttons for
    // the milk breed's females stay hidden.
    o.breedCentral = field(p.breeds, "IDRASE");
    o.productionAnimal = field(p.productionRecords, "ACS");
    o.productionOwner = field(p.productionRecords, "SH_VLASNIKA");
    o.productionKey = key(p.productionRecords, "PO_ACS");
    o.productionTattoo = field(p.productionRecords, "TETOVIR");
    o.reportTextRow = field(p.reportTexts, "RBI");
    o.holdingOwner = field(p.holdings, "SH_VLASNIKA");
    o.holdingId = field(p.holdings, "HID");
    o.holdingKey = key(p.holdings, "PO_HIDU");
    o.penCode = field(p.pens, "OZNAKABOKSA");
    o.penName = field(p.pens, "NAZIVBOKSA");
    o.penKey = key(p.pens, "PO_OZNACI");

    RegistryFields &g = p.registryFields;
    const data::TableDef *c = p.registry;
    // In the registry RASA is the breed and RASANAZIV its name, whereas in the breeds' table RASA
    // is the name.
    const struct { int *role; const char *name; } registry[] = {
        {&g.animal, "GRLO"},          {&g.earTag, "USNAMARKICA"},   {&g.idNumber, "ID_BROJ"},
        {&g.tattoo, "TETOVIR"},       {&g.part, "GME_DEO"},          {&g.herdbook, "GME_HB"},
        {&g.breedName, "RASANAZIV"},  {&g.breed, "RASA"},            {&g.birth, "DATUMRODJENJA"},
        {&g.sex, "POL"},              {&g.registerNumber, "REGISTARBROJ"}, {&g.sire, "OTAC"},
        {&g.dam, "MAJKA"},            {&g.registerYear, "REGISTARGODINA"}, {&g.registerOffice, "REGISTAROOO"},
        {&g.bookNumber, "GME_RB"},    {&g.refusal, "ODBIJENO_OPIS"}, {&g.idLetter, "ID_SLOVO"},
        {&g.country, "ID_DRZAVA"},    {&g.birthType, "TIPRODJENJA"}, {&g.oldHerdbook, "GME_HB_STARI"},
    };
    for (const auto &x : registry)
        *x.role = field(c, x.name);
    g.byAnimal = key(c, "PO_GRLO");
    g.byIdNumber = key(c, "PO_IDBROJ");
    g.byTattoo = key(c, "PO_TETOVIR");
    g.byHerdbook = key(c, "PO_HB");
    g.bySire = key(c, "PO_OTAC");
    g.byDam = key(c, "PO_MAJKA");
}

void takeLayout(FlockProfile &p, const data::Dictionary &dictionary)
{
    // Only the address is kept, so the dictionary must outlive the profile.
    p.dictionary = &dictionary;
    const struct { const data::TableDef **table; const char *label; } tables[] = {
        {&p.animals, "Ovce"},         {&p.animalsAgain, "AOVCE"}, {&p.owners, "VLASNICI"},
        {&p.breeders, "AVLASNICI"},   {&p.places, "MESTA"},       {&p.offices, "Sluzbe"},
        {&p.breeds, "Rase"},          {&p.births, "PJAG"},        {&p.productionRecords, "OPROIZ"},
        {&p.registry, "OVCEGOO"},     {&p.reportTexts, "PIZVEST"}, {&p.holdings, "HIDOVI"},
        {&p.pens, "BOKSOVI"},
    };
    // Replaces all thirteen table pointers, including any the program set before. No indexes are
    // read from animalsAgain or breeders.
    for (const auto &t : tables)
        *t.table = dictionary.table(t.label);
    // Last, because the indexes are looked up in the tables just assigned.
    takeLayoutFields(p);
}

} // namespace flock
