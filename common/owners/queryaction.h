#pragma once
// A list's button that starts a procedure by name with the list's query:
// the highlighted row is loaded into the record buffers, the query is handed
// to the procedure with the call, and the list reads its rows again.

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
        list.callProcedure(procedure, {.query = query.text()});
        list.list()->refresh();
    };
    return a;
}

// A button of an owner list that starts `procedure` by name for the
// highlighted owner (when there is one; with `needsRows` it is disabled while
// the list is empty); with `withQuery` the list's query is handed to it with
// the call.
struct OwnerButton
{
    const char *name;
    const char *text;
    const char *procedure;
    bool needsRows = true;
    bool withQuery = false;
    bool inMenu = true;
    int menuOrder = 0;
};

inline ui::ListAction ownerButton(const OwnerButton &b)
{
    const QString procedure = QString::fromUtf8(b.procedure);
    ui::ListAction a{.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text), .procedure = procedure,
                     .needsRows = b.needsRows, .inMenu = b.inMenu, .withCurrentRow = b.needsRows,
                     .menuOrder = b.menuOrder};
    if (b.withQuery || !b.needsRows) {
        a.run = [procedure, withQuery = b.withQuery](ui::ListWindow &list, const data::FilterExpression &query) {
            if (!list.list()->isEmpty())
                (void)list.list()->loadCurrent();
            list.callProcedure(procedure, {.query = withQuery ? query.text() : QString()});
        };
    }
    return a;
}

} // namespace common
