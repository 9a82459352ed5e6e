#pragma once
// A statement of the data layer on one connection, bound by position ('?')
// and read row by row, forward only. On SQLite it runs straight on the sqlite3
// handle the connection holds: prepared once and reset between runs, texts
// bound and read as UTF-8, values read as Qt's SQLite driver reads them
// (integers as qlonglong, reals as double, texts as QString, blobs as
// QByteArray, NULL as a null QString). On PostgreSQL it runs through libpq on
// the connection Qt's driver opened: prepared once on the server
// (PQprepare), run with its values bound as UTF-8 texts (PQexecPrepared),
// its whole result read in the one round trip and its values read from it
// as Qt's PostgreSQL driver read them (see PgRows). On SQL Server it goes
// through Qt's driver. A statement left when its connection closes is given
// up (it answers the connection's "not open" from then on).

#include "boundvalue.h"
#include "error.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QVariant>

#include <cstddef>
#include <memory>
#include <vector>

class QSqlDatabase;

namespace data {

class Connection;
struct FieldDef;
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
    // The same for a value at hand, bound as bindValue() binds it in a
    // QVariant, without one made (on SQL Server, through Qt's driver, it is).
    void bind(int index, const BoundValue &value);
    // The same for values at hand without a QVariant (the table manager binds
    // a record buffer's fields so): NULL, a whole number, a real, a text as it
    // is (never NULL), a day of the calendar, a time of day, a blob.
    void bindNull(int index);
    void bindInteger(int index, qint64 value);
    void bindReal(int index, double value);
    void bindText(int index, QStringView text);
    void bindDate(int index, int year, int month, int day);
    void bindTime(int index, int hour, int minute, int second, int ms);
    void bindBlob(int index, const QByteArray &bytes);
    // A text given as its UTF-8, bound as bindText() binds it: a value read
    // from the database bound back as it was read (a page's key read on
    // from), without a QString made.
    void bindUtf8(int index, QByteArrayView utf8);
    // Values 0 to `count` - 1 from the fields of a record buffer (field i at
    // `addresses[i]`), each as Internal::bindField binds it and a nullable
    // text's blank as NULL; on SQLite in one pass, the statement made ready
    // once (the table manager's insert binds a whole row so).
    void bindFields(const FieldDef *fields, int count, void *const *addresses);
    // The UTF-8 texts the last bindFields() wrote in place (value i's at i,
    // as bound), traded with `other` without a copy once the statement has
    // run: the statement writes its next row into what `other` held. False,
    // and nothing traded, when that bind went value by value (SQL Server).
    bool tradeBoundTexts(std::vector<QByteArray> &other);
    // Whether a text bound for the next exec() holds the character NUL, which
    // exec() refuses.
    bool holdsNul() const;
    // Runs the prepared statement with the values bound; a SELECT's first row
    // is then read by next().
    Result exec();
    // The next row of the run; false after the last one and when the engine
    // failed to read it, which readResult() then tells.
    bool next();
    // How the rows of the last run ended: ok after the last row (or while
    // rows remain), else the error that cut the read short.
    Result readResult() const;
    QVariant value(int column) const;
    // The current row's value of `column` as SQLite gave it, without a
    // QVariant (a manager reads a looked-up row into its buffer so): false on
    // the other engines and off a row, where value() reads it.
    struct RawValue
    {
        enum Kind { Null, Integer, Real, Text, Blob } kind = Null;
        qint64 integer = 0;
        double real = 0;
        const char *bytes = nullptr;   // a text's UTF-8 or a blob's bytes, valid until the next step
        int size = 0;
    };
    bool rawValue(int column, RawValue *out) const;
    // The current row's value of `column` as a whole number, a real or a
    // text's UTF-8, read as the engine gave it without a QVariant where it
    // can (SQLite). NULL reads 0 or a null text (an empty one is empty, not
    // null); a value of another kind is converted as value()'s would be, a
    // text so made kept in `made`. The text stays valid until the next row.
    qint64 integer(int column) const;
    double real(int column) const;
    QByteArrayView utf8(int column, QByteArray *made) const;
    // Appends the current row's first `page.columns` values to `page` as read
    // (on SQLite no QVariant is made: see ViewPage).
    void appendRow(Internal::ViewPage &page) const;
    // Appends every row the run has left to `page`, as appendRow() does row
    // by row: on PostgreSQL the page takes the result whole; on SQLite room
    // is made first for `expectedRows` rows with `bytesPerRow` bytes of texts.
    // Answers readResult(): a page cut short by a failed read is no page.
    Result readPage(Internal::ViewPage &page, size_t expectedRows, size_t bytesPerRow);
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
    // Runs the prepared statement under a savepoint of the transaction in
    // force (`savepoint`, then `release` once it succeeded; `undo` rolls back
    // to the savepoint and releases it when it failed), so that a refused
    // statement leaves the transaction usable. On PostgreSQL the three go to
    // the server in one round trip; an extra one is made only when the
    // statement fails.
    Result execUnderSavepoint(const QByteArray &savepoint, const QByteArray &release, const QByteArray &undo);
    // `link` is the opening of the connection (on SQLite with its handle, which
    // the query then runs on); otherwise, or without one, it goes through Qt's `db`.
    SqlQuery(const Connection &conn, std::shared_ptr<Internal::QueryLink> link, const QSqlDatabase *db);
    std::unique_ptr<Private> d;
};

} // namespace data
