/*
 * Builds the goats' mating-plan profile and hands it to the windows of the flock programs. The
 * shared template, given Koze's record types, makes a starting profile from goatProfile();
 * makeMatingPlanProfile then overwrites switches, captions and report columns in that one object,
 * so the overrides have to follow the starting call. matingPlanProfile keeps the result as one
 * constant object, which registerMatingPlanProcedures passes on with the registry. The code here
 * reads no records itself: it names tables and fields.
 */
#include "matingplanprocedures.h"

#include "koze/registry/goatprofile.h"

#include "families/flock/matingplans/flockplantables.h"
#include "families/flock/matingplans/matingplanprofile.h"
#include "families/flock/matingplans/matingplanwindows.h"
#include "koze_dict/tables/AMESTA.h"
#include "koze_dict/tables/KPROD.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/SPAR_KV.h"
#include "koze_dict/tables/SPAR_OA.h"
#include "koze_dict/tables/SPAR_ON.h"
#include "koze_dict/tables/SPAR_ONR.h"
#include "koze_dict/tables/SPISAKOJ.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/T1.h"
#include "koze_dict/tables/VLASNICI.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// Koze's record types of the plans.
using PlanTables = flock::matingplans::FlockPlanTables<SPARN, SPARS, T1, Ovce, MESTA, PJAG, SPAR_ONR, SPAR_ON, SPAR_OA,
                                                          SPAR_KV, AMESTA, Sluzbe, SPISAKOJ, KPROD, VLASNICI>;

