#pragma once
// The window "BROJNO STANJE GOVEDA PO GAZDINSTVIMA" (`PregledBrojnoStanjeGaz`):
// the day is asked with the date dialog the program names (the period's last
// day), the counts per breed and holding fill GODOBRG in the "Executing
// query..." window, the list shows them read-only, "&ISPIS" prints them
// (IspisBrojnogStanjaGaz) through the list's query. The window refuses to
// open, naming the role, while a name it needs is empty.

#include "herdcount.h"
#include "herdcountprint.h"

namespace ui { class ProcedureRegistry; }

namespace cattle::herdcounts {

struct HoldingCountOptions
{
    HerdCountProfile profile;
    CountNames names;      // the owner's name and the organisation's settings
    QString dayDialog;     // asks the day before the count
    QString yearSetting;   // the working year (the calendar's days; needed when the profile fills it)
};

void registerHoldingCount(ui::ProcedureRegistry &registry, const HoldingCountOptions &options);

} // namespace cattle::herdcounts
