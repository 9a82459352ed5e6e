#pragma once
// The fertility review's window "PREGLED PLODNOSTI KRAVA" (`PregledPlodnosti`)
// and its print (`IspisPlodnosti`) over the work table the dictionary names
// `GODOBR` (with the offices of the tables for the service's name and seat), filled by
// fertilityReview and fertilityPercentages when the window opens after the
// period dialog (`OdrediPeriod`), preset to the working year's fertility year.
// `fillReview` runs any review's statements in a progress window.

#include "common/reproductionreviews/reviewstatements.h"

#include <QtCore/QString>

#include <memory>
#include <optional>

class QWidget;

namespace data {
class Session;
struct TableDef;
}
namespace report { class ViewReport; }
namespace ui {
class ProcedureRegistry;
struct Period;
}

namespace cattle::reviews {

// How a program takes its working year (the settings row of common::workingYear()).
struct WorkingYear
{
    bool currentWhenEmpty = false;   // a row left empty is the clock's year; else no year
};

// The working year; none when the row holds none, told over `parent` (a row
// left empty, where it is the clock's year, is not told).
std::optional<int> workingYear(const WorkingYear &year, QWidget *parent);

// Presets the period to the working year's fertility year (1 October before
// it to 30 September); without a working year (told) the period stays.
void presetFertilityYear(const WorkingYear &year, QWidget *parent);

// Shows which roles `tables` leaves empty that `run` needs, and answers
// true, when there are any: the window then builds and runs nothing.
bool refusesRoles(const common::reviews::ReviewTables &tables, common::reviews::ReviewRun run);

// Runs the statements under `name` for the work table in a progress window,
// then `after`; every failure is shown afterwards, one message each: a
// statement's as its code, mark and text, a work table that does not open
// and a failed `after` (`afterFailed` says what that left undone and what to
// do) in Serbian, then the engine's words.
void fillReview(data::Session &session, const data::TableDef &work, const QString &name, const QString &procedure,
                const QString &text, const QList<common::breeding::LabelledStatement> &statements,
                const std::function<data::Result()> &after = {}, const QString &afterFailed = QString());

// What the user is told when a review's work table does not open: nothing
// was built, and what to do, then the engine's words.
QString workTableUnopened(const data::Result &failed);

// IspisPlodnosti: the work table, every service on its own pages (their
// names and seats from the tables' offices), titled with the working year
// (its procedure prints nothing without one) and the period the review was
// built for (`kept`, which its window hands over; none: the shared period).
std::unique_ptr<report::ViewReport> fertilityPrint(data::Session &session, const WorkingYear &year,
                                                   const common::reviews::ReviewTables &tables,
                                                   const ui::Period *kept = nullptr);

namespace Internal {
// A value through a display picture; a setting of the program (the reviews' prints).
QString formatted(const QString &picture, const QVariant &value);
QString setting(const char *name);
} // namespace Internal

// How a program's fertility list behaves beyond what every program's does
// (each keeps its chosen tab in its INI file).
struct FertilityLook
{
    bool headerSorting = false;   // a click on a column's heading sorts by it
};

// PregledPlodnosti and IspisPlodnosti over the program's tables.
void registerFertilityReview(ui::ProcedureRegistry &registry, const WorkingYear &year,
                             const common::reviews::ReviewTables &tables, const FertilityLook &look = {});

} // namespace cattle::reviews
