// PregledZdrStanja: the cattle family's health review over Krave's tables.

#include "kravehealthreview.h"
#include "reviewwindows.h"

#include "families/cattle/herdcounts/healthwindow.h"
#include "families/cattle/reviews/herdcountfills.h"

#include "krave_dict/dictionary.h"

namespace krave::reviews {

ui::ResponseCode healthReview(const ui::ProcedureCall &call)
{
    // Krave adds only the table set; the window, its list and its print come from the shared code.
    return cattle::herdcounts::openHealthReview(call, cattle::healthTables());
}

data::Condition prepareHealthView(data::View &view, const HealthQuery &query)
{
    // The shared function sets up the caller's view in place and also returns a condition, which
    // is passed on unchanged.
    return cattle::herdcounts::prepareHealthView(view, krave::dictionary(), cattle::healthTables(), query);
}

} // namespace krave::reviews
