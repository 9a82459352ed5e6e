#pragma once
// A statement of the data layer on one connection, bound by position ('?')
// and read row by row, forward only. On SQLite it runs straight on the sqlite3
// handle the connection holds: prepared once and reset between runs, texts
// bound and read as UTF-8, values read as Qt's SQLite driver reads them
// (integers as qlonglong, reals as double, texts as QString, blobs as
// QByteArray, NULL as a null QString). On the other engines it goes through
// Qt's driver. A statement left when its connection closes is given up (it
// answers the connection's "not open" from then on).

#include "error.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class QSqlDatabase;

namespace data {

class Connection;
namespace Internal {
struct QueryLink;
struct ViewPage;
}

class SqlQuery
{
public:
    ~SqlQuery();
    SqlQuery(const SqlQuery &) = delete;
    SqlQuery &operator=(const SqlQuery &) = delete;

    // Prepares `sql` for exec(); its error is also what exec() answers.
    Result prepare(const QString &sql);
    // Prepares and runs `sql` that takes no values (any statement, DDL too).
    Result exec(const QString &sql);
    // Binds the value of the `index`-th '?' (from 0) for the next exec().
    void bindValue(int index, const QVariant &value);
    // Runs the prepared statement with the values bound; a SELECT's first row
    // is then read by next().
    Result exec();
    bool next();
    QVariant value(int column) const;
    // Appends the current row's first `page.columns` values to `page` as read
    // (on SQLite no QVariant is made: see ViewPage).
    void appendRow(Internal::ViewPage &page) const;
    int columnCount() const;
    QString columnName(int column) const;
    // The column named so (case-insensitive), -1 when there is none.
    int indexOf(const QString &name) const;
    // Rows the last data change changed.
    int numRowsAffected() const;
    // Ends the run: prepared still, holding nothing open.
    void finish();

private:
    friend class Connection;
    friend struct Internal::QueryLink;
    struct Private;
    // `link` is the opening of the connection (on SQLite with its handle, which
    // the query then runs on); otherwise, or without one, it goes through Qt's `db`.
    SqlQuery(const Connection &conn, std::shared_ptr<Internal::QueryLink> link, const QSqlDatabase *db);
    std::unique_ptr<Private> d;
};

} // namespace data
