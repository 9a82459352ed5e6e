#pragma once
// What Svinje's prints and files add to what they declare: the first band of
// a kind, to which a print adds what its declaration does not cover, and a
// file's rows narrowed by the list's query as its print's are.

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
