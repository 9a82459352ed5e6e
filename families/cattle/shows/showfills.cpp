/*
 * Builds the profile that ties the roles used by the common show code to the cattle tables and
 * columns. showProfile() makes one profile, lets fillLines() and fillAnimals() each write their
 * own part of it, adds the remaining tables and returns it by value, so a program can extend its
 * copy. Tables and columns are named by plain strings, so the compiler does not notice a misspelt
 * one.
 */
#include "families/cattle/shows/showfills.h"

namespace cattle {
using namespace ::common;

namespace {

// Reads one byte as one character, so the names given here must stay within Latin-1.
QString l(const char *name)
{
    return QString::fromLatin1(name);
}

// The lines' columns by role, and what a take-over starts them with.
void fillLines(common::shows::ShowProfile &p)
{
    common::shows::LineColumns &s = p.lines;
    s.table = l("SMOTRAS");
    s.year = l("GODINA");
    s.mark = l("OZNAKA");
    s.number = l("REDBR");
    s.owner = l("SH_VLASNIKA");
    s.office = l("SH_SLUZBE");
    s.place = l("SH_MESTA");
    s.placeName = l("NAZIV");
    s.showDay = l("DATUMSMOTRE");
    s.identifier = l("IDG");
    s.birthDay = l("DATUM");
    s.breed = l("RASA");
    s.evaluatedBreed = l("PRAVARASA");
    s.name = l("IME");
    s.holding = l("HID");
    s.holdingAddress = l("HIDADRESA");
    s.holdingPlace = l("HIDMESTO");
    s.dam = l("IDM");
    s.secondDam = l("IDM2");
    s.damBook = l("HBMAJKE");
    s.damPart = l("MDEOGME");
    s.sire = l("OTAC");
    s.sireName = l("IME_BIKA");
    s.sireIdentifier = l("ID_BIKA");
    s.lastBirth = l("DATUM_T");
    // The same order as the animal's scores in fillAnimals(), so that a position means the same
    // score in both lists. The lines' list on screen differs: it shows MUSKULOZ before FORMA.
    s.scores = {l("OKVIR"), l("FORMA"), l("MUSKULOZ"), l("VIME")};
    s.klass = l("KLASA");
    s.scoredForGood = l("OCENJENO");
    s.young = l("JUNICA");
    const QString empty = QStringLiteral("");
    // The sire's name and identifier start empty because the animal brings only OTAC; `p.sires`
    // names the table that holds both under HB.
    p.startValues = {{l("IME_BIKA"), empty}, {l("OKVIR"), 0},    {l("FORMA"), 0},      {l("MUSKULOZ"), 0},
                     {l("VIME"), 0},         {l("KLASA"), empty}, {l("DATUM_T"), 0},    {l("ID_BIKA"), empty},
                     {l("DATUM_O"), 0},      {l("OCENJENO"), 0}, {l("NAPOMENA"), empty}};
}

// The register's columns by role, and what a take-over copies to the line.
void fillAnimals(common::shows::ShowProfile &p)
{
    common::shows::AnimalColumns &a = p.animals;
    a.table = l("GRLA");
    a.identifier = l("IDG");
    a.owner = l("SH_VLASNIKA");
    a.holding = l("HID");
    a.status = l("STATUS");
    a.cullingDay = l("DATIM_IZLUCENJA");
    a.birthDay = l("DATUM");
    a.breed = l("RASA");
    a.entryNumber = l("DATUMUNOSA");
    a.book = l("HB");
    a.part = l("DEOGME");
    a.lastShowDay = l("DATUMSMOTRE");
    a.showNumber = l("RBNASMOTRI");
    a.scoringDay = l("DATUMOCENE");
    a.scores = {l("OKVIR"), l("FORMA"), l("MUSKULOZ"), l("VIME")};
    a.firstScore = l("O1");
    a.secondScore = l("O2");
    a.klass = l("KLASA");
    a.scoredForGood = l("OCENJENO");
    a.evaluationDay = l("DATUMLO");
    // The line's column and the animal's.
    const std::pair<const char *, const char *> copied[] = {
        {"IME_GRLA", "IME_GRLA"}, {"TETOVIR_GR", "TETOVIR_GR"}, {"HB", "HB"},           {"ID4", "CS4"},
        {"KNJIGA", "KNJIGA"},     {"GODREG", "GODREG"},         {"REGBR", "REGBR"},     {"REGISTAR2", "REGISTAR2"},
        {"OTAC", "OTAC"},         {"TM", "TM"},                 {"HBMAJKE", "HBMAJKE"}, {"IDM", "IDM"},
        {"IDM2", "IDM2"},         {"MATBR", "MATBR"},           {"JUNICA", "JUNICA"},   {"DEOGME", "DEOGME"},
        {"MDEOGME", "MDEOGME"}};
    // The line's column comes first in the pair. This matters for ID4, which takes the animal's
    // CS4, the one pair whose names differ; swapped, it would ask the register for ID4. DATUM, HID
    // and RASA are not in the list but are named by role on both sides.
    for (const auto &[line, animal] : copied)
        p.copiedColumns.append({l(line), l(animal)});
}

} // namespace

common::shows::ShowProfile showProfile()
{
    common::shows::ShowProfile p;
    p.shows = l("SMOTRAO");
    // These braces fill members by position with strings alone, so two swapped names would still
    // compile.
    p.orders = {l("SMOTRAN"), l("GODINA"), l("OZNAKA"), l("SH_VLASNIKA"), l("UKGRLA")};
    fillLines(p);
    fillAnimals(p);
    p.owners = {l("VLASNICI"), l("SH_VLASNIKA"), l("SH_MESTA")};
    // Continues from the owners: an owner's SH_MESTA leads to the place, and the place's SH_SLUZBE
    // to the office.
    p.places = {l("MESTA"), l("SH_MESTA"), l("SH_SLUZBE"), l("NAZIV")};
    p.holdings = {l("HIDOVI"), l("SH_VLASNIKA"), l("HID"), l("HIDADRESA"), l("HIDMESTO")};
    p.sires = {l("BIKOVI"), l("HB"), l("IME_BIKA"), l("ID")};
    p.births = {l("Promene"), l("IDG"), l("DATUM_T")};
    // Unlike the strings above, this is a value to be found in a column, not the name of a table
    // or column.
    p.culledStatus = l("I");
    return p;
}

} // namespace cattle
