#pragma once
// The window "BROJNO STANJE GOVEDA" (`PregledBrojnoStanje`): the counts per
// breed and office on the working year's 30 September with the cows' turnover
// behind the feeding days, filled in the "Executing query..." window when it
// opens; every count is corrected in place (the total follows), "&OBRT STADA"
// shows the turnover of the current row day by day (`VidiObrtStadaGO`),
// "&ISPIS" prints the rows as they stand (IspisBrojnogStanja). The window
// refuses to open, logging the role, while the profile's work tables or the
// names the print needs are empty.

#include "herdcount.h"
#include "herdcountprint.h"

#include "platform/ui/procedure.h"

namespace data { struct Dictionary; }
namespace ui { class ProcedureRegistry; }

namespace cattle::herdcounts {

// The pictures the programs show apart in the list and its turnover window.
struct OfficeCountLook
{
    QString breed = QStringLiteral("@s20");         // "RASA"
    QString feedingDays = QStringLiteral("@n7");    // "hr. dana"
    QString turnoverDay = QStringLiteral("@d5");    // "DAN" of "OBRT STADA"
};

struct OfficeCountOptions
{
    HerdCountProfile profile;
    CountNames names;      // the print's offices and the organisation's settings
    QString yearSetting;   // the working year; empty: the clock's
    OfficeCountLook look = {};
};

// The first role the window needs that `options` leave empty, or a table
// `dictionary` lacks; empty when the window can open. Only the program's own
// code fills the options, so the window logs the role and refuses to open.
QString missingOfficeCountName(const OfficeCountOptions &options, const data::Dictionary &dictionary);

// What the window tells, in Serbian with the engine's words, when the total of
// a row corrected in place cannot be set again to the sum of its counts.
QString officeTotalsUnwritten(const data::Result &failed);

// Opens the window over `options` for `call` (what the registered procedure runs).
ui::ResponseCode openOfficeCount(const ui::ProcedureCall &call, const OfficeCountOptions &options);

void registerOfficeCount(ui::ProcedureRegistry &registry, const OfficeCountOptions &options);

} // namespace cattle::herdcounts
