#pragma once
// What Svinje's prints and files add to what they declare: the first band of
// a kind, to which a print adds what its declaration does not cover, a
// file's rows narrowed by the list's query as its print's are, and the pig
// register's view with the owner and the breeder its lists' queries name.

#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewrowsource.h"

#include <optional>

namespace svinje {

// The first band of `kind` in `def`; the definition must hold one.
inline report::Band &bandOf(report::ReportDefinition &def, report::BandKind kind)
{
    for (report::Band &b : def.bands)
        if (b.kind == kind)
            return b;
    Q_UNREACHABLE();
}

// A view over the pigs (SVINJE its primary table) with each pig's owner
// (VLA:) and breeder (ODG:) joined: the pig lists' queries name both.
inline void joinOwnerAndBreeder(data::View &pigs)
{
    using J = data::View::Join;
    pigs.join(VLASNICI::def(), J::LeftOuter, {{SVINJE::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    pigs.join(ODGAJIVAC::def(), J::LeftOuter, {{SVINJE::Field::SH_ODG, ODGAJIVAC::Field::SH_VLASNIKA}});
}

// Filters `view` by `where` narrowed by the list's `query` (the filter
// language over the view's tables); the reason when the query is refused.
inline std::optional<QString> filterWithQuery(data::View &view, data::Condition where, const QString &query)
{
    if (!query.trimmed().isEmpty()) {
        QString error;
        const std::optional<data::Condition> narrowed = report::filterLanguage(view)(query, &error);
        if (!narrowed)
            return error;
        where = where && *narrowed;
    }
    view.setFilter(where);
    return std::nullopt;
}

} // namespace svinje
