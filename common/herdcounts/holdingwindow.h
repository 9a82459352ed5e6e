#pragma once
// The window "BROJNO STANJE GOVEDA PO GAZDINSTVIMA" (`PregledBrojnoStanjeGaz`):
// the day is asked with the date dialog the program names (the period's last
// day), the counts per breed and holding fill GODOBRG in the "Executing
// query..." window, the list shows them read-only, "&ISPIS" prints them
// (IspisBrojnogStanjaGaz) through the list's query.

#include "herdcount.h"

namespace ui { class ProcedureRegistry; }

namespace common::herdcounts {

struct HoldingCountOptions
{
    HerdCountProfile profile;
    QString dayDialog = QStringLiteral("IzaberiDan");   // asks the day before the count
    QString yearSetting = QStringLiteral("GODINA");     // the working year (the calendar's days)
};

void registerHoldingCount(ui::ProcedureRegistry &registry, const HoldingCountOptions &options);

} // namespace common::herdcounts
