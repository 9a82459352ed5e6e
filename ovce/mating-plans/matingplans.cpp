/*
 * Takes the flock family's mating-plan profile, made for Ovce's record types and the sheep
 * profile, and lays the sheep wording, two switches and the productivity columns over it. The
 * result is built once, on first use, and then handed out by reference. Registration passes that
 * same object to the engine's windows, so a changed text or switch belongs in the builder and
 * needs no change where the windows are registered.
 */
#include "matingplans.h"

#include "ovce/registry/sheepprofile.h"

#include "families/flock/matingplans/flockplantables.h"
#include "families/flock/matingplans/matingplanprofile.h"
#include "families/flock/matingplans/matingplanwindows.h"
#include "ovce_dict/tables/AMESTA.h"
#include "ovce_dict/tables/KPROD.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/SPAR_KV.h"
#include "ovce_dict/tables/SPISAKOJ.h"
#include "ovce_dict/tables/SPAR_OA.h"
#include "ovce_dict/tables/SPAR_ON.h"
#include "ovce_dict/tables/SPAR_ONR.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/T1.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// Ovce's record types of the plans.
using PlanTables = flock::matingplans::FlockPlanTables<SPARN, SPARS, T1, Ovce, MESTA, PJAG, SPAR_ONR, SPAR_ON, SPAR_OA,
                                                          SPAR_KV, AMESTA, Sluzbe, SPISAKOJ, KPROD, VLASNICI>;

