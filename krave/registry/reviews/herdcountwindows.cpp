// PregledBrojnoStanje (counts per breed and office, with the turnover behind
// the feeding days and the printed form) and PregledBrojnoStanjeGaz (counts per
// breed and holding on a chosen day): the cattle family's windows over Krave's
// count profile.

#include "reviewwindows.h"

#include "kraveherdcount.h"

namespace krave::reviews {

ui::ResponseCode herdCountByOffice(const ui::ProcedureCall &call)
{
    return cattle::herdcounts::openOfficeCount(call, officeCountOptions());
}

// The day is asked first by "ODREDI DATUM" (IzaberiDan), which leaves its
// "Stanje na dan:" as the period's end; cancelled, no window opens.
ui::ResponseCode herdCountByHolding(const ui::ProcedureCall &call)
{
    return cattle::herdcounts::openHoldingCount(call, holdingCountOptions());
}

} // namespace krave::reviews
