/*
 * Binds the shared mating-plan engine to the goat flock: one profile holds the record types, age
 * limits, work-table names and wording it works with. matingPlanProfile() builds that profile on
 * its first call and hands out the same object afterwards. registerMatingPlanProcedures() passes
 * it to the shared window registration, while quarterCheck() needs no profile and forwards
 * straight to the shared day rule.
 */
#include "procedures.h"

#include "koze/registry/goatprofile.h"

#include "common/matingplans/flockplantables.h"
#include "common/matingplans/matingplanprofile.h"
#include "common/matingplans/matingplanwindows.h"
#include "common/matingplans/quarterchoice.h"
#include "koze_dict/tables/AMESTA.h"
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

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// Koze's record types of the plans.
struct PlanTables
{
    using Periods = SPARN;
    using Planned = SPARS;
    using Work = T1;
    using Animals = Ovce;
    using Places = MESTA;
    using Births = PJAG;
    using ByOffice = SPAR_ONR;
    using ByMale = SPAR_ON;
    using ByFemale = SPAR_OA;
    using ByQuarter = SPAR_KV;
    using PlacesAgain = AMESTA;
    using Offices = Sluzbe;
    using Barren = SPISAKOJ;
};

common::matingplans::MatingPlanProfile makeProfile()
{
    common::matingplans::MatingPlanProfile p;
    // Only the address is stored, so the object goatProfile() returns has to outlive the static
    // profile built here.
    p.flock = &goatProfile();
    common::matingplans::declarePlanTables<PlanTables>(p);
    // Ages are in days and the limit itself is too young: for a plan from day F, a SANSKA doe born
    // on F - 300 is left out and one born on F - 301 is taken.
    p.age = 300;
    p.youngBreedAge = 210;
    // Breeds starting with this letter go by youngBreedAge: a RUSKA BELA doe of 211 days is
    // listed, one of 210 is not.
    p.youngBreedPrefix = u"R"_s;
    p.overlapLookBack = 94;
    // A plan taken over with the goats counts like any other.
    p.leaveOutQuarterFive = false;
    p.ageBlankWithoutBirth = true;
    p.sectionPagesFromOne = true;
    p.creationLockWaitMs = 1000;
    p.selectionTable = u"#zzz_spar_t1"_s;
    p.unplannedTable = u"#zzz_nespar_t1"_s;
    p.creationTable = u"#t1_krerajspar"_s;
    // The quarter dialog opens on the year in this setting, not on the year last chosen.
    p.yearSetting = u"GODINA"_s;
    p.names = common::matingplans::flockPlanProcedures();

    common::matingplans::PlanWords &w = p.words;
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
    w.lastMaleColumn = u"OVAN"_s;
    w.lastBirthColumn = u"DATUM JAR."_s;
    // The limit is typed out in this text, so a change of youngBreedAge has to be made here too.
    w.selectionNote = u"manje od 210 dana"_s;
    w.plannedFemalePrompt = u"ID OVCE:"_s;
    w.lastBirthPrintColumn = u"DATUM POSL. JARENJA"_s;
    return p;
}

} // namespace

const common::matingplans::MatingPlanProfile &matingPlanProfile()
{
    static const common::matingplans::MatingPlanProfile profile = makeProfile();
    return profile;
}

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry)
{
    common::matingplans::registerMatingPlanWindows(registry, matingPlanProfile());
}

bool quarterCheck(qint32 day, int year, int quarter, QWidget *parent)
{
    return common::matingplans::checkQuarterDay(day, year, quarter, parent);
}

} // namespace koze
