#pragma once
// A list's button that starts a procedure by name with the list's query:
// the highlighted row is loaded into the record buffers, the query is handed
// over (ownerquery.h) for the procedure to take, whatever it leaves is taken
// back after it, and the list reads its rows again.

#include "ownerquery.h"

#include "platform/data/filterexpression.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

namespace common {

inline ui::ListAction startWithListQuery(const QString &text, const QString &procedure)
{
    ui::ListAction a;
    a.text = text;
    a.run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
        list.list()->loadCurrent();
        handListQuery(*list.session(), query.text());
        list.callProcedure(procedure);
        (void)takeListQuery(*list.session());
        list.list()->refresh();
    };
    return a;
}

} // namespace common
