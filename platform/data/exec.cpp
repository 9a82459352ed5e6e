#include "exec.h"

#include "statement.h"

namespace data {

namespace {

void bindAll(Statement &statement, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
}

} // namespace

Result exec(Session &session, const QString &sql, const QVariantMap &values, int *rows)
{
    Statement statement(session, sql);
    bindAll(statement, values);
    Result result = statement.exec();
    if (rows)
        *rows = result ? statement.rowsAffected() : 0;
    return result;
}

QVariant scalar(Session &session, const QString &sql, const QVariantMap &values, Result *result)
{
    Statement statement(session, sql);
    bindAll(statement, values);
    const Result r = statement.exec();
    QVariant value;
    if (r && statement.next())
        value = statement.value(0);
    if (result)
        *result = r;
    return value;
}

} // namespace data
