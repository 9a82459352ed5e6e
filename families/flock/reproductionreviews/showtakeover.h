#pragma once
// The yields the show commissions recorded, taken over into the animals'
// production rows of a year (UpisVuneIzKZ): a window asks the year (the
// working year first) and, after its question, runs two marked steps:
//
//  " #A " the year's record lines with a yield write it into the matching
//         production rows, or add rows for the lines without one, each
//         with the mark 1 as its day; the update and the insert are one
//         transaction, so the step writes all or nothing;
//  " #B " the marked rows take the latest day of their owner's headers of
//         the year, or rules.undatedDay when the owner has none.
//
// A line meets its production row by the animal's identifier, or by its
// owner and tattoo where the rules say so (then an added row takes the
// identifier of the register's animal of that owner and tattoo). An animal
// with two lines in the year makes the database refuse step A whole; where
// the program names them (rules.doubledText), the step is not run and the
// animals are told by owner and tattoo. A failure is told as "<text> #A
// <code>" and the next step still runs.
//
// Tables and columns are the program's, by dictionary label and field name.

#include "common/breeding/labelledstatements.h"

#include <QtCore/QStringList>

namespace data {
class Dialect;
class Session;
} // namespace data
namespace ui { class ProcedureRegistry; }

namespace flock::reviews {

struct ShowYieldTables
{
    struct Production
    {
        QString table = {};
        QString owner = {};
        QString tattoo = {};
        QString identifier = {};
        QString year = {};
        QString day = {};             // 1 marks a row written and not yet dated
        QString yield = {};
    } production = {};
    struct RecordLines
    {
        QString table = {};
        QString year = {};
        QString identifier = {};      // by identifier only
        QString owner = {};
        QString tattoo = {};
        QString yield = {};           // 0: none
    } recordLines = {};
    struct RecordHeads
    {
        QString table = {};
        QString year = {};
        QString owner = {};
        QString day = {};             // the date the owner's rows take
    } recordHeads = {};
    // The register an added row takes its identifier from (by owner and tattoo only).
    struct Animals
    {
        QString table = {};
        QString identifier = {};
        QString owner = {};
        QString tattoo = {};
    } animals = {};
};

struct ShowYieldRules
{
    bool byTattoo = false;            // lines meet rows by owner and tattoo, not by identifier
    qint32 undatedDay = 1;            // the day of a marked row whose owner has no header
    QString doubledText = {};         // %1 the animals with two lines; empty: the database refuses
};

struct ShowYieldProgram
{
    QString procedure = {};           // "UpisVuneIzKZ"
    QString title = {};               // the window's and the question's caption
    QString note = {};                // the text above the year
    QString question = {};
    QString questionCaption = {};     // empty: the title
    ShowYieldTables tables = {};
    ShowYieldRules rules = {};
    bool stepBeforeStatement = false; // the bar goes a step further before each statement (else after it)
};

// The small ruminants' shared layouts (OPROIZ, KZAPO_NS, KZAPO_N_NS and the
// register Ovce), as both flock programs keep them.
ShowYieldTables smallRuminantShowYieldTables();

QList<common::breeding::LabelledStatement> showYieldStatements(const data::Dialect &d, int year,
                                                               const ShowYieldTables &t, const ShowYieldRules &rules = {});

// The animals ("<owner> <tattoo>") with more than one line with a yield in
// the year, in owner and tattoo order; by the rules' match.
QStringList doubledShowYields(data::Session &session, int year, const ShowYieldTables &t, const ShowYieldRules &rules);

// Runs the take-over of the year as the window's OK does after "Da": the
// failures' messages, the refusal of doubled animals first.
QStringList takeOverShowYields(data::Session &session, int year, const ShowYieldTables &t, const ShowYieldRules &rules,
                               const std::function<void(int done, int total)> &step = {});

void registerShowYields(ui::ProcedureRegistry &registry, const ShowYieldProgram &program);

} // namespace flock::reviews
