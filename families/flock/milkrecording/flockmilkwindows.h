#pragma once
// The milk recording's windows of a flock program, registered once over its
// tables: the factor tables, the test days and lactations with their closed
// list, the laboratory's season windows and the delivered samples, all on the
// program's runs (flockmilkruns.h). A program declares its words and the
// rules in which its windows differ (FlockMilkWindows) and makes its runs over
// its work table of the refused lines (flockMilkRuns):
//
//   static flock::FlockMilkRuns runs = flock::flockMilkRuns<Internal::MilkTables>(u"_oupareno_"_s);
//   flock::registerFlockMilkWindows<Internal::MilkTables, Internal::LactationTables, FMLEKO, FMAST>(
//       registry, runs, {.animalPrompt = u"OVCA"_s, ...});

#include "flockmilkruns.h"

#include "families/flock/laboratory/seasonwindows.h"
#include "common/lactationlists/factortables.h"
#include "families/flock/lactationlists/seasonclosedlist.h"
#include "families/flock/lactationlists/seasonwindows.h"
#include "families/flock/milkrecording/seasonsamples.h"
#include "families/flock/lactationlists/smallruminantfactors.h"
#include "platform/ui/procedureregistry.h"

namespace flock {

// The runs over the program's tables (`Tables` as flockseasontables.h
// declares them), the send file named "<sendPrefix><from>_<to>.txt".
template<class Tables>
FlockMilkRuns flockMilkRuns(const QString &sendPrefix)
{
    return FlockMilkRuns(
        sendPrefix,
        [](data::Session &s, const QString &table, const QList<common::laboratory::Failure> &failures) {
            return common::laboratory::fillFailureTable<typename Tables::Work>(s, Tables::workName, table, failures);
        },
        [](data::Session &s, const flock::laboratory::SeasonProfile &profile, const QString &table, const QString &path,
           const flock::laboratory::SeasonImportOptions &options, const QString &archiveFolder,
           const FlockMilkRuns::Tell &tell, const FlockMilkRuns::Progress &progress,
           const flock::laboratory::SeasonImportRun::AfterBooked &afterBooked) {
            return laboratory::importSeasonFile<typename Tables::Work>(s, profile, Tables::workName, table, path,
                                                                      options, archiveFolder, tell, progress,
                                                                      afterBooked);
        });
}

// What a flock program declares of its milk recording's windows.
struct FlockMilkWindows
{
    QString animalPrompt;                           // the season form's prompt of the animal's tattoo ("OVCA")
    // The test days' and lactations' words and titles ("KONTROLE MLEKA
    // (OVCE)", "PROIZVODNJA MLEKA (OVCE)"; the closed lactations' test days
    // under testDaysTitle when viewedTestDaysTitle is empty); their working
    // year and the lactation's computation are the runs'.
    lactation::SeasonSheetTexts texts;
    QString testDaysTitle;
    QString viewedTestDaysTitle = {};
    QString lactationsTitle;
    // The test-day and lactation lists show "&View" and "&Help" (the refused
    // lines' list and an owner's samples list their "&Help"); a typed test day
    // gets its lactation's owner code and tattoo; the lactation form's dates
    // are typed (lactation::SeasonLactationWindows).
    bool listsShowViewAndHelp = false;
    bool formsShowHelp = false;                     // the test-day and lactation forms show "&Help"
    bool typedTestDayOwned = true;
    bool lactationDatesTyped = false;
    bool remarkInProductionGroup = true;            // the lactations list's "PRIMEDBA" under the group title
    lactation::SeasonClosedRules closed;            // the closed lactations' list and print
    // The delivered samples: an owner's samples in the order chosen before;
    // the owners' print with the running sum beneath each count.
    bool samplesInChosenOrder = false;
    bool samplesWithRunningSum = false;
    // The pairing form's sequence number is typed (0 draws the next one).
    bool sampleNumberTyped = false;
    // The import's retroactive mode is offered from the start, not only after Ctrl+L.
    bool retroactiveShown = false;
    // The delivered samples are counted under "OBRADA U TOKU...".
    bool samplesCountedUnderProgress = false;
    // The delivered samples' lists show "&Close" (else Esc and the frame close them).
    bool samplesCloseShown = true;
    // The delivered samples' owners: a step locator on the code, and a click
    // on a heading orders them by that column.
    bool samplesOwnersByStepAndHeading = false;
    // A click on a column's header orders an owner's delivered samples by it.
    bool samplesSortedByHeader = false;
    // The delivered samples' two prints box their column titles and rule their columns.
    bool samplesRuled = false;
};

template<class MilkTables, class LactationTables, class MilkFactors, class FatFactors>
void registerFlockMilkWindows(ui::ProcedureRegistry &registry, const FlockMilkRuns &runs, const FlockMilkWindows &w)
{
    common::lactation::registerFactorTables<MilkFactors, FatFactors>(registry, lactation::smallRuminantFactorTexts());
    lactation::SeasonLactationWindows lactations;
    lactations.texts = w.texts;
    lactations.testDaysTitle = w.testDaysTitle;
    lactations.viewedTestDaysTitle = w.viewedTestDaysTitle;
    lactations.lactationsTitle = w.lactationsTitle;
    lactations.listsShowViewAndHelp = w.listsShowViewAndHelp;
    lactations.formsShowHelp = w.formsShowHelp;
    lactations.typedTestDayOwned = w.typedTestDayOwned;
    lactations.lactationDatesTyped = w.lactationDatesTyped;
    lactations.remarkInProductionGroup = w.remarkInProductionGroup;
    // A working year that is no year is told, and no lactation is of the year 0.
    lactations.workingYear = [] { return FlockMilkRuns::workingYear().value_or(0); };
    lactations.compute = [&runs](data::Session &s, const QString &id, int year, int number,
                                 const lactation::SeasonTell &tell) {
        return runs.computeLactation(s, id, year, number, nullptr, tell);
    };
    lactation::registerSeasonLactationWindows<LactationTables>(registry, lactations);
    lactation::registerSeasonClosedLactations<LactationTables>(registry, w.closed);
    laboratory::SeasonWindows season = runs.windows(w.animalPrompt);
    season.failuresShowHelp = w.listsShowViewAndHelp;
    season.sampleNumberTyped = w.sampleNumberTyped;
    season.retroactiveShown = w.retroactiveShown;
    laboratory::registerSeasonWindows<MilkTables>(registry, season);
    registerSeasonSamples<MilkTables>(registry, {.periodDialog = QStringLiteral("OdDoDatuma"),
                                                 .workTable = QStringLiteral("#zzz_uzorakspis"),
                                                 .chosenOrder = w.samplesInChosenOrder,
                                                 .runningSum = w.samplesWithRunningSum,
                                                 .ownerSamplesHelp = w.listsShowViewAndHelp,
                                                 .countedUnderProgress = w.samplesCountedUnderProgress,
                                                 .ownersByStepAndHeading = w.samplesOwnersByStepAndHeading,
                                                 .ownerSamplesHeaderSorting = w.samplesSortedByHeader,
                                                 .closeShown = w.samplesCloseShown,
                                                 .ruledPrints = w.samplesRuled});
}

} // namespace flock
