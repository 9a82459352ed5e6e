#pragma once
// The service records brought in line with the births: a birth row names the
// service that led to it (its day and bull); that service is marked positive
// ("+"), and, on request, a service never entered is added first (marked "#"
// in the person's name, which tells it from one entered by hand). Each step is
// one set-based statement over the whole organisation that commits on its
// own; running the steps again adds and changes nothing.
//
// The tables and their columns are the profile's (`ReproductionProfile`:
// the services and the births), so a program with matings kept apart from
// inseminations runs the checks once for each.

#include "families/cattle/reproduction/reproductionprofile.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

namespace data { class Session; }

namespace cattle {

struct InseminationCheckCount
{
    data::Result result;
    int rows = 0;   // rows added or marked
};

// Adds one service for every distinct dam, bull and service day of the
// birth rows (service day set, birth day after 1) that the dam has no
// service on. Needs the services' animal, bull, day and finding and the
// births' dam, bull, service day and day.
InseminationCheckCount addMissingInseminations(data::Session &session, const ReproductionProfile &profile);

// Marks "+" every service with an empty finding whose day a birth row of the
// same dam names as its service day.
InseminationCheckCount markPositiveChecks(data::Session &session, const ReproductionProfile &profile);

// UpisKontrolaOsemenjavanja over the program's profile: the two questions
// (under the program's icon), then the steps under "Executing query...". A
// step that fails is told, in Serbian what it left undone and what to do, then
// the driver's code, the step's mark ("#A ", "#A1 ", "#B ") and its text; the
// next step runs all the same.
ui::ResponseCode runInseminationChecks(const ui::ProcedureCall &call, const ReproductionProfile &profile,
                                       ui::MessageIcon questionIcon);

// The texts of a failed step, before the driver's words.
extern const char16_t kInseminationsNotAdded[];
extern const char16_t kChecksNotMarked[];

} // namespace cattle
