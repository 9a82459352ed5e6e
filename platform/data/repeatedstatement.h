#pragma once
// A statement an engine runs once per row of a batch (a line numbered, an
// animal classed, a slip written): resolved and prepared once on the session's
// connection and kept by this object, its named values bound by position at
// each run. A Statement, by contrast, is made, bound and read for one run.

#include "error.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

#include <memory>

namespace data {

class Session;
class SqlQuery;

class RepeatedStatement
{
public:
    // `sql` as Statement takes it: tables by label, values by :name.
    RepeatedStatement(Session &session, const QString &sql);
    ~RepeatedStatement();
    RepeatedStatement(const RepeatedStatement &) = delete;
    RepeatedStatement &operator=(const RepeatedStatement &) = delete;
    // Runs it with `values` by name (a name not given is bound as null); a
    // statement that could not be prepared answers its error at every run.
    Result exec(const QVariantMap &values);
    // The rows the last exec() changed.
    int rowsAffected() const { return m_rows; }
    // Runs a SELECT with `values` as exec() does and keeps its rows for next()
    // and value() until the next run (or close()).
    Result open(const QVariantMap &values);
    bool next();
    QVariant value(int column) const;
    // Lets the rows of the last open() go.
    void close();

private:
    std::unique_ptr<SqlQuery> m_query;
    QStringList m_order;
    Result m_prepared;
    int m_rows = 0;
};

} // namespace data
