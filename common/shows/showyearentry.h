#pragma once
// The show year a dialog or a form asks for: offered from the working year
// (common/frame/workingyear.h) and checked before anything is listed,
// printed, numbered or stored under it, so a year left at 0 or mistyped is
// told with what to type where, never taken as the year 0.

#include <QtCore/QString>

#include <optional>

class QSpinBox;
class QWidget;

namespace common::shows {

// The working year of the settings as a dialog's first show year; none (told
// nothing) when the settings hold no year: the user types one then.
std::optional<int> offeredShowYear();

// Empty when `year` is a year; otherwise what the user is told: that the show
// year is missing (0) or no year, to type four digits into `prompt`, and,
// while the settings hold no working year, where to write it.
QString showYearRefusal(int year, const QString &prompt);

// True when `year` is a year; otherwise the refusal in a box over `parent`.
bool showYearAccepted(int year, const QString &prompt, QWidget *parent);

// A year's spin box (0 to 9999) on `year`, blank while it holds 0.
QSpinBox *showYearSpinBox(int year, QWidget *parent = nullptr);

} // namespace common::shows
