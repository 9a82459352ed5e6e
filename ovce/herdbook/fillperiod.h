#pragma once
// The period and the first-lambing switch of a regular request's fill: the
// program's own values, kept for the whole run (first 1 January of this year
// to today, switch clear), which PeriodZaHB edits.

#include <QtCore/QtGlobal>

namespace ovce::herdbook {

struct FillPeriod
{
    bool firstLambing = false;   // only ewes whose first lambing lies in the period
    qint32 from = 0;
    qint32 to = 0;
};

FillPeriod fillPeriod();
void setFillPeriod(const FillPeriod &period);

} // namespace ovce::herdbook
