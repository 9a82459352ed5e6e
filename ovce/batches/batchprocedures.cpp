/*
 * Declares Ovce's two batch programs, the lambing register's batches and the wool of the
 * commission records, and hands both to the procedure registry. Each builder takes shared
 * small-ruminant parts from flock::reviews and adds Ovce's own texts. registerBatchProcedures
 * calls both builders and passes the results straight on, so no state is kept here between calls.
 */
#include "batchprocedures.h"

#include "families/flock/reproductionreviews/registerbatchwindows.h"
#include "families/flock/reproductionreviews/showtakeover.h"

namespace ovce {

using namespace Qt::StringLiterals;

flock::reviews::RegisterBatchProgram registerBatchProgram()
{
    using flock::reviews::calendarPeriodTexts;
    flock::reviews::RegisterBatchProgram p = flock::reviews::smallRuminantRegisterBatches();
    p.classesTexts.title = u"UPIS KLASA U REGISTAR JAGNJENJA..."_s;
    p.classesTexts.above = {u"Upis klasa u registar jagnjenja"_s};
    p.classesTexts.below = {u"za neklasirana jagnjad biće upisana I klasa ako je ocena 5"_s};
    p.weightsQuestion = u"Upis tezina iz registara jagnjenja u maticnu evidenciju?"_s;
    // The %1 is a QString::arg place marker; a new wording has to keep it, or the number has
    // nowhere to go.
    p.weightsAmbiguous = u"Ovaca čiji ID broj stoji u više jagnjenja, ostavljenih bez upisa: %1"_s;
    p.weaningTexts.title = u"ODREDI PERIOD JAGNJENJA"_s;
    p.siresTexts = calendarPeriodTexts(u"ISPRAVI ID OCA U REGISTRU JAGNJENJA"_s, {u"ZA DATUME JAGNJENJA U ZADATOM PERIODU"_s});
    p.siresAmbiguous = u"Jagnjenja čiji tetovir oca nosi više ovnova istog vlasnika, ostavljenih bez ispravke: %1"_s;
    p.keysQuestion = u"Upis kljuceva roditelja u registar jagnjenja?"_s;
    p.keysDone = u"Upisani su kljucevi roditelja u registar jagnjenja."_s;
    // Comes before the yearling texts below: whatever this call puts into those two fields, Ovce's
    // own title and closing text are assigned after it and stand.
    flock::reviews::addSmallRuminantYearlings(p);
    p.yearlingsTexts = calendarPeriodTexts(u"Kreiraj šilježad - ovce"_s,
                                           {u"KREIRANJE ŠILJEŽADI U MATIČNOJ EVIDENCIJI IZ REGISTRA JAGNJENJA"_s},
                                           {u"(samo ženska grla)"_s});
    p.yearlingsDone = u"Kreirano je %1. ovaca u matičnoj evidenciji"_s;
    return p;
}

// Matched by the sheep's ID; a sheep with two lines refused by the database,
// an owner without a header leaving the mark 1.
flock::reviews::ShowYieldProgram showYieldProgram()
{
    flock::reviews::ShowYieldProgram p;
    p.procedure = u"UpisVuneIzKZ"_s;
    p.title = u"UPIS VUNE"_s;
    p.note = u"Proizvodnja vune će biti upisana sa komisijskih zapisnika za godinu koja je uneta  !"_s;
    p.question = u"Upis vune?"_s;
    p.tables = flock::reviews::smallRuminantShowYieldTables();
    p.stepBeforeStatement = true;
    return p;
}

void registerBatchProcedures(ui::ProcedureRegistry &registry)
{
    flock::reviews::registerRegisterBatches(registry, registerBatchProgram());
    flock::reviews::registerShowYields(registry, showYieldProgram());
}

} // namespace ovce
