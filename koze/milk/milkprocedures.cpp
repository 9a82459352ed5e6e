#include "milkprocedures.h"

#include "milk_p.h"
#include "milkruns.h"

#include "families/flock/reproductionreviews/showtakeover.h"
#include "families/flock/milkrecording/flockmilkwindows.h"
#include "koze_dict/tables/FMAST.h"
#include "koze_dict/tables/FMLEKO.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// The milk the commissions recorded, into the goats' production rows of the
// year: matched by owner and tattoo, a new row with the goat's ID from the
// register, a goat with two items named and refused, an owner without a
// header leaving the mark 1 for the date.
flock::reviews::ShowYieldProgram milkFromShows()
{
    flock::reviews::ShowYieldProgram p;
    p.procedure = u"UpisVuneIzKZ"_s;
    p.title = u"UPIS MLEKO"_s;
    p.note = u"Proizvodnja mleka će biti upisana sa komisijskih zapisnika za godinu koja je uneta  !"_s;
    p.question = u"Upis vune?"_s;
    p.questionCaption = u"UPIS VUNE"_s;
    p.tables = flock::reviews::smallRuminantShowYieldTables();
    p.rules = {.byTattoo = true,
               .doubledText = u"Mleko nije upisano: grla sa više stavki komisijskih zapisnika u godini: %1"_s};
    return p;
}

} // namespace

void registerMilkProcedures(ui::ProcedureRegistry &registry)
{
    // A parent's herd-book number from the register by the ID the goat keeps;
    // a period ending before its start is refused with a word; the print
    // keeps to the period, office and breed whatever the list's query. An
    // owner's samples print in the order chosen before; the owners' print
    // shows the running sum beneath each count.
    flock::registerFlockMilkWindows<Internal::MilkTables, Internal::LactationTables, FMLEKO, FMAST>(
        registry, milkRuns(),
        {.animalPrompt = u"KOZA"_s,
         .texts = {.species = u"KOZE"_s, .pdfApplication = u"Koze"_s, .lactationsSubject = u"IspisMlekaKoze"_s,
                   .percentOverBoth = true},
         .testDaysTitle = u"KONTROLE MLEKA (KOZE)"_s,
         .viewedTestDaysTitle = u"KONTROLE MLEKA (koze)"_s,   // the closed lactations' "&KONTROLE"
         .lactationsTitle = u"PROIZVODNJA MLEKA (KOZE)"_s,
         // The lists show every button; a typed test day keeps the owner code
         // and tattoo empty, which only the laboratory's import fills.
         .listsShowViewAndHelp = true,
         .formsShowHelp = true,
         .typedTestDayOwned = false,
         // A lactation typed by hand has its start and last test day typed too.
         .lactationDatesTyped = true,
         // The lactations list's "PRIMEDBA" follows the production's group.
         .remarkInProductionGroup = false,
         .closed = {.parentsById = true, .refusedPeriod = u"\"Do datuma\" je pre \"Od datuma\"!"_s, .printsListQuery = false},
         .samplesInChosenOrder = true,
         .samplesWithRunningSum = true,
         .sampleNumberTyped = true,
         .retroactiveShown = true,
         .samplesCountedUnderProgress = true,
         .samplesOwnersByStepAndHeading = true,
         .samplesSortedByHeader = true});
    flock::reviews::registerShowYields(registry, milkFromShows());
    Internal::registerLactationEReportView(registry);
}

} // namespace koze
