#pragma once
// The plan year's quarter as a window asks and checks it, without a program's
// plans behind it: the dialog "ODREDI PERIOD" that asks a plan year (shown
// from the working year, empty without one), a quarter (any digit: 0 the whole year,
// 5 the plans taken over with the animals) and a number of copies, and the
// check of a day against a quarter that tells "Datum nije odabranom
// kvartalu!".
//
//     int copies = 1;
//     if (flock::matingplans::askYearQuarter(call, &copies) == ui::ResponseCode::Completed)
//         print(chosenYearQuarter(), copies);

#include "platform/ui/procedure.h"

#include <QtCore/QString>

class QWidget;

namespace ui { class ProcedureRegistry; }

namespace flock::matingplans {

// Asks the year, the quarter and the copies; OK keeps the year and quarter
// process-wide (setChosenYearQuarter) and gives `copies` (when given) what
// was typed, 0 taken as 1; Cancel changes nothing. With `copiesSpin` the
// copies stand in a spin box of 0 to 9, else in an entry of one digit.
ui::ResponseCode askYearQuarter(const ui::ProcedureCall &call, int *copies = nullptr, bool copiesSpin = false);

// Registers the dialog under `name` (the copies it asks go nowhere).
void registerYearQuarterChoice(ui::ProcedureRegistry &registry, const QString &name);

// Whether `day` lies in quarter 1 to 4 of the plan year; otherwise the
// message is shown (after a beep) and false returned: another quarter and
// day 0 lie in none.
bool checkQuarterDay(qint32 day, int year, int quarter, QWidget *parent);

} // namespace flock::matingplans
