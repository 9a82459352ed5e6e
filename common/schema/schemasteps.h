#pragma once
// A program's schema upgrade steps and the runner that applies them. The
// program declares its steps (numbered in order, each adding what a program
// version brought) and which versions brought which steps; the runner applies
// what a database has not had yet, or runs named steps again, and the
// conversion window (schemaconversionwindow.cpp) shows the history.
#include "platform/data/keyindexes.h"
#include "platform/data/schemaupgrade.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data {
struct Dictionary;
} // namespace data

namespace common {

// The versions (blank-separated, "2.1.31 2.1.32") that brought some steps.
struct VersionSteps
{
    QString versions;
    QList<int> steps;
};

struct SchemaSteps
{
    // Every step, numbered in order; none: the program has no steps.
    std::function<data::SchemaUpgrade()> steps;
    // Which versions brought which steps: a version typed in the conversion
    // window runs its steps again.
    QList<VersionSteps> byVersion;
    // The lines the conversion window shows under the version (the usual ones).
    QStringList hints;
    // The tip of the conversion window's OK button (none when empty).
    QString okTip;
    // The conversion window's OK shows the OK icon alone, without its label.
    bool okIconOnly = false;
    // Run by the conversion window after the steps, whatever they did, in one
    // transaction (rows the steps' tables keep derived from others, brought up
    // to date); a failure is reported and undoes the whole refresh.
    std::function<data::Result(data::Session &)> refresh;
    // The conversion window stays open after OK, its steps shown again (what
    // was applied, what each reported), until Cancel; otherwise OK closes it.
    bool windowStaysOpen = false;
    // What the conversion window tells comes in plain boxes under the
    // program's own caption (no icon but a failure's); otherwise under the
    // window's title, with the information icon.
    bool plainMessages = false;

    bool declared() const { return bool(steps); }
};

// Runs the steps the database has not had yet. When it is refused before any
// step ran (the version table could not be made), the first pending step is
// named as the one that failed.
data::SchemaUpgrade::Outcome upgradeSchema(const SchemaSteps &steps, data::Session &session);

// The start's hook for the steps (common::Profile::schemaUpgrade): none when
// the program has no steps. Once the steps are applied it makes the index of
// every key the organisation's tables lack (a key a later version declared:
// data::addMissingKeyIndexes); one the database refuses is told in the
// outcome's notices (keyIndexNotice) and the program goes on without it.
std::function<data::SchemaUpgrade::Outcome(data::Session &)> upgradeAtOpening(const SchemaSteps &steps);

// What is told of a key whose index could not be made: which key of which
// table, why (rows that break a unique key), that the program goes on without
// it, what to do, then the engine's words.
QString keyIndexNotice(const data::RefusedIndex &refused);

// The steps a version brought; none for another text (the program's own
// version among them). Trailing blanks are ignored.
QList<int> stepsOfVersion(const SchemaSteps &steps, const QString &version);

// Runs the named steps again, each in a transaction, whatever the database
// recorded (a step acts only on tables that lack its columns); nothing is
// recorded. Stops at the first that fails.
data::SchemaUpgrade::Outcome runStepsAgain(const SchemaSteps &steps, data::Session &session,
                                           const QList<int> &numbers);

// What a run that failed shows: the failure's own message where the data
// layer worded one for the user (what was not done, what to do, the engine's
// words after); otherwise the same in words of its own: which step was not
// applied, that it runs again at the next start, then the engine's words and
// code. The lines the rolled-back step had reported are not shown, as nothing
// of them stayed.
QString upgradeFailureText(const data::SchemaUpgrade::Outcome &out);

/*
** A step of a program's, whole or not at all: one that went on after a fill of
** the rows already there that the database refused (told through
** UpgradeContext::reportFailure: its columns were added, its rows not filled)
** is not applied. Recorded so, it would never run again and the rows would stay
** unfilled, at the start told to nobody; it is rolled back whole instead, not
** recorded, and told: what was not done, when it is done again, then the
** database's words of each refused fill (the step's lines of success left out).
*/
data::UpgradeStep schemaStep(int number, const QString &name, std::function<data::Result(data::UpgradeContext &)> run);

// A table a step rebuilds from its declaration: the old rows are kept under
// `backup`, the line of success is "<shownAs> <number> od <count># ...".
struct TableRebuild
{
    const char *label;   // the table in the program's dictionary
    QString backup;
    QString shownAs;
    int number = 0;
    int count = 0;
};

/*
** Rebuilds, in order, the tables whose columns hold another kind of value than
** declared (the table manager refuses to open them); the others are passed over
** without a word. The first table that cannot be rebuilt (its backup is there
** from an earlier rebuild, the login may not make tables) stops the step: it is
** rolled back whole, the tables rebuilt before it too, and not recorded, so it
** runs again; what comes back names the table and the backup, says what to do,
** then gives the engine's words. A look at the catalogue that failed stops it
** as well, with nothing rebuilt.
*/
data::Result rebuildTables(data::UpgradeContext &c, const data::Dictionary &dictionary,
                           const QList<TableRebuild> &tables);

// The text shown for a table a step changed, for Krave's animal table: "GRLA 1 od 2# Konverzija uspešno izvršena".
QString conversionMessage(const QString &label, int number, int count);

} // namespace common
