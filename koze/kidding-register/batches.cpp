/*
 * Takes the shared small-ruminant register batches, replaces the texts and switches that differ
 * for kiddings, and registers the batch windows from the resulting program. The program is a plain
 * value, so a caller can also run the batches on its tables and rules without any window.
 */
#include "batches.h"

using namespace Qt::StringLiterals;

namespace koze {

// The goats' kidding register also scores the young without a tattoo; the
// keys' notice follows a failed step too, after a question.
flock::reviews::RegisterBatchProgram kiddingBatchProgram()
{
    using flock::reviews::calendarPeriodTexts;
    // A local copy: whatever is not assigned below keeps the shared value, and the assignments
    // touch no other user of it.
    flock::reviews::RegisterBatchProgram p = flock::reviews::smallRuminantRegisterBatches();
    // A kid with an empty tattoo and full weaning data gets OCENAJAG 5 while OCENAZAL stays 0; one
    // tattooed "-" gets neither.
    p.rules.birthScoreUntattooed = true;
    p.classesTexts.title = u"UPIS KLASA U REGISTAR JARENJA..."_s;
    p.classesTexts.above = {u"Upis klasa u registar jarenja"_s};
    p.classesTexts.below = {u"za neklasirana jarad biće upisana I klasa ako je ocena 5"_s};
    p.weightsQuestion = u"Upis tezina iz registara jarenja u maticnu evidenciju?"_s;
    p.weightsAmbiguous = u"Koza čiji ID broj stoji u više jarenja, ostavljenih bez upisa: %1"_s;
    p.weaningTexts.title = u"ODREDI PERIOD JARENJA"_s;
    p.siresTexts = calendarPeriodTexts(u"ISPRAVI ID OCA U REGISTRU JARENJA"_s, {u"ZA DATUME JARENJA U ZADATOM PERIODU"_s});
    p.siresAmbiguous = u"Jarenja čiji tetovir oca nosi više jarčeva istog vlasnika, ostavljenih bez ispravke: %1"_s;
    p.tattoosProgress = u"Caption"_s;
    p.serviceDaysProgress = u"Caption"_s;
    p.keysQuestion = u"Upis kljuceva roditelja u registar jarenja?"_s;
    p.keysDone = u"Upisani su kljucevi roditelja u registar jarenja."_s;
    p.keysDoneAfterFailure = true;
    p.keysAsQuestion = true;
    return p;
}

void registerKiddingBatches(ui::ProcedureRegistry &registry)
{
    flock::reviews::registerRegisterBatches(registry, kiddingBatchProgram());
}

} // namespace koze
