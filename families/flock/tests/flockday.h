#pragma once
// A day number from its year, month and day, as the flock family's tests write
// their dates: one function, so that the fixtures' namespaces that take it in
// name the same one when their tests compile in one batch.

#include "platform/core/daynumber.h"

#include <QtCore/QtGlobal>

namespace flocktest {

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

} // namespace flocktest
