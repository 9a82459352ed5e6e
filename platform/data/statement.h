#pragma once
// A hand-written SQL statement on a session's connection. Values go in only as
// named parameters (:name); a statement whose text holds a positional '?' is
// refused. Table names come from the dictionary ({GRLA} stands for the SQL
// name of the table labelled GRLA, {#WORK} for the name in force of a work
// table), so the SQL text never holds a value. Column names are written
// unquoted (every engine finds them so); {:Ovl.lice} quotes a name that needs it. Results are read row by row or
// into a record buffer; runInTransaction() runs it inside a transaction.

#include "error.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QVariantMap>

#include <memory>

namespace data {

class Session;
struct TableDef;

class Statement
{
public:
    Statement(Session &session, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const QString &name, const QVariant &value);
    // Each of `values`; the statement uses the ones its text names.
    void bind(const QVariantMap &values);
    // Runs it; for a SELECT the rows are then read with next().
    Result exec();
    // Runs it inside a transaction (nested in the session's, if one is open).
    Result execInTransaction();
    // The next row; false after the last one and when the engine failed to
    // read one (a damaged file, a lock, a lost connection), so a loop
    // `while (s.next())` ends either way: what it read is whole only when
    // readResult() is ok after it. A run that failed answers its failure
    // there too (it read nothing of what there is).
    bool next();
    Result readResult() const;
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    // The current row's value of `column` as a whole number, a real or a
    // text's UTF-8, read as the engine gave it without a QVariant where it
    // can (SQLite: a run over many rows reads its columns so). NULL reads 0
    // or a null text (an empty one is empty, not null); a value of another
    // kind is converted as value()'s would be. The text stays valid until
    // the next row.
    qint64 integer(int column) const;
    double real(int column) const;
    QByteArrayView utf8(int column) const;
    // The result's columns (0 before exec() or for a statement without rows).
    int columnCount() const;
    // Loads the current row into a record buffer: columns matched to fields by
    // name. A number its whole-number field cannot hold is refused
    // (ValueOutOfRange, naming the field) and that field reads 0.
    Result readInto(const TableDef &table, void *buffer) const;
    template<class Record> Result readInto(Record &record) const { return readInto(Record::def(), &record); }
    int rowsAffected() const;
    // Creates the tables its text names that are not there yet, as exec()
    // does before it runs (for a caller that prepares the text itself).
    Result createMissingTables();
    // The SQL as sent, table names resolved (for tests and logs; no values in it).
    QString sql() const;

private:
    Result execOnce();
    bool isRead() const;
    struct Private;
    std::unique_ptr<Private> d;
};

// Every row of `sql` run with `values`, each read into a record, into `rows`;
// none, with the engine's answer, when they could not be read to their end.
template<class Record>
Result readRecords(Session &session, const QString &sql, const QVariantMap &values, QList<Record> *rows)
{
    rows->clear();
    Statement statement(session, sql);
    statement.bind(values);
    Result r = statement.exec();
    while (r && statement.next()) {
        Record record;
        r = statement.readInto(record);
        rows->append(record);
    }
    if (r)
        r = statement.readResult();
    if (!r)
        rows->clear();
    return r;
}

} // namespace data
