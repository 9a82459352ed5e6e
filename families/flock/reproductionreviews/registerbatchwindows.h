#pragma once
// The windows of the birth register's batches (registerbatches.h) and of the
// yearlings entered from it (families/flock/reproductionreviews/yearlings.h), declared once:
// a program names its procedures, its tables, its rules and the texts that
// name its animals, and registerRegisterBatches() registers them all.
//
// A batch that asks a period does so in its own window (the dates and their
// calendars, the texts above and below) or in the program's period dialog;
// the period is kept in the application state either way. Each statement's
// failure is told in a message of its own and the batch goes on.

#include "families/flock/reproductionreviews/registerbatches.h"

#include "families/flock/reproductionreviews/yearlings.h"

namespace ui { class ProcedureRegistry; }

namespace flock::reviews {

// A window that asks the period before its batch runs.
struct PeriodWindowTexts
{
    QString title = {};
    QStringList above = {};           // the texts above the dates
    QString fromPrompt = {};
    QString toPrompt = {};
    QStringList below = {};
    bool calendars = false;           // a calendar button beside each date
};

struct RegisterBatchProgram
{
    flock::reviews::RegisterBatchTables tables = {};
    flock::reviews::RegisterBatchRules rules = {};
    QString periodDialog = {};        // the program's period dialog (the scores' batch asks it)

    // The scores of the period's young, after the period dialog.
    QString birthScores = {};
    // The classes: a window of the period whose OK runs `classes`.
    QString classesWindow = {};
    QString classes = {};
    PeriodWindowTexts classesTexts = {};
    QString classesProgress = {};
    // The weights of the register into the animals'.
    QString weights = {};
    QString weightsQuestion = {};
    QString weightsCaption = {};
    QString weightsProgress = {};
    QString weightsAmbiguous = {};    // %1 the animals left as they were
    // The made-up weaning values.
    QString weaning = {};
    PeriodWindowTexts weaningTexts = {};
    QString weaningProgress = {};
    // The sires' identifiers by their tattoos.
    QString sires = {};
    PeriodWindowTexts siresTexts = {};
    QString siresAmbiguous = {};      // %1 the rows left as they were
    // The young's tattoos aligned to the left.
    QString tattoos = {};
    QString tattoosProgress = {};     // the small window's title over the statement
    // The parents' keys.
    QString keys = {};
    QString keysQuestion = {};
    QString keysCaption = {};
    QString keysDone = {};
    bool keysDoneAfterFailure = false;   // keysDone told after a failed step too
    bool keysAsQuestion = false;         // the keys' question with the question icon (else the warning icon)
    // The service days.
    QString serviceDays = {};
    QString serviceDaysProgress = {}; // the small window's title over the rows
    // The yearlings from the register.
    QString yearlings = {};
    PeriodWindowTexts yearlingsTexts = {};
    QString yearlingsDone = {};       // %1 the animals entered
    int longestPeriod = 0;            // days between the dates; a longer period is refused
    common::BirthTables yearlingTables = {};
    common::AnimalFromBirthRules yearlingRules = {};
    flock::YearlingSelection yearlingSelection = {};
};

// Registers every procedure the program names (an empty name: not registered).
void registerRegisterBatches(ui::ProcedureRegistry &registry, const RegisterBatchProgram &program);

// A period window of two dates, each with its calendar button ("OD DATUMA",
// "DO DATUMA").
PeriodWindowTexts calendarPeriodTexts(const QString &title, const QStringList &above, const QStringList &below = {});

// The small ruminants' register batches as both flock programs keep them:
// the births' register PJAG and the register Ovce, the rules of the scores,
// litters, weaning and service, the procedures' names, the period dialog and
// the texts that name no animal (the classes' dates, the captions, the
// progress, the weaning window's text). The program adds the titles,
// questions and notices in its own words, and what only it has.
RegisterBatchProgram smallRuminantRegisterBatches();

// The yearlings as both flock programs make them (KreirajSiljezadOvce): the
// female young of the births' register PJAG, within a year's period, into the
// register Ovce, by the young's own breed, the sire by identifier, the
// register's owner also the breeder, the litter size by the birth type, the
// dam's holding when it is the owner's; the young of the uses U, I and Z,
// those described "sa manom" and those without an identifier, a tattoo or
// either parent's identifier left out. The program adds its texts and,
// where it has it, the one transaction.
void addSmallRuminantYearlings(RegisterBatchProgram &program);

} // namespace flock::reviews