flock::matingplans::MatingPlanProfile makeMatingPlanProfile()
{
    // The record types reach the template by their place in PlanTables, so their order there
    // matters. A field not assigned below keeps what this call gave it, and a change in the shared
    // profile then reaches the goats too.
    flock::matingplans::MatingPlanProfile p = flock::matingplans::flockMatingPlanProfile<PlanTables>(goatProfile());
    // A plan taken over with the goats counts like any other.
    p.leaveOutQuarterFive = false;
    p.copiesSpinBox = true;
    p.ageBlankWithoutBirth = true;
    p.youngAgeCellOnly = true;
    p.plannedKinshipMark = false;
    p.sectionPagesFromOne = true;
    p.unplannedFilterById = true;
    p.plannedFilterById = true;
    p.plannedLeavesOutMaleBirth = true;
    p.allItemsYearFilters = true;
    p.officeAndQuarterTabsWithoutLocator = true;
    p.officeCodeCentred = true;
    p.periodDaysTwoDigitYear = true;
    p.periodPrintOrderChoice = false;
    p.pickerBirthPicture = u"@d5"_s;
    p.pickerParentPicture = u"@s15"_s;

    // A reference into p, as are sw, b, k and g below: a copy would take the goats' words and
    // leave the returned profile without them.
    flock::matingplans::PlanWords &w = p.words;
    w.malePlanTitle = u"SPARIVANJE - KOZE"_s;
    w.plannedTitle = u"SPISAK SPARENIH KOZA"_s;
    w.maleLabel = u"JARAC ID:"_s;
    w.femaleColumn = u"ID KOZE"_s;
    w.noRegistryKey = u"Jarac nije povezan sa GOO, unesite mu ključ!"_s;
    w.noLicence = u"Jarac nema dozvolu ili mu je istekla"_s;
    w.printMaleId = u"ID JARCA:"_s;
    w.printMaleTattoo = u"TETOVIR JARCA:"_s;
    w.femalePrintTitle = u"ISPIS SPARENIH KOZA"_s;
    w.femalePrintId = u"ID KOZE :"_s;
    w.femalePrintMale = u"ID JARCA"_s;
    w.creationTitle = u"KREIRAJ SPISAK SPARENIH NA OSNOVU UNETIH JARENJA"_s;
    w.creationQuestion = u"Kreiraj sparivanje na osnovu unetih jarenja?"_s;
    w.creationDone = u"Kreirana su sparivanja na osnovu unetih jarenja."_s;
    w.periodOwnerColumn = u"VLASNIK KOZA"_s;
    w.lastBirthColumn = u"DATUM JAR."_s;
    // The 210 is plain text; nothing in this profile derives it, so a changed limit has to be
    // written here by hand.
    w.selectionNote = u"manje od 210 dana"_s;
    w.selectionMarkHeader = u"I"_s;
    w.lastBirthPrintColumn = u"DATUM POSL. JARENJA"_s;
    w.printPage = u"Page"_s;

    // The pairing summaries.
    p.summaryChoiceOnOk = true;
    // A quarter's lines are every line of its from-day, whatever the owner code.
    p.itemsLeftOutOwner.clear();
    p.dayListTakesQuery = true;
    flock::matingplans::SummaryWords &sw = p.summaryWords;
    sw.maleTitle = u"SPARIVANJA PO JARČEVIMA"_s;
    sw.femaleTitle = u"SPARIVANJA PO KOZAMA"_s;
    sw.maleId = u"ID JARCA"_s;
    // Set apart from maleId: the caption there reads "ID JARCA", the query's reads "ID OVNA", and
    // changing one leaves the other.
    sw.queryMaleId = u"ID OVNA"_s;
    sw.femaleTattoo = u"TETOVIR KOZE"_s;
    sw.officeSummaryTitle = u"SPECIFIKACIJA SPARENIH GRLA PO JARČEVIMA"_s;
    sw.maleTattoo = u"TETOVIR JARCA"_s;
    // The "2)" is typed into the caption, not counted, so reordering tabs means editing these
    // texts and the other tabs' below.
    sw.maleTab = u"2) ID JARCA"_s;
    sw.femaleTab = u"3) ID KOZE"_s;
    // The quarter's list (its title, tabs and columns), every plan line's list (its tabs),
    // and the mating lists keep the sheep program's words.
    sw.otherMaleTab = u"2) ID OVNA"_s;
    sw.otherFemaleTab = u"3) ID OVCE"_s;
    sw.otherMaleId = u"ID OVNA"_s;
    sw.otherFemaleColumn = u"ID OVCE"_s;
    sw.otherColumnsInAll = false;
    sw.quarterTitle = u"SPISAK SPARENIH OVACA"_s;
    sw.listMaleId = u" ID OVNA:"_s;
    sw.dayListMaleId = u"ID OVNA:"_s;
    sw.listMaleTattoo = u"TETOVIR OVNA:"_s;

    // The does that have not kidded in a period.
    flock::matingplans::BarrenFemales &b = p.barren;
    b.title = u"SPISAK OVACA KOJE SE NISU JARILE"_s;
    b.printTitle = u"SPISAK KOZA KOJE SE NISU JARILE"_s;
    b.lastBirthColumn = u"DATUM POSL. JAR."_s;
    // The last kidding has three captions, one each for column, query and print; a new wording has
    // to be made in each.
    b.queryLastBirth = u"DATUM POSL. JAG."_s;
    b.printLastBirth = u"Datum posl. jar."_s;
    b.oneTransaction = true;
    b.periodAbove = true;

    // The productivity control of an owner's does: the milk of the year the period ends.
    {
        using F = KPROD::Field;
        flock::matingplans::ProductivityControl &k = p.productivity;
        // Two tables serve this control: the yield rows come from KPROIZ, described by its
        // definition and three fields, while the columns below name fields of KPROD. The profile
        // holds only the definition's address, so the definition has to outlive it.
        k.yieldRows = &KPROIZ::def();
        k.yieldRowAnimal = KPROIZ::Field::ID;
        k.yieldRowYear = KPROIZ::Field::GODINA;
        k.yieldRowAmount = KPROIZ::Field::MLEKA_KG;
        k.title = u"KONTROLA PRODUKTIVNOSTI KOZA"_s;
        k.signatureLines = true;
        k.oneRowPerId = true;
        const QString n102 = u"@n10.2"_s;
        // Each entry gives heading, field, picture and place across the sheet, with a width for
        // the numeric columns. A heading that begins with a line break leaves its first line to
        // the group's title: "K O Z A" stands over tattoo, herd-book number and ID. Widening a
        // column means moving those after it: 134 and 16 end at 150, and the next starts at 152.
        k.columns = {{u"K O Z A\nTetovir"_s, F::TETOVIR, u"@s12"_s, 10},
                     {u"\nBroj iz GME"_s, F::HB, u"@s13"_s, 30},
                     {u"\nID grla"_s, F::ACS, u"@s12"_s, 52},
                     {u"Datum\nrođenja"_s, F::DATUM, u"@d5"_s, 74},
                     {u"POREKLO KOZE\nTetovir oca"_s, F::TETOVIR_O, u"@s12"_s, 90},
                     {u"\nTetovir majke"_s, F::TETOVIR_M, u"@s12"_s, 112},
                     {u"Telesna\nmasa"_s, F::TMASA, n102, 134, 16},
                     {u"Broj\njarenja"_s, F::BROJJ, u"@n6"_s, 152, 12},
                     {u"Prosečan broj jaradi\nna rođenju"_s, F::BROJ_ROD, n102, 166, 16},
                     {u"\nna zalučenju"_s, F::BROJ_ZAL, n102, 184, 16},
                     {u"Prosečna telesna masa jaradi\nna rođenju"_s, F::MASA_ROD, n102, 202, 16},
                     {u"\nna zalučenju"_s, F::MASA_ZAL, n102, 220, 16},
                     // Right of the whole heading over the kids' masses, which runs past its two columns.
                     {u"Prinos\nmleka"_s, F::PRINOS, n102, 244, 16},
                     {u"Datum\nposl.\njarenja"_s, F::DATUM_PJ, u"@D5B"_s, 264}};
    }

    // The biological test of bucks.
    flock::matingplans::ProgenyTest &g = p.progeny;
    g.title = u"BIOLOŠKI TEST JARČEVA"_s;
    g.maleLabel = u"JARAC tet. br.:"_s;
    g.dayColumn = u"DATUM\nJARENJA"_s;
    g.weightColumn = u"TEŽINA\nJARETA"_s;
    g.youngColumn = u"OPIS\nJARENJA"_s;
    g.birthColumn = u"OPIS"_s;
    g.registerPicture = u"@n6b"_s;
    g.signatureLines = true;
    g.ownerCodeAfterLabel = true;   // "VLASNIK:", then the owner's code and name
    return p;
}

} // namespace

const flock::matingplans::MatingPlanProfile &matingPlanProfile()
{
    // Built on the first call and only once, even if threads meet here; later calls return the
    // same object, so references to it stay valid until the program ends.
    static const flock::matingplans::MatingPlanProfile profile = makeMatingPlanProfile();
    return profile;
}

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry)
{
    flock::matingplans::registerMatingPlanWindows(registry, matingPlanProfile());
}

} // namespace koze