// The family's profile comes first and the assignments after it, so whatever is not set here keeps
// the value flockMatingPlanProfile gave it. Filling p in the other order would overwrite the sheep
// wording.
flock::matingplans::MatingPlanProfile makeMatingPlanProfile()
{
    flock::matingplans::MatingPlanProfile p = flock::matingplans::flockMatingPlanProfile<PlanTables>(sheepProfile());
    // A plan taken over with the sheep (quarter 5) stays out of the counts, lists and prints.
    p.leaveOutQuarterFive = true;
    // The summaries' identifiers keep the rows holding the text typed.
    p.summaryIdFilters = true;

    // A reference into p, like sw, b, k and g below: writing through it changes the profile that
    // is returned, where a copy would be lost at the end of the function.
    flock::matingplans::PlanWords &w = p.words;
    w.malePlanTitle = u"SPARIVANJE - OVAN"_s;
    w.plannedTitle = u"SPISAK SPARENIH OVACA"_s;
    w.maleLabel = u"OVAN ID:"_s;
    w.femaleColumn = u"ID OVCE"_s;
    w.noRegistryKey = u"Ovan nije povezan sa GOO, unesti mu ključ!"_s;
    w.noLicence = u"Ovan nema dozvolu ili mu je istekla"_s;
    w.printMaleId = u"ID OVNA:"_s;
    w.printMaleTattoo = u"TETOVIR OVNA:"_s;
    w.femalePrintTitle = u"ISPIS SPARENIH OVACA"_s;
    w.femalePrintId = u"ID OVCE :"_s;
    w.femalePrintMale = u"ID OVNA"_s;
    w.creationTitle = u"KREIRAJ SPISAK SPARENIH NA OSNOVU UNETIH JAGNJENJA"_s;
    w.creationQuestion = u"Kreiraj sparivanje na osnovu unetih jagnjenja?"_s;
    w.creationDone = u"Kreirana su sparivanja na osnovu unetih jagnjenja."_s;
    w.periodOwnerColumn = u"VLASNIK OVACA"_s;
    // The last lambing's heading is held in several separate texts: this one, the next, and two
    // more under the barren ewes. Changing one leaves the others as they are.
    w.lastBirthColumn = u"DATUM JAG."_s;
    w.lastBirthPrintColumn = u"DATUM POSL. JAGNJENJA"_s;

    // The pairing summaries.
    flock::matingplans::SummaryWords &sw = p.summaryWords;
    sw.maleTitle = u"SPARIVANJA PO OVNOVIMA"_s;
    sw.femaleTitle = u"SPARIVANJA PO OVCAMA"_s;
    sw.maleId = u"ID OVNA"_s;
    sw.femaleTattoo = u"TETOVIR OVCE"_s;
    sw.officeSummaryTitle = u"SPECIFIKACIJA SPARENIH GRLA PO OVNOVIMA"_s;
    sw.maleTattoo = u"TETOVIR OVNA"_s;
    // The number is part of the tab's text and is not worked out from the tab's place, so a
    // changed order of tabs needs these texts changed too.
    sw.maleTab = u"2) ID OVNA"_s;
    sw.femaleTab = u"3) ID OVCE"_s;

    // The ewes that did not lamb in a period.
    flock::matingplans::BarrenFemales &b = p.barren;
    b.title = u"SPISAK OVACA KOJE SE NISU JAGNJILE"_s;
    b.lastBirthColumn = u"DATUM POSL. JAG."_s;
    b.printLastBirth = u"Datum posl. jag."_s;

    // The productivity control of an owner's ewes.
    {
        using F = KPROD::Field;
        flock::matingplans::ProductivityControl &k = p.productivity;
        // The year, day and amount are fields of OPROIZ, while the columns below name fields of
        // KPROD; the two sets must not be mixed.
        k.productionYear = OPROIZ::Field::GODINA;
        k.productionDay = OPROIZ::Field::DATUM;
        k.productionAmount = OPROIZ::Field::SVEGA;
        k.title = u"KONTROLA PRODUKTIVNOSTI OVACA"_s;
        // Two decimals for the yield, the weights and the averages; the plain count of lambings
        // below takes "@n6" instead.
        const QString n102 = u"@n10.2"_s;
        // A heading that begins with a line feed has an empty first line, which puts its text on
        // the second: "Tetovir majke" stands level with "Tetovir oca", under the line "POREKLO
        // OVCE". The first number rises from row to row, 10 to 259, so a column put in between
        // needs a number between its neighbours'. Rows without a second number leave that member
        // at its default.
        k.columns = {{u"O V C A\nTetovir"_s, F::TETOVIR, u"@s12"_s, 10},
                     {u"\nBroj iz GME"_s, F::HB, u"@s13"_s, 30},
                     {u"\nID grla"_s, F::ACS, u"@s12"_s, 52},
                     {u"Datum\nrođenja"_s, F::DATUM, u"@d5"_s, 74},
                     {u"Datum\nposl.\njagnj."_s, F::DATUM_PJ, u"@D5B"_s, 90},
                     {u"POREKLO OVCE\nTetovir oca"_s, F::TETOVIR_O, u"@s15"_s, 106},
                     {u"\nTetovir majke"_s, F::TETOVIR_M, u"@s15"_s, 130},
                     {u"Broj\njagnjenja"_s, F::BROJJ, u"@n6"_s, 153, 12},
                     {u"Prinos\nvune"_s, F::PRINOS, n102, 167, 16},
                     {u"Telesna\nmasa"_s, F::TMASA, n102, 185, 16},
                     {u"Prosečan broj jagnjadi\nna rođenju"_s, F::BROJ_ROD, n102, 203, 16},
                     {u"\nna zalučenju"_s, F::BROJ_ZAL, n102, 221, 16},
                     {u"Prosečna telesna masa jagnjadi\nna rođenju"_s, F::MASA_ROD, n102, 239, 16},
                     {u"\nna zalučenju"_s, F::MASA_ZAL, n102, 259, 16}};
    }

    // The progeny test of rams.
    flock::matingplans::ProgenyTest &g = p.progeny;
    g.title = u"BIOLOŠKI TEST OVNOVA"_s;
    g.maleLabel = u"OVAN tet. br.:"_s;
    g.dayColumn = u"DATUM\nJAGNJENJA"_s;
    g.weightColumn = u"TEŽINA"_s;
    g.youngColumn = u"OPIS\nJAGNJETA"_s;
    g.birthColumn = u"OPIS\nJAGNJENJA"_s;
    return p;
}

} // namespace

const flock::matingplans::MatingPlanProfile &matingPlanProfile()
{
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid for windows registered from it. The language guarantees a single construction even if
    // two threads come here first together.
    static const flock::matingplans::MatingPlanProfile profile = makeMatingPlanProfile();
    return profile;
}

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry)
{
    flock::matingplans::registerMatingPlanWindows(registry, matingPlanProfile());
}

} // namespace ovce
