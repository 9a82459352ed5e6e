#pragma once
// A statement the engine runs once per row of a batch (a line numbered, an
// animal classed): resolved and prepared once on the session's connection,
// its named values bound by position at each run, where the data layer's
// Statement prepares again at every run.

#include "platform/data/error.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <memory>

class QSqlQuery;
namespace data { class Session; }

namespace common::shows::Internal {

class RepeatedStatement
{
public:
    // `sql` as data::Statement takes it: tables by label, values by :name.
    RepeatedStatement(data::Session &session, const QString &sql);
    ~RepeatedStatement();
    data::Result exec(const QVariantMap &values);

private:
    data::Session &m_session;
    std::unique_ptr<QSqlQuery> m_query;
    QStringList m_order;
    data::Result m_prepared;
};

} // namespace common::shows::Internal
