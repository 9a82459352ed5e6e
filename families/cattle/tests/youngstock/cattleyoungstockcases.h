#pragma once
// The young-stock cases both cattle programs' tests run alike: the days a
// calf was carried, and the first column of a young-stock list's rows.

#include "families/cattle/youngstock/youngstockform.h"

#include "platform/core/daynumber.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace cattletest {

// From the insemination to the birth; none without an insemination or after
// the birth, at most 65,535.
inline void expectDaysCarried()
{
    const struct { qint32 birth, insemination; int days; } cases[] = {
        {80000, 79720, 280}, {80000, 0, 0}, {80000, 80001, 0}, {80000, 80000, 0}, {200000, 100, 65535},
        {core::dayNumber(2024, 3, 15), core::dayNumber(2023, 6, 5), 284},
        {core::dayNumber(2024, 3, 15), 0, 0},
        {core::dayNumber(2024, 3, 15), core::dayNumber(2024, 3, 16), 0}};
    for (const auto &c : cases)
        EXPECT_EQ(cattle::daysCarried(c.birth, c.insemination), c.days) << c.birth << " " << c.insemination;
}

// The first column of each row `list` shows, trimmed.
template<class List>
QStringList firstColumn(List &list)
{
    QStringList out;
    for (int i = 0; i < list.list()->rowCount(); ++i)
        out << list.list()->row(i)->texts.value(0).trimmed();
    return out;
}

} // namespace cattletest
