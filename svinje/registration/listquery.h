#pragma once
// A list's button that starts a print or a file by name with the list's
// query in hand, so that it takes the rows the list shows.

#include "platform/data/filterexpression.h"
#include "platform/ui/list/listwindow.h"

#include <functional>

namespace svinje {

inline std::function<void(ui::ListWindow &, const data::FilterExpression &)> withListQuery(const QString &procedure)
{
    return [procedure](ui::ListWindow &w, const data::FilterExpression &query) {
        (void)w.callProcedure(procedure, {.query = query.text()});
    };
}

} // namespace svinje
