#pragma once
// The working year: the settings row "Godina" (row 25 in every program that
// has one), read into the application state at the start. Every window that
// works in it reads it here, so a row left empty or mistyped ("2O25") is
// refused in one way and never taken as the year 0. The row, its caption and
// the application state's name come from the running program's profile.

#include <QtCore/QString>

#include <optional>

class QWidget;

namespace common {

// The year `setting` holds: four digits, spaces around them allowed; none
// for anything else.
std::optional<int> yearOf(const QString &setting);

// The application state's name of the working year in the running program
// ("GODINA"; Krave's "Godina").
QString workingYearSetting();

// What the user is told when `setting` is no year: what the row holds and
// where in the program's settings to write the year.
QString workingYearRefusal(const QString &setting);

// The working year of the application state; none when the row holds no
// year, after telling the user so over `parent`.
std::optional<int> workingYear(QWidget *parent);

// As workingYear(), but a row left empty is the clock's year: for a window
// that only presets its period from it, which the user may still change.
std::optional<int> workingYearOrToday(QWidget *parent);
// The same, telling no one.
std::optional<int> heldWorkingYearOrToday();

// The working year as a year entry opens with it: its four digits, or empty
// for the user to type one after telling why over `parent`.
QString workingYearPreset(QWidget *parent);

// The working year, telling no one: for what a procedure fills after it has
// asked workingYear() (its print's title).
std::optional<int> heldWorkingYear();

// That year as its four digits, empty without one: a print's title.
QString heldWorkingYearText();

} // namespace common
