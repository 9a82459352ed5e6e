#pragma once
// The window "BROJNO STANJE GOVEDA PO GAZDINSTVIMA" (`PregledBrojnoStanjeGaz`):
// the day is asked with the date dialog the program names (the period's last
// day), the counts per breed and holding fill GODOBRG in the "Executing
// query..." window, the list shows them read-only, "&ISPIS" prints them
// (IspisBrojnogStanjaGaz) through the list's query. The window refuses to
// open, logging the role, while a name it needs is empty.

#include "herdcount.h"
#include "herdcountprint.h"

#include "platform/ui/procedure.h"

namespace data { struct Dictionary; }
namespace ui { class ProcedureRegistry; }

namespace cattle::herdcounts {

struct HoldingCountOptions
{
    HerdCountProfile profile;
    CountNames names;      // the owner's name and the organisation's settings
    QString dayDialog;     // asks the day before the count
    QString yearSetting;   // the working year (the calendar's days; needed when the profile fills it)
};

// The first role the window needs that `options` leave empty, or a table
// `dictionary` lacks; empty when the window can open. Only the program's own
// code fills the options, so the window logs the role and refuses to open.
QString missingHoldingCountName(const HoldingCountOptions &options, const data::Dictionary &dictionary);

// Opens the window over `options` for `call` (what the registered procedure runs).
ui::ResponseCode openHoldingCount(const ui::ProcedureCall &call, const HoldingCountOptions &options);

void registerHoldingCount(ui::ProcedureRegistry &registry, const HoldingCountOptions &options);

} // namespace cattle::herdcounts
