#pragma once
// What Svinje's prints add to a declared layout: the first band of a kind, to
// which a declaration's caller adds what the declaration does not cover.

#include "platform/report/reportdefinition.h"

namespace svinje {

// The first band of `kind` in `def`; the definition must hold one.
inline report::Band &bandOf(report::ReportDefinition &def, report::BandKind kind)
{
    for (report::Band &b : def.bands)
        if (b.kind == kind)
            return b;
    Q_UNREACHABLE();
}

} // namespace svinje
