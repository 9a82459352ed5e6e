#include "ownerquery.h"

#include <QtCore/QHash>

namespace common {

namespace {

// Sessions live on the GUI thread (a worker's session never runs a list), so
// one table of hand-offs serves them all.
QHash<const data::Session *, QString> &handedQueries()
{
    static QHash<const data::Session *, QString> queries;
    return queries;
}

} // namespace

void handListQuery(data::Session &session, const QString &query)
{
    if (query.trimmed().isEmpty())
        handedQueries().remove(&session);
    else
        handedQueries().insert(&session, query);
}

QString takeListQuery(data::Session &session)
{
    return handedQueries().take(&session);
}

} // namespace common
