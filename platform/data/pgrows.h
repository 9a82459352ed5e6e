#pragma once
// The rows of one PostgreSQL result, read straight from libpq's result: a
// statement holds it while it is read, and a view's page keeps it (shared)
// for as long as its rows are shown, so that no value is copied or made
// before it is asked for. Values become QVariants as Qt's PostgreSQL driver
// made them (bool, int for int2/int4/oid, qlonglong for int8, double for
// float and numeric, QDate, QTime, QDateTime, QByteArray for bytea, QString
// for the rest; NULL as a null value of the column's type), so that callers
// read the same values as before.

#include <QtCore/QVarLengthArray>
#include <QtCore/QVariant>

struct pg_result;

namespace data::Internal {

class PgRows
{
public:
    // Takes `result` (cleared when the last holder lets go).
    explicit PgRows(pg_result *result);
    ~PgRows();
    PgRows(const PgRows &) = delete;
    PgRows &operator=(const PgRows &) = delete;

    // Lets go of the result held and takes `result` (none: holds nothing),
    // so that a statement run row after row keeps one holder.
    void take(pg_result *result);
    // The same for a result of a prepared statement whose columns' types
    // an earlier result of it gave (types()): the server runs a prepared
    // statement only with the columns it was prepared with.
    void take(pg_result *result, const QVarLengthArray<int, 32> &types);
    // Each column's QMetaType id.
    const QVarLengthArray<int, 32> &types() const { return m_types; }

    pg_result *result() const { return m_result; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    QVariant value(int row, int column) const;
    // The value as the server wrote it (a bytea escaped) and its length in
    // `*size`; nullptr for NULL and off the result.
    const char *text(int row, int column, int *size) const;
    // Whether `column` holds bytes (bytea), which value() unescapes.
    bool holdsBytes(int column) const { return column >= 0 && column < m_columns && m_types[column] == QMetaType::QByteArray; }

private:
    pg_result *m_result = nullptr;
    int m_rows = 0;
    int m_columns = 0;
    // Each column's QMetaType id, decoded once from its type (a page's
    // columns held without an allocation of their own).
    QVarLengthArray<int, 32> m_types;
};

} // namespace data::Internal
