#pragma once
// The working year: row 25 "Godina" of the settings, read into the
// application state at the start. Every window that works in it reads it
// here, so a row left empty or mistyped ("2O25") is refused in one way and
// never taken as the year 0.

#include <QString>

#include <optional>

class QWidget;

namespace rudiv {

// The year `setting` holds: four digits, spaces around them allowed; none
// for anything else.
std::optional<int> yearOf(const QString &setting);

// What the user is told when `setting` is no year: what the row holds and
// where to write the year.
QString workingYearRefusal(const QString &setting);

// The working year of the application state; none when the row holds no
// year, after telling the user so over `parent`.
std::optional<int> workingYear(QWidget *parent);

} // namespace rudiv
